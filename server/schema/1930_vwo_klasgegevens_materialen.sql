-- The small lists around the classes and organised module variants of adult
-- education and the master data of a centre.

-- The materials an institution offers its participants. VWM_FLAGS: bit 0
-- charged only once at enrolment, bit 3 active. VWM_ZEVENREKENING_FK: the
-- general account (code table "ALREK") the material is booked on.
CREATE TABLE VWOMATERIAAL (
    VWM_ID INTEGER PRIMARY KEY,
    VWM_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    VWM_CODE VARCHAR(10),
    VWM_OMSCHRIJVING VARCHAR(80),
    VWM_PRIJS NUMERIC(18, 2),
    VWM_WEBTEKST TEXT,
    VWM_FLAGS INTEGER NOT NULL DEFAULT 0,
    VWM_ZEVENREKENING_FK INTEGER,
    VWM_ARTICLE_FK INTEGER,
    VWM_VERANDERDDOOR VARCHAR(30),
    VWM_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOMATERIAAL_INSTELLING ON VWOMATERIAAL (VWM_INSTELLING_FK, VWM_CODE);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VWOMATERIAAL', 0);

-- The memo type of a class memo (code table "VWKM" of adult education); its
-- code stays in VKM_SOORT, which the lesson-moment job writes too.
ALTER TABLE VWOKLASMEMO ADD COLUMN VKM_TYPE_FKP INTEGER;

-- A KBI contact person's phone and e-mail, KBCP_FLAGS bit 0 no longer
-- active, and the staff member the person was taken from.
ALTER TABLE KBICONTACTPERSOON ADD COLUMN KBCP_TELEFOON VARCHAR(50);
ALTER TABLE KBICONTACTPERSOON ADD COLUMN KBCP_EMAIL VARCHAR(50);
ALTER TABLE KBICONTACTPERSOON ADD COLUMN KBCP_FLAGS INTEGER NOT NULL DEFAULT 0;
ALTER TABLE KBICONTACTPERSOON ADD COLUMN KBCP_PERSONEEL_FK INTEGER;
