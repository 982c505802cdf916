-- The policy lists of a school community and the socio-economic counts of
-- an institution's pupils.
--
-- The points an institution may spend on replacements of short absences
-- (VKA) in a school year; job 358 sets them against the replacement units
-- the assignments used.
CREATE TABLE VKACONTINGENT (
    VK_ID INTEGER PRIMARY KEY,
    VK_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID) ON DELETE CASCADE,
    VK_SCHOOLJAAR_FK INTEGER NOT NULL REFERENCES SCHOOLJAAR (SJ_ID) ON DELETE CASCADE,
    VK_PUNTEN INTEGER NOT NULL DEFAULT 0,
    UNIQUE (VK_INSTELLING_FK, VK_SCHOOLJAAR_FK)
);

-- A pupil's socio-economic indicators ('+' yes, '-' no): the mother's low
-- level of education, a home language other than Dutch, a school allowance.
CREATE TABLE LEERLINGSES (
    LSE_ID INTEGER PRIMARY KEY,
    LSE_LEERLING_FK INTEGER NOT NULL UNIQUE REFERENCES LEERLING (LL_ID) ON DELETE CASCADE,
    LSE_OPLMOEDERLAAG CHAR(1) NOT NULL DEFAULT '-',
    LSE_NIETNEDERLANDS CHAR(1) NOT NULL DEFAULT '-',
    LSE_SCHOOLTOELAGE CHAR(1) NOT NULL DEFAULT '-'
);

-- The last computation of an institution's counts (job 363 prepared), one
-- row per pupil and count it falls in: the level (1 nursery, 2 primary, 13
-- secondary) and each indicator (4..12). Fetching reads it without
-- computing again; the next computation replaces it.
CREATE TABLE SESBEREKENING (
    SB_ID INTEGER PRIMARY KEY,
    SB_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID) ON DELETE CASCADE,
    SB_DATUM DATE NOT NULL,
    SB_TYPERECORD INTEGER NOT NULL,
    SB_LEERLING_FK INTEGER NOT NULL REFERENCES LEERLING (LL_ID) ON DELETE CASCADE,
    SB_KLASGROEP_FK INTEGER
);
CREATE INDEX SESBEREKENING_IS ON SESBEREKENING (SB_INSTELLING_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_VKACONTINGENT'), ('GEN_LEERLINGSES'), ('GEN_SESBEREKENING');
