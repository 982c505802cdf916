-- What the extended pupil import writes beyond the pupil, the official
-- address, the enrolment and the career line: the salutation and mailing
-- mark of a pupil's address (the official one and those of father, mother,
-- guardian and payer; its name, mobile number and e-mail address come with
-- migration 305), and the
-- history of a career line: what may change during it (financing,
-- residence, itinerant profession and the marks of bits 1 "Afsprakenkader
-- en ondersteuningsplan", 10 travelling population and 11 homeless in
-- HI_FLAGS), each valid from HI_GELDIGVAN.

ALTER TABLE LEERLINGADRES ADD COLUMN LA_AANSPREKING_FKP INTEGER;
ALTER TABLE LEERLINGADRES ADD COLUMN LA_MAILING CHAR(1) NOT NULL DEFAULT '-';
-- An official address is the mailing address unless told otherwise.
UPDATE LEERLINGADRES SET LA_MAILING = '+'
WHERE LA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O');

CREATE TABLE LOOPBAANHISTORIEK (
    HI_ID INTEGER PRIMARY KEY,
    HI_LOOPBAAN_FK INTEGER NOT NULL REFERENCES LOOPBAAN (LB_ID) ON DELETE CASCADE,
    HI_GELDIGVAN TIMESTAMP NOT NULL,
    HI_FINANCIERBAARHEID_FKP INTEGER,
    HI_VERBLIJFSREGELING_FKP INTEGER,
    HI_RONDTREKKENDBEROEP_FKP INTEGER,
    HI_FLAGS INTEGER NOT NULL DEFAULT 0,
    HI_VERANDERDDOOR VARCHAR(30),
    HI_VERANDERDOP TIMESTAMP
);
CREATE INDEX LOOPBAANHISTORIEK_LOOPBAAN ON LOOPBAANHISTORIEK (HI_LOOPBAAN_FK, HI_GELDIGVAN);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_LOOPBAANHISTORIEK', 0);
