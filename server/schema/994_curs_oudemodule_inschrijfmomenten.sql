-- The enrolment moments of the older course-participant module: one act of
-- enrolment of a participant, through his enrolment in a school (INUIT),
-- in one training. It carries what is to be paid and what was paid, who
-- entered it and how, and groups the curricula (CURRICULUM) it created.
-- Bits of OI_FLAGS: 0 waiting list, 1 to 5 free flags, 11 attendance
-- certificate printed, 12 paid educational leave model, 13 enrolment form
-- printed, 14 semester model, 16 withdrawn early.
CREATE TABLE OSPINSCHRIJVING (
    OI_ID INTEGER PRIMARY KEY,
    OI_INUIT_FK INTEGER NOT NULL REFERENCES INUIT (IU_ID),
    OI_OPLEIDING_FK INTEGER,
    OI_INSCHRIJVINGOP TIMESTAMP,
    OI_INSCHRIJFWIJZE_FKP INTEGER,
    OI_INSCHRIJVINGDOOR INTEGER,
    OI_TEBETALEN NUMERIC(18, 2) DEFAULT 0 NOT NULL,
    OI_BETAALD NUMERIC(18, 2) DEFAULT 0 NOT NULL,
    OI_CORRECTIEPLAFONDBEDRAG NUMERIC(18, 2) DEFAULT 0,
    OI_FLAGS INTEGER DEFAULT 0 NOT NULL,
    OI_VRIJVELD1 VARCHAR(50),
    OI_VRIJVELD2 VARCHAR(50),
    OI_VRIJVELD3 VARCHAR(50),
    OI_VRIJVELD4 VARCHAR(50),
    OI_VRIJVELD5 VARCHAR(50),
    OI_COPYVWO_FK INTEGER,
    OI_VERANDERDDOOR VARCHAR(30),
    OI_VERANDERDOP TIMESTAMP
);
CREATE INDEX OSPINSCHRIJVING_INUIT ON OSPINSCHRIJVING (OI_INUIT_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_OSPINSCHRIJVING');
