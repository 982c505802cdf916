-- What a client session reads after the login: the server's own settings,
-- the users' profiles with their rights and the values kept per user, the
-- service contracts of the staff (which institutions a user works for),
-- the database's option row, the pupil-tracking roles and the user's own
-- pupils, the bank table, the official study certificates with their
-- combinations and attests, the websites of the sister platform per user
-- and the data dictionary (field captions, classes of parameters).

-- Settings of the server itself, by name. Request 2001 of ServerInfoCall
-- answers the Discimus settings from here.
CREATE TABLE SERVERINSTELLING (
    SI_NAAM VARCHAR(80) NOT NULL PRIMARY KEY,
    SI_WAARDE VARCHAR(255)
);
INSERT INTO SERVERINSTELLING (SI_NAAM, SI_WAARDE) VALUES ('Discimus', '0'), ('DiscimusUrlLocation', '0');

-- Profiles: rights that several users share. A user's rights on a key are
-- his own (GEBRUIKERRECHT) together with those of every profile he has.
CREATE TABLE PROFIEL (
    PF_ID INTEGER PRIMARY KEY,
    PF_NAAM VARCHAR(30) NOT NULL UNIQUE,
    PF_OMSCHRIJVING VARCHAR(80)
);

CREATE TABLE GEBRUIKERPROFIEL (
    GP_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    GP_PF_FK INTEGER NOT NULL REFERENCES PROFIEL (PF_ID) ON DELETE CASCADE,
    PRIMARY KEY (GP_GB_FK, GP_PF_FK)
);

-- Rights bits per rights key, as in GEBRUIKERRECHT: read 1, insert 2,
-- edit 4, delete 8.
CREATE TABLE PROFIELRECHT (
    PR_PF_FK INTEGER NOT NULL REFERENCES PROFIEL (PF_ID) ON DELETE CASCADE,
    PR_SLEUTEL VARCHAR(80) NOT NULL,
    PR_RECHTEN INTEGER NOT NULL,
    PRIMARY KEY (PR_PF_FK, PR_SLEUTEL)
);

-- Values kept per user as name=value lines of the session: "LLBAES" and
-- "PSBAES" ("0": the user may edit pupils, staff of every institution),
-- "LLISID" and "PSISID" (the ids of the further institutions whose
-- pupils, staff the user may edit, "3,17,42"), and whatever else a screen
-- keeps for a user. Only the managers of users write them.
CREATE TABLE GEBRUIKERWAARDE (
    GW_ID INTEGER PRIMARY KEY,
    GW_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    GW_NAAM VARCHAR(30) NOT NULL,
    GW_WAARDE VARCHAR(1024),
    GW_VERANDERDDOOR VARCHAR(30),
    GW_VERANDERDOP TIMESTAMP,
    UNIQUE (GW_GB_FK, GW_NAAM)
);

-- Service contracts: a staff member works for a school (an entry of the
-- official school table) and, where filled, for one of the institutions
-- of this database. A staff member who is a user of the program is linked
-- to it through PS_USER_FK.
CREATE TABLE DIENSTVERBAND (
    DV_ID INTEGER PRIMARY KEY,
    DV_PERSONEEL_FK INTEGER NOT NULL REFERENCES PERSONEEL (PS_ID),
    DV_SCHOOL_FK INTEGER NOT NULL REFERENCES SCHOOL (SC_ID),
    DV_INSTELLING_FK INTEGER REFERENCES INSTELLING (IS_ID),
    DV_BEGINDATUM DATE,
    DV_EINDDATUM DATE,
    DV_VERANDERDDOOR VARCHAR(30),
    DV_VERANDERDOP TIMESTAMP
);
CREATE INDEX DIENSTVERBAND_PERSONEEL ON DIENSTVERBAND (DV_PERSONEEL_FK);
CREATE INDEX DIENSTVERBAND_INSTELLING ON DIENSTVERBAND (DV_INSTELLING_FK);
CREATE INDEX PERSONEEL_USER ON PERSONEEL (PS_USER_FK);

-- The options of the whole database that are no parameter rows: one row,
-- code "DBPAR". Bits of DBP_SYNCFLAG: 0 Diddit, 1 Smartschool, 2 Office 365,
-- 6 Bingel, 7 LLinkID; of DBP_OPTIONS: 0 RingRing class, 1 login data
-- cleared by the administrator only, 4 WebZerozu production, 5 Dimona
-- production, 6 MAGDA production. DBP_PERSONAOMGEVING: the Persona
-- environment, 0 none.
CREATE TABLE DBPARAMS (
    DBP_ID INTEGER PRIMARY KEY,
    DBP_CODE VARCHAR(10) NOT NULL UNIQUE,
    DBP_SYNCFLAG INTEGER NOT NULL DEFAULT 0,
    DBP_OPTIONS INTEGER NOT NULL DEFAULT 0,
    DBP_AGENDACONFIG TEXT,
    DBP_VAKANTIESYNCDATEMIJNLL SMALLINT,
    DBP_PERSONAOMGEVING SMALLINT NOT NULL DEFAULT 0,
    DBP_VERANDERDDOOR VARCHAR(30),
    DBP_VERANDERDOP TIMESTAMP
);

-- The roles of pupil tracking; role n (from 0, in LVR_ID order) is bit n+1
-- of a user's role mask. LVR_USERNIVEAU is the edit level of the role.
CREATE TABLE LVSROL (
    LVR_ID INTEGER PRIMARY KEY,
    LVR_CODE VARCHAR(10) NOT NULL,
    LVR_OMSCHRIJVING VARCHAR(80),
    LVR_TYPERECORD CHAR(1) NOT NULL DEFAULT 'S',
    LVR_USERNIVEAU INTEGER NOT NULL DEFAULT 0,
    LVR_READONLY INTEGER NOT NULL DEFAULT 0,
    LVR_VERANDERDDOOR VARCHAR(30),
    LVR_VERANDERDOP TIMESTAMP
);

-- A user's own pupils: the enrolment (FA_SOURCE_FK), the pupil
-- (FA_SOURCE2_FK) and the career line (FA_SOURCE3_FK), with the user's
-- role mask for that pupil in FA_EXTRADATA.
CREATE TABLE MIJNLEERLING (
    FA_ID INTEGER PRIMARY KEY,
    FA_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    FA_SOURCE_FK INTEGER,
    FA_SOURCE2_FK INTEGER NOT NULL REFERENCES LEERLING (LL_ID),
    FA_SOURCE3_FK INTEGER,
    FA_EXTRADATA INTEGER NOT NULL DEFAULT 0,
    FA_VERANDERDDOOR VARCHAR(30),
    FA_VERANDERDOP TIMESTAMP
);
CREATE INDEX MIJNLEERLING_GEBRUIKER ON MIJNLEERLING (FA_GB_FK);

-- Banks by BIC, and the three-digit bank codes of Belgian account numbers
-- that belong to each.
CREATE TABLE BANKINFO (
    BI_ID INTEGER PRIMARY KEY,
    BI_CODE VARCHAR(11) NOT NULL,
    BI_BANK VARCHAR(80)
);
CREATE TABLE BANKNUMMER (
    BN_ID INTEGER PRIMARY KEY,
    BN_PREFIX INTEGER NOT NULL,
    BN_BANKINFO_FK INTEGER NOT NULL REFERENCES BANKINFO (BI_ID)
);
CREATE INDEX BANKNUMMER_PREFIX ON BANKNUMMER (BN_PREFIX);

-- The department's study certificates, the combinations of them that a
-- group of administrative groups may award (with the code of the award
-- date, SBC_UITREIKDATUM_FKP), the certificates of each combination, and
-- the attests of the institutions, each tied to an official certificate.
CREATE TABLE OFFSTUDIEBEWIJS (
    OSB_ID INTEGER PRIMARY KEY,
    OSB_CODE VARCHAR(20) NOT NULL,
    OSB_AFKORTING VARCHAR(20),
    OSB_OMSCHRIJVING VARCHAR(255),
    OSB_FLAGS INTEGER NOT NULL DEFAULT 0,
    OSB_GELDIGVAN DATE,
    OSB_GELDIGTOT DATE
);
CREATE TABLE STUDIEBEWIJSCOMBINATIE (
    SBC_ID INTEGER PRIMARY KEY,
    SBC_STUDIEBEWIJSCOMBGROEP_FK INTEGER NOT NULL REFERENCES STUDIEBEWIJSCOMBGROEP (SCG_ID),
    SBC_UITREIKDATUM_FKP INTEGER,
    SBC_FLAGS INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE STUDIEBEWIJSCOMBINATIEDET (
    SBD_ID INTEGER PRIMARY KEY,
    SBD_STUDIEBEWIJSCOMBINATIE_FK INTEGER NOT NULL REFERENCES STUDIEBEWIJSCOMBINATIE (SBC_ID),
    SBD_OFFSTUDIEBEWIJS_FK INTEGER NOT NULL REFERENCES OFFSTUDIEBEWIJS (OSB_ID),
    SBD_COMBINATIE INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE ATTEST (
    AT_ID INTEGER PRIMARY KEY,
    AT_INSTELLING_FK INTEGER REFERENCES INSTELLING (IS_ID),
    AT_CODE VARCHAR(20) NOT NULL,
    AT_NAAMOFFICIEEL VARCHAR(200),
    AT_OFFSTUDIEBEWIJS_FK INTEGER REFERENCES OFFSTUDIEBEWIJS (OSB_ID)
);

-- The sister platform's websites a user may reach with single sign-on.
CREATE TABLE QUMOWEBSITE (
    QW_ID INTEGER PRIMARY KEY,
    QW_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    QW_NAAM VARCHAR(80) NOT NULL,
    QW_URL VARCHAR(255) NOT NULL
);
CREATE INDEX QUMOWEBSITE_GEBRUIKER ON QUMOWEBSITE (QW_GB_FK);

-- The data dictionary: DD_SOORT 'V' gives the caption (DD_WAARDE) of the
-- field DD_NAAM of table DD_TABEL, 'P' the class (DD_WAARDE) of the report
-- or query parameter DD_NAAM ("INST": a code table of the institution).
CREATE TABLE DATADICTIONARY (
    DD_ID INTEGER PRIMARY KEY,
    DD_SOORT CHAR(1) NOT NULL,
    DD_TABEL VARCHAR(31),
    DD_NAAM VARCHAR(63) NOT NULL,
    DD_WAARDE VARCHAR(80),
    UNIQUE (DD_SOORT, DD_TABEL, DD_NAAM)
);

INSERT INTO GENERATORS (GEN_NAAM) VALUES
    ('GEN_PROFIEL'), ('GEN_GEBRUIKERWAARDE'), ('GEN_DIENSTVERBAND'), ('GEN_DBPARAMS'), ('GEN_LVSROL'),
    ('GEN_MIJNLEERLING'), ('GEN_BANKINFO'), ('GEN_BANKNUMMER'), ('GEN_OFFSTUDIEBEWIJS'),
    ('GEN_STUDIEBEWIJSCOMBINATIE'), ('GEN_STUDIEBEWIJSCOMBINATIEDET'), ('GEN_ATTEST'), ('GEN_QUMOWEBSITE'),
    ('GEN_DATADICTIONARY');

-- Every database has its option row.
INSERT INTO DBPARAMS (DBP_ID, DBP_CODE) VALUES (1, 'DBPAR');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_DBPARAMS';
