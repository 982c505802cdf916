-- Card readers and the registrations of the cards swiped at them.
--
-- A card reader (CARDREADER) stands in a room of a building (GEBOUWKAMER):
-- its code and description, the identification of the device, its reader
-- type (a code of type "TPKL", 0 by default) and its reader groups (bit i
-- of RC_VLAGGEN: reader group i, codes "GROEP0" to "GROEP9" of type "CRGR").
--
-- A registration (CARDDATA) is one swipe: the reader, the moment
-- (CT_VERANDERDOP), the card as read (kind and number, as CARDDEF keeps
-- them) and the person it belongs to (CT_SOURCETYPE 1 pupil, 2 staff
-- member, 0 unknown; CT_SOURCE_FK the person's id).
--
-- A staff member's service relation carries activity flags like a pupil's
-- enrolment (bit n-1 of DV_ACTIVITEITEN: flag n, named per institution by
-- the parameters of type "PAVC").
CREATE TABLE CARDREADER (
    RC_ID INTEGER PRIMARY KEY,
    RC_CODE VARCHAR(10) NOT NULL,
    RC_OMSCHRIJVING VARCHAR(50) NOT NULL,
    RC_READERID VARCHAR(20) NOT NULL,
    RC_READERTYPE SMALLINT NOT NULL DEFAULT 0,
    RC_VLAGGEN INTEGER NOT NULL DEFAULT 0,
    RC_KAMER_FK INTEGER NOT NULL REFERENCES GEBOUWKAMER (GK_ID),
    RC_VERANDERDDOOR VARCHAR(30),
    RC_VERANDERDOP TIMESTAMP
);
CREATE INDEX CARDREADER_KAMER ON CARDREADER (RC_KAMER_FK);

CREATE TABLE CARDDATA (
    CT_ID INTEGER PRIMARY KEY,
    CT_CARDREADER_FK INTEGER NOT NULL REFERENCES CARDREADER (RC_ID) ON DELETE CASCADE,
    CT_CARDTYPE SMALLINT,
    CT_CARDID VARCHAR(40),
    CT_SOURCETYPE SMALLINT NOT NULL DEFAULT 0,
    CT_SOURCE_FK INTEGER,
    CT_VERANDERDDOOR VARCHAR(30),
    CT_VERANDERDOP TIMESTAMP NOT NULL
);
CREATE INDEX CARDDATA_READER ON CARDDATA (CT_CARDREADER_FK, CT_VERANDERDOP);
CREATE INDEX CARDDATA_SOURCE ON CARDDATA (CT_SOURCETYPE, CT_SOURCE_FK);

ALTER TABLE DIENSTVERBAND ADD COLUMN DV_ACTIVITEITEN INTEGER NOT NULL DEFAULT 0;

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_CARDREADER', 0), ('GEN_CARDDATA', 0);
