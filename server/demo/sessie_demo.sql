-- What a session of the demo school reads besides the school itself: the
-- institutions' colours with the unknown institution, the service
-- contracts of the staff (Katrien Van Acker teaches in both schools), the
-- roles of pupil tracking, a few banks, the database's parameter rows and
-- the codes of the parents' captions and the attitude scores.

-- Rows of pupils and documents of another school, or of none, belong to
-- the unknown institution; its colour is that of rows without a colour.
INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_KLEUR) VALUES (0, '?', 'Onbekende instelling', -16777211);
UPDATE INSTELLING SET IS_KLEUR = 12648447 WHERE IS_ID = 1;
UPDATE INSTELLING SET IS_KLEUR = 12648384 WHERE IS_ID = 2;

INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (1, 1, 1, 1, '2008-09-01', NULL),
    (2, 1, 2, 2, '2019-09-01', NULL),
    (3, 2, 1, 1, '2001-09-01', NULL),
    (4, 3, 2, 2, '2012-09-01', NULL),
    (5, 4, 2, 2, '2005-09-01', NULL),
    (6, 5, 2, 2, '1995-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DV_ID) FROM DIENSTVERBAND) WHERE GEN_NAAM = 'GEN_DIENSTVERBAND';

INSERT INTO LVSROL (LVR_ID, LVR_CODE, LVR_OMSCHRIJVING, LVR_TYPERECORD, LVR_USERNIVEAU, LVR_READONLY) VALUES
    (1, 'LKR', 'Leerkracht', 'S', 1, 0),
    (2, 'TIT', 'Klastitularis', 'S', 2, 0),
    (3, 'ZORG', 'Zorgcoördinator', 'S', 3, 0),
    (4, 'DIR', 'Directie', 'S', 4, 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LVR_ID) FROM LVSROL) WHERE GEN_NAAM = 'GEN_LVSROL';

INSERT INTO BANKINFO (BI_ID, BI_CODE, BI_BANK) VALUES
    (1, 'GEBABEBB', 'BNP Paribas Fortis'),
    (2, 'GKCCBEBB', 'Belfius Bank'),
    (3, 'KREDBEBB', 'KBC Bank'),
    (4, 'BBRUBEBB', 'ING België');
INSERT INTO BANKNUMMER (BN_ID, BN_PREFIX, BN_BANKINFO_FK) VALUES
    (1, 1, 1),
    (2, 210, 1),
    (3, 63, 2),
    (4, 68, 2),
    (5, 734, 3),
    (6, 735, 3),
    (7, 310, 4),
    (8, 363, 4);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BI_ID) FROM BANKINFO) WHERE GEN_NAAM = 'GEN_BANKINFO';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BN_ID) FROM BANKNUMMER) WHERE GEN_NAAM = 'GEN_BANKNUMMER';

-- The database's parameter rows: levels of pupil tracking are used; the
-- rules that keep users to the pupils and staff of their own institutions
-- are there but off ("0").
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT MAX(P_ID) + 1, 'DBPAR', 'LVSNIV', 'Niveaus in het leerlingvolgsysteem', '1' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT MAX(P_ID) + 1, 'DBPAR', 'LLBAES', 'LLISID', '0' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT MAX(P_ID) + 1, 'DBPAR', 'PSBAES', 'PSISID', '0' FROM PARMTAB;

-- The captions of the two parents.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'LLOO', 'VADERVELD', 'Vader' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'LLOO', 'MOEDERVELD', 'Moeder' FROM PARMTAB;

-- The four attitude scores, the worst first.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ATTQ', 'A0', 'Werkt niet mee' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ATTQ', 'A1', 'Werkt soms mee' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ATTQ', 'A2', 'Werkt goed mee' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ATTQ', 'A3', 'Werkt uitstekend mee' FROM PARMTAB;

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- Report parameters named after a code type of the institutions ask for
-- that institution's code table.
INSERT INTO DATADICTIONARY (DD_ID, DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE) VALUES (1, 'P', NULL, 'OIFVC', 'INST');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_DATADICTIONARY';
