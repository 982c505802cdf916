-- The lines of a return shipment that concern one RL document: when the
-- department marks a document as wrong ("F"), the lines of its errors are
-- kept here, in pairs (a line with "1" as its 4th character, then the line
-- with the wrong value), in the order of the return file.
CREATE TABLE RLTERUGZENDINGLIJN (
    EZ_ID INTEGER PRIMARY KEY,
    EZ_RL_FK INTEGER NOT NULL REFERENCES RLPERPERSONEEL (RL_ID) ON DELETE CASCADE,
    EZ_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    EZ_LIJN VARCHAR(210),
    EZ_VOLGNUMMER INTEGER NOT NULL,
    EZ_VERANDERDDOOR VARCHAR(30),
    EZ_VERANDERDOP TIMESTAMP
);
CREATE INDEX RLTERUGZENDINGLIJN_RL ON RLTERUGZENDINGLIJN (EZ_RL_FK, EZ_VOLGNUMMER);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_RLTERUGZENDINGLIJN', 0);
