-- What a payment of an enrolment moment of the older course-participant
-- module records beyond its amount and method: when and by whom it was
-- received (OB_ONTVANGENOP, OB_ONTVANGENDOOR: a user id), its flags (bit 0:
-- still to be received), the number and the numbers of the training
-- vouchers it was paid with, the branch where it was received, and, for a
-- payment converted to the current adult-education structure, the id of its
-- copy. Amounts to pay carry that copy id too. OB_DATUM stays the day a
-- server job books a payment on (a refund at an early withdrawal).
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_ONTVANGENOP TIMESTAMP;
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_ONTVANGENDOOR INTEGER;
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_FLAGS INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_AANTAL SMALLINT;
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_NUMMER VARCHAR(255);
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_VESTIGINGSPLAATS_FK INTEGER;
ALTER TABLE OSPBETALINGEN ADD COLUMN OB_COPYVWO_FK INTEGER;
ALTER TABLE CURRICULUMTEBETALEN ADD COLUMN UB_COPYVWO_FK INTEGER;
CREATE INDEX OSPBETALINGEN_ONTVANGENOP ON OSPBETALINGEN (OB_OSPINSCHRIJVING_FK, OB_ONTVANGENOP);
-- A payment booked before: received when it was written.
UPDATE OSPBETALINGEN SET OB_ONTVANGENOP = OB_VERANDERDOP WHERE OB_ONTVANGENOP IS NULL;
