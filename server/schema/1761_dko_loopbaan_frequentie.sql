-- A course line keeps the frequency and the lesson periods of its class
-- (job 228 copies them from the class).
ALTER TABLE DKOLOOPBAAN ADD COLUMN DKB_FREQUENTIE_FKP INTEGER;
ALTER TABLE DKOLOOPBAAN ADD COLUMN DKB_LESTIJDEN SMALLINT;
