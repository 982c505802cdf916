-- The yearly means information of the demo school: the applications of
-- means (code table "MDTP", "008" the default) and their units ("MDEH"),
-- the document types of the count maintenance ("DOCT"), the means codes
-- the department allows, and the means lines of Sint-Michiels in school
-- year 2025: periods used, one transferred to De Zonnebloem, and hours of
-- practical subjects. The database parameter row gets a calendar scheme.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_STANDAARD) VALUES
    (47001, 'MDTP', '003', 'Gewoon secundair onderwijs', '-'),
    (47002, 'MDTP', '007', 'Overdracht binnen de scholengemeenschap', '-'),
    (47003, 'MDTP', '008', 'Overdracht naar volgend schooljaar', '+'),
    (47004, 'MDTP', '011', 'Praktische vakken', '-'),
    (47011, 'MDEH', 'LES', 'Lestijden', '-'),
    (47012, 'MDEH', 'UUR', 'Uren', '-'),
    (47021, 'DOCT', 'TELLL', 'Telling leerlingen', '-'),
    (47022, 'DOCT', 'TELFEB', 'Telling 1 februari', '-'),
    (47023, 'DOCT', 'PROBAFW', 'Problematische afwezigheden', '-'),
    (47024, 'DOCT', 'VROEGLAAT', 'Vroegtijdig schoolverlaten', '-'),
    (47025, 'DOCT', 'MVROELAAT', 'Melding vroegtijdig schoolverlaten', '-'),
    (47026, 'DOCT', 'SCHRAP', 'Schrapping', '-'),
    (47027, 'DOCT', 'ZJM', 'Zending jaarlijkse middelen', '-');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO MIDDELTOEGELATEN (MT_ID, MT_CODE, MT_OMSCHRIJVING, MT_AANTALDECIMALEN, MT_OVERDRACHT, MT_EENHEID_FKP,
                              MT_GELDIGVAN, MT_GELDIGTOT) VALUES
    (1, '0201', 'Lestijden secundair onderwijs', 0, '+', 47011, '2000-09-01', NULL),
    (2, '0300', 'Uren-leraar', 2, '+', 47012, '2000-09-01', NULL),
    (3, '0581', 'Praktische vakken eerste graad', 0, '-', 47012, '2000-09-01', NULL),
    (4, '0582', 'Praktische vakken tweede graad', 0, '-', 47012, '2000-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_MIDDELTOEGELATEN';

INSERT INTO MIDDELEN (MI_ID, MI_INSTELLING_FK, MI_SCHOOLJAAR_FK, MI_CODE_FK, MI_TOEPASSING_FKP, MI_WAARDE, MI_EINDDATUM,
                      MI_OVERDRACHTSCHOOLJAAR_FK, MI_OVERDRACHTTOEPASSING_FKP, MI_OVERDRACHTCODE_FK,
                      MI_OVERDRACHTNAAR_FK) VALUES
    (1, 2, 1, 1, 47001, 412, '2026-08-31', NULL, NULL, NULL, NULL),
    (2, 2, 1, 1, 47002, 6, '2026-08-31', 1, 47001, 1, 1),
    (3, 2, 1, 3, 47004, 24, '2026-08-31', NULL, NULL, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_MIDDELEN';

UPDATE DBPARAMS SET DBP_SYNCFLAG = 24, DBP_PERSONAOMGEVING = 0,
       DBP_AGENDACONFIG = '15717099,12632256,8421631,16744576,8454016,16777088,12615935,15652797,16761024,8421504,12632064,16744703,4227327;2,2,2,2,2'
 WHERE DBP_CODE = 'DBPAR';
