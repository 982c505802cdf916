-- The kind of qualification (code table "VOVE": required, deemed sufficient
-- or other) of each line of a Pers 5.
ALTER TABLE PERS05D ADD COLUMN PS5D_VEVO_FKP INTEGER;
