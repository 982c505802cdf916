-- The registration register's options: an institution that registers its
-- applicants in a school year has one row for that year. Bit 0 of
-- IRO_FLAGS shows the order of the registration list, bit 1 means the
-- registration moments are typed by hand instead of taken at the moment of
-- registration.
CREATE TABLE IROPTIES (
    IRO_ID INTEGER PRIMARY KEY,
    IRO_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID) ON DELETE CASCADE,
    IRO_SCHOOLJAAR_FK INTEGER NOT NULL REFERENCES SCHOOLJAAR (SJ_ID),
    IRO_FLAGS INTEGER DEFAULT 0 NOT NULL,
    IRO_VERANDERDDOOR VARCHAR(30),
    IRO_VERANDERDOP TIMESTAMP
);
CREATE UNIQUE INDEX IROPTIES_INSTELLING_SCHOOLJAAR ON IROPTIES (IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_IROPTIES');
