-- The school's stored statistics queries, shown as a cube. Q_SQL is one
-- SELECT the server runs through its free selects (read only, limited in
-- rows and time) with the markers it knows bound by name; the client names
-- a query by L_ID and never sends or reads its text. L_DEFINITIE holds the
-- saved layout of the cube (JSON), L_UITLEG the explanation for the user.
CREATE TABLE OLAPQUERY (
    L_ID INTEGER PRIMARY KEY,
    L_CODE VARCHAR(10) NOT NULL,
    L_OMSCHRIJVING VARCHAR(50),
    L_FLAGS INTEGER DEFAULT 0 NOT NULL,
    L_DEFINITIE BLOB,
    L_UITLEG TEXT,
    Q_SQL TEXT NOT NULL,
    L_VERANDERDDOOR VARCHAR(30),
    L_VERANDERDOP TIMESTAMP
);

CREATE INDEX OLAPQUERY_CODE ON OLAPQUERY (L_CODE);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_OLAPQUERY');
