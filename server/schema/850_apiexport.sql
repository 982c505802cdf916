-- Stored queries offered for export to outside systems. Q_SQL is one SELECT
-- the server runs through its free selects (read only, limited in rows and
-- time); the client names a query by Q_ID and never sends its text.
-- Q_NIVEAU: the least user level ("UserNiveau" among the user's values)
-- that may see and run the query.
CREATE TABLE APIQUERY (
    Q_ID INTEGER PRIMARY KEY,
    Q_CODE VARCHAR(10) NOT NULL,
    Q_OMSCHRIJVING VARCHAR(255),
    Q_SQL TEXT NOT NULL,
    Q_NIVEAU INTEGER DEFAULT 0 NOT NULL,
    Q_VERANDERDDOOR VARCHAR(30),
    Q_VERANDERDOP TIMESTAMP
);

CREATE INDEX APIQUERY_CODE ON APIQUERY (Q_CODE);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_APIQUERY');
