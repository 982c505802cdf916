-- What the modular assignments of adult education ask of the department's
-- tables: the hours of a full assignment in a study area, and the type of
-- a module within a study area ('Z' for the modules that stand on their own
-- in the study area, without a training).

ALTER TABLE VWOSTUDIEGEBIED ADD COLUMN VSG_OPDRACHTNOEMER CURRENCY;
ALTER TABLE VWOMODULESTUDIEGEBIED ADD COLUMN VMS_TYPEMODULE CHAR(1);
