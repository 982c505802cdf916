-- The default values a user keeps for the fields of another screen's
-- records: the enrolment wizard fills the new pupil, enrolment, family and
-- address records with them. One row per field: the user, the screen
-- (upper case) and the dataset name, then field name and value as text.
CREATE TABLE GEBRUIKERSTANDAARDWAARDE (
    UP_ID INTEGER PRIMARY KEY,
    UP_USER_FK INTEGER NOT NULL,
    UP_SCHERM VARCHAR(80) NOT NULL,
    UP_CDSNAAM VARCHAR(80) NOT NULL,
    UP_IDENT VARCHAR(80) NOT NULL,
    UP_VALUE VARCHAR(255),
    UP_VERANDERDDOOR VARCHAR(30),
    UP_VERANDERDOP TIMESTAMP
);
CREATE INDEX GEBRUIKERSTANDAARDWAARDE_USER ON GEBRUIKERSTANDAARDWAARDE (UP_USER_FK, UP_SCHERM, UP_CDSNAAM);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_GEBRUIKERSTANDAARDWAARDE', 0);
