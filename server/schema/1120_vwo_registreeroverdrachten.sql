-- The transfers of teaching hours and points an adult-education
-- institution registers for a school year, to be reported to the Davinci
-- register: the kind of transfer (a code of type "CVOO"), the receiving
-- centre, the hours and points transferred this year and the next, the
-- flags (bit 9 waiting list NT2, bit 10 agreement of the local committee),
-- whether the row is ready for Davinci ("+"/"-") and the department-id
-- record (DISCIMUSID) the register's calls of the transfer hang on. The
-- kind (RO_CODE_FK) is a row of VWOPARAMS, kept without a constraint like
-- the other code columns, since the official lists are imported anew. The
-- prefix RO_ is also that of ARBEIDSONGEVALPREVENTIE.
CREATE TABLE REGISTREEROVERDRACHT (
    RO_ID INTEGER PRIMARY KEY,
    RO_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    RO_SCHOOLJAAR_FK INTEGER NOT NULL REFERENCES SCHOOLJAAR (SJ_ID),
    RO_CODE_FK INTEGER NOT NULL,
    RO_OVERDRACHTNAAR_FK INTEGER REFERENCES SCHOOL (SC_ID),
    RO_OVERGEDRAGENLERAARSUREN INTEGER NOT NULL,
    RO_OVERGEDRAGENPUNTEN INTEGER NOT NULL,
    RO_LERAARSURENVOLGJAAR INTEGER NOT NULL,
    RO_PUNTENVOLGJAAR INTEGER NOT NULL,
    RO_LERAARSURENVOORDRACHTGEVERS INTEGER NOT NULL,
    RO_FLAGS INTEGER DEFAULT 0 NOT NULL,
    RO_DAVINCIKLAAR CHAR(1) DEFAULT '-' NOT NULL,
    RO_DAVINCIOVERDRACHTID BIGINT,
    RO_VERANDERDDOOR VARCHAR(30),
    RO_VERANDERDOP TIMESTAMP
);
CREATE INDEX REGISTREEROVERDRACHT_INSTELLING ON REGISTREEROVERDRACHT (RO_INSTELLING_FK, RO_SCHOOLJAAR_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_REGISTREEROVERDRACHT');
