-- What the period-model and subject-model screens keep beyond the first
-- model tables: the type of a period model (bit 0 of MP_FLAGS: the old
-- type, whose periods are edited row by row) and its legacy totals, the
-- kind of weighting of a subject model (U uniform, M print maximum, Z typed
-- by the user, V from the subject table), the total sign of blocks,
-- subjects and parts, and the taught subject a subject part stands for.
ALTER TABLE PERIODEMODEL ADD COLUMN MP_FLAGS INTEGER NOT NULL DEFAULT 0;
ALTER TABLE PERIODEMODEL ADD COLUMN MP_TOTALEN BLOB;
ALTER TABLE VAKKENMODEL ADD COLUMN MV_SOORTWEGING CHAR(1) NOT NULL DEFAULT 'U';
ALTER TABLE VAKKENBLOK ADD COLUMN MB_TOTAAL CHAR(1) DEFAULT '+';
ALTER TABLE VAKKENMODELVAK ADD COLUMN MA_TOTAAL CHAR(1) DEFAULT '+';
ALTER TABLE VAKONDERDEEL ADD COLUMN MN_TOTAAL CHAR(1) DEFAULT '-';
ALTER TABLE VAKONDERDEEL ADD COLUMN MN_INGERICHTVAK_FK INTEGER REFERENCES INGERICHTVAK (IV_ID);
