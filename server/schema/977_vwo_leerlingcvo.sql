-- The adult-education data of a participant that the enrolment wizard's
-- participant page asks (one row per participant): work situation, labour
-- status, secondary-school diploma status, highest diploma and its country
-- (codes of VWOPARAMS types "VWWS", "VAST", "VDSO", "VWHD"; a country of
-- LANDEN), the residence document ("VWVD") and the number plate. The codes
-- are plain ids, as the participant's other code columns: the code tables
-- are replaced by the taxonomy import.
CREATE TABLE LEERLINGCVO (
    CLL_ID INTEGER PRIMARY KEY,
    CLL_LEERLING_FK INTEGER NOT NULL REFERENCES LEERLING (LL_ID),
    CLL_WERKSITUATIE_FK INTEGER,
    CLL_ARBEIDSSTATUUT_FK INTEGER,
    CLL_DIPLOMASOSTATUS_FK INTEGER,
    CLL_HOOGSTEDIPLOMA_FK INTEGER,
    CLL_DIPLOMALAND_FK INTEGER,
    CLL_VERBLIJFSDOCUMENT_FK INTEGER,
    CLL_NUMMERPLAAT VARCHAR(10),
    CLL_VERANDERDDOOR VARCHAR(30),
    CLL_VERANDERDOP TIMESTAMP,
    UNIQUE (CLL_LEERLING_FK)
);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_LEERLINGCVO');
