-- The evaluation model an organised subject's evaluation sheets are made
-- from by default (a row of DKOEVALUATIEMODEL; empty: chosen per sheet).
ALTER TABLE INGERICHTVAK ADD COLUMN IV_DKOEVALUATIEMODEL_FK INTEGER;
