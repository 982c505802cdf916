-- The memo tab of a pupil keeps the code of each memo's type beside its id,
-- so that the memos of types that belong to other screens stay out of its
-- list.
ALTER TABLE LEERLINGMEMO ADD COLUMN LM_TYPE VARCHAR(10);
