-- The units of adult education a simulation line can be taught in: two
-- study areas (code table "STGB"), two administrative groups of adult
-- education in them with an official unit each, and the units that the
-- two schools organise on those (Sint-Michiels one of its own as well).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT (SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) + V.N, V.T, V.C, V.O
FROM (SELECT 1 AS N, 'STGB' AS T, 'TAL' AS C, 'Talen' AS O
    UNION ALL SELECT 2 AS N, 'STGB' AS T, 'ICT' AS C, 'Informatica' AS O) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = V.T AND P.P_CODE = V.C);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_STUDIEGEBIED_FKP) VALUES
    (92701, '317101', 'Nederlands tweede taal', 'S', '2018-09-01',
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'STGB' AND P_CODE = 'TAL')),
    (92702, '317201', 'Informatica', 'S', '2018-09-01',
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'STGB' AND P_CODE = 'ICT'));
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);

INSERT INTO OFFICIEELEENHEID (OE_ID, OE_CODE, OE_NAAM, OE_ADMGROEP_FK) VALUES
    (1, 'NT2A1', 'Nederlands tweede taal richtgraad 1', 92701),
    (2, 'ICTB', 'Basiscompetenties informatica', 92702);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_OFFICIEELEENHEID';

INSERT INTO EENHEID (EE_ID, EE_INSTELLING_FK, EE_OFFICIEELEENHEID_FK, EE_CODE, EE_NAAMGEBRUIKER) VALUES
    (1, 2, 1, 'NT2-1', 'Nederlands voor anderstaligen 1'),
    (2, 2, 2, 'ICT-B', 'Computer voor beginners'),
    (3, 2, NULL, 'STUD', 'Studiebegeleiding'),
    (4, 1, 1, 'NT2-O', 'Nederlands voor ouders');
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_EENHEID';
