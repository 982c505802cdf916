-- What the enrolment wizard's courses page reads of a class: the day part
-- and room of each lesson, the class's places (in all and for outside
-- parties), its last registration moment and calendar; per organised module
-- variant its registration moment, the day it was cancelled and whether its
-- financing source finances it; and the class memos.
--
-- VWL_DAGDEEL: the one bit of the lesson's weekday and day part, 2 to the
-- power (weekday + 7 * part), weekday 0 Monday to 6 Sunday, part 0 morning,
-- 1 afternoon, 2 evening (Monday afternoon 128, Monday evening 16384); 0
-- when not planned.
ALTER TABLE VWOLESMOMENT ADD COLUMN VWL_DAGDEEL INTEGER NOT NULL DEFAULT 0;
ALTER TABLE VWOLESMOMENT ADD COLUMN VWL_LOKAAL_FK INTEGER REFERENCES LOKAAL (LK_ID);
CREATE INDEX VWOLESMOMENT_DAGDEEL ON VWOLESMOMENT (VWL_KLAS_FK, VWL_DAGDEEL);

-- VWK_MAX empty: no maximum.
ALTER TABLE VWOKLAS ADD COLUMN VWK_MAX INTEGER;
ALTER TABLE VWOKLAS ADD COLUMN VWK_MAXPLAATSENDERDEN INTEGER NOT NULL DEFAULT 0;
ALTER TABLE VWOKLAS ADD COLUMN VWK_LAATSTEREGISTRATIE DATE;
ALTER TABLE VWOKLAS ADD COLUMN VWK_KALENDEROMSCHRIJVING VARCHAR(80);

ALTER TABLE VWOINGMODULEVARIANT ADD COLUMN IMV_REGISTRATIEMOMENT DATE;
ALTER TABLE VWOINGMODULEVARIANT ADD COLUMN IMV_AFGELASTOP DATE;
-- "J" or "N" (not financed), as the financing source says.
ALTER TABLE VWOINGMODULEVARIANT ADD COLUMN IMV_FINANCIERBAAR CHAR(1) NOT NULL DEFAULT 'J';

-- A career placed by an outside party (HVN) has bit value 16 in VL_FLAGS.

-- The memos of a class, by kind (VKM_SOORT "IWM": shown when a participant
-- is enrolled in the class).
CREATE TABLE VWOKLASMEMO (
    VKM_ID INTEGER PRIMARY KEY,
    VKM_KLAS_FK INTEGER NOT NULL REFERENCES VWOKLAS (VWK_ID),
    VKM_SOORT VARCHAR(10) NOT NULL,
    VKM_OMSCHRIJVING VARCHAR(80),
    VKM_MEMO TEXT,
    VKM_VERANDERDDOOR VARCHAR(30),
    VKM_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOKLASMEMO_KLAS ON VWOKLASMEMO (VKM_KLAS_FK, VKM_SOORT);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VWOKLASMEMO', 0);

-- The teacher of an organised module variant.
ALTER TABLE VWOINGMODULEVARIANT ADD COLUMN IMV_PERSONEEL_FK INTEGER REFERENCES PERSONEEL (PS_ID);
