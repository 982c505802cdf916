-- The messages the exchange with the CIPAL financial package leaves: when,
-- the text, its kind ("1" invoices, "2" enrolments, "3" payments, "4"
-- training vouchers, anything else general) and, where it concerns one,
-- the billing document and the main group. The Office 365 log
-- (COMMUNICATIONLOG) is another table.
CREATE TABLE CIPALCOMMLOG (
    CDL_ID INTEGER PRIMARY KEY,
    CDL_CHANGEDON TIMESTAMP NOT NULL,
    CDL_MESSAGE VARCHAR(255),
    CDL_TYPE CHAR(1),
    CDL_COMMDOC_FK INTEGER REFERENCES COMMDOC (CD_ID),
    CDL_MAINGROUP_FK INTEGER REFERENCES HOOFDGROEP (MG_ID),
    CDL_CHANGEDBY VARCHAR(30)
);
CREATE INDEX CIPALCOMMLOG_CHANGEDON ON CIPALCOMMLOG (CDL_CHANGEDON);
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_CIPALCOMMLOG', 0);
