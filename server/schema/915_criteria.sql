-- The criteria of group-wise runs: a named condition of a main group
-- (CRITERIA, CI_) and its rows (CRITERIADETAIL, CID_), each a comparison
-- of one field of the pupil, enrolment, career or staff record with a value
-- of its kind; rows joined by "+" (and) form a group, a "-" (or) row starts
-- the next group. The server applies them to the identifications of a run
-- with the values bound as parameters. Besides them, what the data
-- dictionary tells of the fields the criteria offer.
CREATE TABLE CRITERIA (
    CI_ID INTEGER PRIMARY KEY,
    CI_MAINGROUP_FK INTEGER NOT NULL DEFAULT 0,
    CI_CODE VARCHAR(50) NOT NULL,
    CI_OMSCHRIJVING VARCHAR(80),
    CI_TYPE INTEGER NOT NULL DEFAULT 1,
    CI_CHANGEDBY VARCHAR(30),
    CI_CHANGEDON TIMESTAMP
);
CREATE INDEX CRITERIA_HOOFDGROEP ON CRITERIA (CI_MAINGROUP_FK, CI_CODE);
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_CRITERIA', 0);

CREATE TABLE CRITERIADETAIL (
    CID_ID INTEGER PRIMARY KEY,
    CID_CRITERIA_FK INTEGER NOT NULL REFERENCES CRITERIA (CI_ID) ON DELETE CASCADE,
    CID_ANDOR CHAR(1) NOT NULL DEFAULT '+',
    CID_NOT CHAR(1) NOT NULL DEFAULT '-',
    CID_TABLENAME VARCHAR(50) NOT NULL,
    CID_FIELDNAME VARCHAR(50) NOT NULL,
    CID_OPERATOR VARCHAR(50) NOT NULL,
    CID_TYPE INTEGER NOT NULL DEFAULT 0,
    CID_VALUE VARCHAR(50) NOT NULL,
    CID_INTEGER INTEGER,
    CID_AMOUNT CURRENCY,
    CID_BOOLEAN CHAR(1),
    CID_DATE DATE,
    CID_INSTITUTION_FK INTEGER,
    CID_CHANGEDBY VARCHAR(30),
    CID_CHANGEDON TIMESTAMP
);
CREATE INDEX CRITERIADETAIL_CRITERIA ON CRITERIADETAIL (CID_CRITERIA_FK, CID_ID);
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_CRITERIADETAIL', 0);

-- The kinds of the fields the criteria offer beside those already known
-- ('C': 0 integer, 1 text, 2 date, 3 amount, 4 yes/no), the fields they
-- never offer, and a code field whose code table is not known.
INSERT INTO DATADICTIONARY (DD_ID, DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE)
SELECT V.column1, V.column2, V.column3, V.column4, V.column5
FROM (VALUES (915001, 'C', 'LEERLING', 'LL_ID', '0'),
             (915002, 'C', 'LEERLING', 'LL_NAAM', '1'),
             (915003, 'C', 'LEERLING', 'LL_VOORNAAM', '1'),
             (915004, 'C', 'LEERLING', 'LL_GEBOORTEDATUM', '2'),
             (915005, 'C', 'LEERLING', 'LL_SCHOOLGELD', '3'),
             (915006, 'C', 'LEERLING', 'LL_ACTIEF', '4'),
             (915007, 'C', 'LEERLING', 'LL_GEMEENTE', '1'),
             (915008, 'C', 'LEERLING', 'LL_MOEDERNATIONALITEIT_FK', '0'),
             (915009, 'C', 'LEERLING', 'LL_NATIONALITEIT_FK', '0'),
             (915010, 'C', 'LEERLING', 'LL_GEBOORTEGEMEENTE_FK', '0'),
             (915011, 'C', 'LEERLING', 'LL_VERANDERDDOOR', '1'),
             (915012, 'C', 'LEERLING', 'LL_VERANDERDOP', '2'),
             (915013, 'C', 'INUIT', 'IU_ID', '0'),
             (915014, 'C', 'LOOPBAAN', 'LB_ID', '0'),
             (915015, 'C', 'LOOPBAAN', 'LB_ADMGROEP_FK', '0'),
             (915016, 'C', 'PERSONEEL', 'PS_ID', '0'),
             (915017, 'C', 'PERSONEEL', 'PS_NAAM', '1'),
             (915018, 'C', 'PERSONEEL', 'PS_VOORNAAM', '1'),
             (915019, 'C', 'PERSONEEL', 'PS_GEBOORTEDATUM', '2'),
             (915020, 'C', 'PERSONEEL', 'PS_NATIONALITEIT_FK', '0'),
             (915021, 'C', 'PERSONEEL', 'PS_GEBOORTEGEMEENTE_FK', '0'),
             (915022, 'C', 'PERSONEEL', 'PS_VERANDERDOP', '2'),
             (915023, 'V', 'PERSONEEL', 'PS_KERKELIJKESTATUS_FKP', 'Kerkelijke status')) V
WHERE NOT EXISTS (SELECT 1 FROM DATADICTIONARY D WHERE D.DD_SOORT = V.column2 AND D.DD_TABEL = V.column3
                  AND D.DD_NAAM = V.column4);
UPDATE GENERATORS SET GEN_WAARDE = 915023
WHERE GEN_NAAM = 'GEN_DATADICTIONARY' AND GEN_WAARDE < 915023;
