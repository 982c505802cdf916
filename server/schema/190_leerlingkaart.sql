-- The pupil's card: the default entry of a code list and the state of the
-- pupil's personal data on the parents' website.
--
-- P_STANDAARD "+" marks the entry of a code list that new rows take (one
-- per list; "-" or empty for the others).
ALTER TABLE PARMTAB ADD COLUMN P_STANDAARD CHAR(1) DEFAULT '-';

-- LL_STATUSPERSONALIA: the state of the changes of the pupil's personal
-- data that the parents request on the website, a code of the list "STPW":
-- "INIT" initialised, "VRAAG" requested by the parents, "LOPEND" being
-- processed by the secretariat, "OK" processed; empty for a pupil whose
-- state was never initialised (job 381).
ALTER TABLE LEERLING ADD COLUMN LL_STATUSPERSONALIA VARCHAR(10);
