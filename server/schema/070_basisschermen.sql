-- What the shared list screens and pickers read besides the core tables:
-- the code of an establishment location, the institution groups with their
-- member institutions, the fixed texts of an institution and its contact
-- persons.

-- A location's own short code, shown beside its name in the lists.
ALTER TABLE VESTIGINGSPLAATS ADD COLUMN VP_CODE VARCHAR(10);

-- Groups of institutions of one kind (IG_TYPE: 0 a learning platform, 1 a
-- pupil-link group, 2 report cards, 3 a free group, 4 a pedagogical
-- entity), for one school year or for all (IG_SCHOOLJAAR_FK empty). The
-- configuration is a JSON object that the screen of the kind defines,
-- stored as its UTF-8 text.
CREATE TABLE INSTELLINGGROEP (
    IG_ID INTEGER PRIMARY KEY,
    IG_CODE VARCHAR(10) NOT NULL,
    IG_NAAM VARCHAR(50),
    IG_TYPE SMALLINT NOT NULL DEFAULT 0,
    IG_FLAGS INTEGER NOT NULL DEFAULT 0,
    IG_CONFIG BLOB,
    IG_SCHOOLJAAR_FK INTEGER REFERENCES SCHOOLJAAR (SJ_ID),
    IG_VERANDERDDOOR VARCHAR(30),
    IG_VERANDERDOP TIMESTAMP
);
CREATE INDEX INSTELLINGGROEP_TYPE ON INSTELLINGGROEP (IG_TYPE, IG_SCHOOLJAAR_FK);

-- The institutions of a group; an institution is a member once.
CREATE TABLE INSTELLINGGROEPDET (
    IGD_ID INTEGER PRIMARY KEY,
    IGD_INSTELLINGGROEP_FK INTEGER NOT NULL REFERENCES INSTELLINGGROEP (IG_ID) ON DELETE CASCADE,
    IGD_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    IGD_VERANDERDDOOR VARCHAR(30),
    IGD_VERANDERDOP TIMESTAMP,
    UNIQUE (IGD_INSTELLINGGROEP_FK, IGD_INSTELLING_FK)
);

-- Fixed texts of an institution by kind (TC_TYPE), which screens paste
-- into remarks and letters.
CREATE TABLE INSTELLINGTEKST (
    TC_ID INTEGER PRIMARY KEY,
    TC_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    TC_TYPE VARCHAR(20) NOT NULL,
    TC_CODE VARCHAR(10) NOT NULL,
    TC_OMSCHRIJVING VARCHAR(1024),
    TC_VERANDERDDOOR VARCHAR(30),
    TC_VERANDERDOP TIMESTAMP
);
CREATE INDEX INSTELLINGTEKST_TYPE ON INSTELLINGTEKST (TC_INSTELLING_FK, TC_TYPE);

-- Contact persons of an institution: their kind is a code of the code
-- table "TPCP" (IC_TYPE_FKP), their function a code of the institution's
-- code table "FUNC" (IC_FUNCTIE_FKP, in INSTELLINGPARMTAB); a contact
-- person who is a staff member points to him (IC_PERSONEEL_FK).
CREATE TABLE INSTELLINGCP (
    IC_ID INTEGER PRIMARY KEY,
    IC_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    IC_TYPE_FKP INTEGER,
    IC_NAAM VARCHAR(50),
    IC_VOORNAAM VARCHAR(50),
    IC_TELEFOON VARCHAR(15),
    IC_FUNCTIE_FKP INTEGER,
    IC_PERSONEEL_FK INTEGER REFERENCES PERSONEEL (PS_ID),
    IC_VERANDERDDOOR VARCHAR(30),
    IC_VERANDERDOP TIMESTAMP
);
CREATE INDEX INSTELLINGCP_INSTELLING ON INSTELLINGCP (IC_INSTELLING_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES
    ('GEN_INSTELLINGGROEP'),
    ('GEN_INSTELLINGGROEPDET'),
    ('GEN_INSTELLINGTEKST'),
    ('GEN_INSTELLINGCP');
