-- What the enrolment wizard of adult education stores when it carries out
-- an enrolment: the kind of leave asked for each career (a "VERL" code of
-- VWOPARAMS) and the HVN registration the career came from, the document
-- type code of the identity card.
ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_EDUCATIEFVERLOF_FK INTEGER REFERENCES VWOPARAMS (VWA_ID);
ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_HVNAANMELDING_FK INTEGER REFERENCES HVNAANMELDING (HA_ID);

-- The code of the document type of a stored identity card, as the card
-- reader gives it.
ALTER TABLE LEERLINGEID ADD COLUMN LLE_DOCUMENTTYPECODE INTEGER;

-- The payments of an enrolment (VWOBETALING) are created by migration 987.
