-- The absence reports of the older course-participant module's curricula:
-- each run of "OSP Verwerken afwezigheden" for a curriculum leaves one row
-- with the values it was given (the second and third value of its job data
-- and the date up to which the absences count) and the number of absences
-- it reported. The curriculum itself keeps the last count and date
-- (CU_AANTALAFWEZIGHEDEN, CU_LAATSTEMELDINGAFWEZIGHEDEN).
CREATE TABLE CURRICULUMAFWEZIGMELDING (
    CM_ID INTEGER PRIMARY KEY,
    CM_CURRICULUM_FK INTEGER NOT NULL,
    CM_WAARDE2 INTEGER NOT NULL,
    CM_WAARDE3 INTEGER NOT NULL,
    CM_DATUM DATE NOT NULL,
    CM_AANTAL INTEGER NOT NULL,
    CM_VERANDERDDOOR VARCHAR(30),
    CM_VERANDERDOP TIMESTAMP
);
CREATE INDEX CURRICULUMAFWEZIGMELDING_CU ON CURRICULUMAFWEZIGMELDING (CM_CURRICULUM_FK, CM_ID);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_CURRICULUMAFWEZIGMELDING');
