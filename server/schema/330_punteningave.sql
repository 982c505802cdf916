-- Grade entry: the longest remark a points model allows (NULL or 0: no
-- limit).
ALTER TABLE PUNTENMODEL ADD COLUMN MU_MAXOPMERKINGLENGTE INTEGER;
