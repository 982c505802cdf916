-- The nationality a new pupil gets: NA_STANDAARD "+" marks it (one row;
-- "-" for the others), as P_STANDAARD does for the code lists.
ALTER TABLE NATIONALITEIT ADD COLUMN NA_STANDAARD CHAR(1) DEFAULT '-';
