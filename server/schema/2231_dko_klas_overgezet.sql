-- A class whose pupils were re-enrolled class-wise into the next school
-- year is marked processed, with who did it and when.
ALTER TABLE KLAS ADD COLUMN KL_OVERGEZET CHAR(1) NOT NULL DEFAULT '-';
ALTER TABLE KLAS ADD COLUMN KL_OVERGEZETDOOR INTEGER;
ALTER TABLE KLAS ADD COLUMN KL_OVERGEZETOP TIMESTAMP;
