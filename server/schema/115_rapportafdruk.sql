-- Report cards: the points models of classes with their spreadsheets, the
-- grades collected per class, the report forms (band-report templates), the
-- print models that join a form to an export map, the web reports, the
-- subject parts of a class with their teachers, and the types of the
-- pupil-tracking records with the roles that may edit them.

-- A points model: the class's grade spreadsheet (MU_OPTIES bit 2: an older
-- report spreadsheet).
CREATE TABLE PUNTENMODEL (
    MU_ID INTEGER PRIMARY KEY,
    MU_CODE VARCHAR(10) NOT NULL,
    MU_OMSCHRIJVING VARCHAR(80),
    MU_SPREADSHEET BLOB,
    MU_OPTIES INTEGER NOT NULL DEFAULT 0,
    MU_VERANDERDDOOR VARCHAR(30),
    MU_VERANDERDOP TIMESTAMP
);

-- The grades collected for a class (the class grade matrix).
CREATE TABLE KLASPUNTEN (
    KP_ID INTEGER PRIMARY KEY,
    KP_KLAS_FK INTEGER NOT NULL REFERENCES KLAS (KL_ID),
    KP_PUNTEN BLOB,
    KP_VERANDERDDOOR VARCHAR(30),
    KP_VERANDERDOP TIMESTAMP
);
CREATE INDEX KLASPUNTEN_KLAS ON KLASPUNTEN (KP_KLAS_FK);

-- A report form: a band-report template. RF_TYPE 2 an individual report
-- card, 3 a class overview list.
CREATE TABLE RAPPORTFORMULIER (
    RF_ID INTEGER PRIMARY KEY,
    RF_CODE VARCHAR(10) NOT NULL,
    RF_OMSCHRIJVING VARCHAR(80),
    RF_TYPE SMALLINT NOT NULL DEFAULT 2,
    RF_FORMULIER BLOB,
    RF_KOLOMBESCHRIJVING BLOB,
    RF_OPTIES INTEGER NOT NULL DEFAULT 0,
    RF_VERANDERDDOOR VARCHAR(30),
    RF_VERANDERDOP TIMESTAMP
);

-- A print model: an older template of its own (MR_TYPE below 2) or a report
-- form with the export map from the spreadsheet (MR_DEFINITIE).
CREATE TABLE MODELRAPPORT (
    MR_ID INTEGER PRIMARY KEY,
    MR_CODE VARCHAR(5) NOT NULL,
    MR_OMSCHRIJVING VARCHAR(80),
    MR_TYPE SMALLINT NOT NULL DEFAULT 2,
    MR_FORMULIER BLOB,
    MR_RAPPORTFORMULIER_FK INTEGER REFERENCES RAPPORTFORMULIER (RF_ID),
    MR_DEFINITIE BLOB,
    MR_RAPPORTMEMOTYPE_FKP INTEGER,
    MR_VERANDERDDOOR VARCHAR(30),
    MR_VERANDERDOP TIMESTAMP
);

-- A web report: a report form with its print recipe.
CREATE TABLE WEBRAPPORT (
    RA_ID INTEGER PRIMARY KEY,
    RA_CODE VARCHAR(10) NOT NULL,
    RA_OMSCHRIJVING VARCHAR(150),
    RA_RAPPORTFORMULIER_FK INTEGER REFERENCES RAPPORTFORMULIER (RF_ID),
    RA_SAMENSTELLING BLOB,
    RA_RAPPORTMEMOTYPE_FKP INTEGER,
    RA_VERANDERDDOOR VARCHAR(30),
    RA_VERANDERDOP TIMESTAMP
);

-- The subject parts a class follows: part (MN_ID) of subject (MA_ID) in
-- block (MB_ID), the subject as set up (IV_ID), and the part's teacher.
CREATE TABLE KLASVAKONDERDEEL (
    KV_ID INTEGER PRIMARY KEY,
    KV_KLAS_FK INTEGER NOT NULL REFERENCES KLAS (KL_ID),
    KV_VAKONDERDEEL_ID INTEGER NOT NULL,
    KV_VAK_ID INTEGER NOT NULL,
    KV_BLOK_ID INTEGER,
    KV_INGERICHTVAK_ID INTEGER,
    KV_TITULARIS_FK INTEGER REFERENCES PERSONEEL (PS_ID)
);
CREATE INDEX KLASVAKONDERDEEL_KLAS ON KLASVAKONDERDEEL (KV_KLAS_FK);

-- Types of pupil-tracking records: "I" pupil information (interventions),
-- "B" guidance, "S" guidance subtype (of LVT_PARENT_FK); LVT_ROLLEN the
-- roles (bit n+1 for role n) that work with the type.
CREATE TABLE LVSTYPE (
    LVT_ID INTEGER PRIMARY KEY,
    LVT_SOORT CHAR(1) NOT NULL,
    LVT_CODE VARCHAR(10) NOT NULL,
    LVT_OMSCHRIJVING VARCHAR(80),
    LVT_PARENT_FK INTEGER,
    LVT_ROLLEN INTEGER NOT NULL DEFAULT 0
);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES
    ('GEN_PUNTENMODEL', 0), ('GEN_KLASPUNTEN', 0), ('GEN_RAPPORTFORMULIER', 0), ('GEN_MODELRAPPORT', 0),
    ('GEN_WEBRAPPORT', 0), ('GEN_KLASVAKONDERDEEL', 0), ('GEN_LVSTYPE', 0);
