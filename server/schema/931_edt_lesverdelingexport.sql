-- The configuration of the EDT teaching-load export, one set for the whole
-- database: how a line's hours are split into lessons (EEC_TYPE 0 for any
-- subject, 1 for one organised subject; EEC_VERDELING "2;1;" for 3 hours),
-- the organised subjects left out of the export (2) and the class-partition
-- code written for class groups (3, one row).
CREATE TABLE EDTLESVEXPCONFIG (
    EEC_ID INTEGER PRIMARY KEY,
    EEC_TYPE SMALLINT NOT NULL,
    EEC_AANTALUREN CURRENCY,
    EEC_VERDELING VARCHAR(100),
    EEC_INGVAK_FK INTEGER REFERENCES INGERICHTVAK (IV_ID) ON DELETE CASCADE,
    EEC_KGPARTITIECODE VARCHAR(10),
    EEC_VERANDERDDOOR VARCHAR(30),
    EEC_VERANDERDOP TIMESTAMP
);
CREATE INDEX EDTLESVEXPCONFIG_TYPE ON EDTLESVEXPCONFIG (EEC_TYPE);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_EDTLESVEXPCONFIG', 0);
