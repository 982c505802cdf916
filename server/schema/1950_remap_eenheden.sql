-- The official units get a record type, as the other official tables have:
-- the department's rows are "O", a unit a school made itself "U".
ALTER TABLE OFFICIEELEENHEID ADD COLUMN OE_RECORDTYPE VARCHAR(1) DEFAULT 'O';
UPDATE OFFICIEELEENHEID SET OE_RECORDTYPE = 'O' WHERE OE_RECORDTYPE IS NULL;
