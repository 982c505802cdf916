-- Dated items of a record (a calendar per owner and calendar type) and the
-- pictures of an owner (an institution's stamp or logo).

-- KA_SOURCE_FK is the owner record, KA_TYPE_FKP the calendar type (a code
-- row); the second character of the type's code tells whether items count
-- units (KA_EENHEDEN).
CREATE TABLE KALENDER (
    KA_ID INTEGER PRIMARY KEY,
    KA_VAN TIMESTAMP NOT NULL,
    KA_TOT TIMESTAMP NOT NULL,
    KA_OPMERKING VARCHAR(80),
    KA_OPMERKING2 VARCHAR(80),
    KA_EENHEDEN INTEGER,
    KA_SOURCE_FK INTEGER NOT NULL,
    KA_TYPE_FKP INTEGER NOT NULL,
    KA_VERANDERDDOOR VARCHAR(30),
    KA_VERANDERDOP TIMESTAMP
);

CREATE INDEX KALENDER_SOURCE ON KALENDER (KA_TYPE_FKP, KA_SOURCE_FK, KA_VAN);

-- IM_SOURCETYPE: 0 institution, 1 establishment location, 2 governing
-- body, 3 school community; IM_IMAGETYPE: 0 stamp, 1 logo. IM_IMAGE holds
-- the picture file's bytes. The user column is spelled IM_VERRANDERDDOOR
-- and filled by the client.
CREATE TABLE AFBEELDING (
    IM_ID INTEGER PRIMARY KEY,
    IM_IMAGE BLOB,
    IM_SOURCE_FK INTEGER NOT NULL,
    IM_SOURCETYPE INTEGER NOT NULL,
    IM_IMAGETYPE INTEGER NOT NULL,
    IM_VERANDERDOP TIMESTAMP,
    IM_VERRANDERDDOOR VARCHAR(30)
);

CREATE INDEX AFBEELDING_SOURCE ON AFBEELDING (IM_SOURCETYPE, IM_SOURCE_FK, IM_IMAGETYPE);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_KALENDER'), ('GEN_AFBEELDING');
