-- The reference periods of adult education: named date ranges (a semester,
-- a counting period) the participant statistics are taken over.
CREATE TABLE VWOREFERTEPERIODE (
    OR_ID INTEGER PRIMARY KEY,
    OR_OMSCHRIJVING VARCHAR(80) NOT NULL,
    OR_VAN DATE NOT NULL,
    OR_TOT DATE NOT NULL,
    OR_VERANDERDDOOR VARCHAR(30),
    OR_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOREFERTEPERIODE_VAN ON VWOREFERTEPERIODE (OR_VAN);

-- The financeability code of a career (8: financeable); without one the
-- career is financeable as its organised module variant is.
ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_FINANCIERBAARHEID INTEGER;

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VWOREFERTEPERIODE', 0);
