-- Pupil groups keep three free fields whose labels each institution names
-- in its code table "LGVVC" (code 1-3: the free fields, 0: code and
-- description).
ALTER TABLE LEERLINGGROEP ADD COLUMN LLG_VRIJVELD1 VARCHAR(80);
ALTER TABLE LEERLINGGROEP ADD COLUMN LLG_VRIJVELD2 VARCHAR(80);
ALTER TABLE LEERLINGGROEP ADD COLUMN LLG_VRIJVELD3 VARCHAR(80);
