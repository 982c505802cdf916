-- The disciplinary reports of a pupil that the school reports to the
-- department's pupil register: a code of the official list "DTMT", a begin
-- date and, for the codes 101 and 102, an end date; each belongs to one
-- enrolment.
--
-- The department's ids of a report are kept in DISCIMUSID like those of the
-- other records, with these kinds besides 1 to 5: 6 a study certificate,
-- 7 a disciplinary report (ID_DATA_FK: LTM_ID), 8 a support record of an
-- enrolment (ID_DATA_FK: IU_ID).
CREATE TABLE LEERLINGTUCHTMELDING (
    LTM_ID INTEGER PRIMARY KEY,
    LTM_CODE_FKP INTEGER NOT NULL,
    LTM_BEGINDATUM DATE NOT NULL,
    LTM_EINDDATUM DATE,
    LTM_INUIT_FK INTEGER NOT NULL REFERENCES INUIT (IU_ID) ON DELETE CASCADE,
    LTM_VERANDERDDOOR VARCHAR(30),
    LTM_VERANDERDOP TIMESTAMP
);
CREATE INDEX LEERLINGTUCHTMELDING_INUIT ON LEERLINGTUCHTMELDING (LTM_INUIT_FK, LTM_BEGINDATUM);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_LEERLINGTUCHTMELDING');
