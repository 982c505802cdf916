-- What a new user of the demo school meets first, after every other demo
-- file: the administrator made at the first start works as Ann Smets (so
-- the screens of "my" staff member, such as "Mijn stages", open), every
-- pupil without a nationality is Belgian, and every class has the absence
-- calendar of its institution and school year.
UPDATE PERSONEEL SET PS_USER_FK = (SELECT MIN(GB_ID) FROM GEBRUIKER WHERE GB_ADMIN = '+')
 WHERE PS_ID = 5 AND PS_USER_FK IS NULL
   AND NOT EXISTS (SELECT 1 FROM PERSONEEL P WHERE P.PS_USER_FK = (SELECT MIN(GB_ID) FROM GEBRUIKER WHERE GB_ADMIN = '+'));

UPDATE LEERLING SET LL_NATIONALITEIT_FK = 1
 WHERE LL_NATIONALITEIT_FK IS NULL AND EXISTS (SELECT 1 FROM NATIONALITEIT WHERE NA_ID = 1);

UPDATE KLAS SET KL_KALENDER_FK = (SELECT MIN(AK_ID) FROM SCHOOLKALENDER
                                   WHERE AK_INSTELLING_FK = KL_INSTELLING_FK AND AK_SCHOOLJAAR_FK = KL_SCHOOLJAAR_FK)
 WHERE KL_KALENDER_FK IS NULL;

-- The school year after the work year 2026, so that the screens that look
-- one year ahead (the yearly means, the staffing) open in December.
INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT)
SELECT (SELECT MAX(SJ_ID) FROM SCHOOLJAAR) + 1, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30',
       '2028-08-31'
 WHERE NOT EXISTS (SELECT 1 FROM SCHOOLJAAR WHERE SJ_CODE = '2027');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SJ_ID) FROM SCHOOLJAAR)
 WHERE GEN_NAAM = 'GEN_SCHOOLJAAR' AND GEN_WAARDE < (SELECT MAX(SJ_ID) FROM SCHOOLJAAR);
