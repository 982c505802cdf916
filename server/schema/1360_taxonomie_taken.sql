-- The follow-up tasks the server ran after an import of the adult-education
-- or KBI taxonomy: which action, for the import that started when, run when
-- and by whom.

CREATE TABLE TAXONOMIETAAK (
    TT_ID INTEGER PRIMARY KEY,
    TT_ACTIE INTEGER NOT NULL,
    TT_IMPORTSTART TIMESTAMP,
    TT_UITGEVOERDOP TIMESTAMP,
    TT_UITGEVOERDDOOR VARCHAR(31)
);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_TAXONOMIETAAK');
