-- The Zerozu count of the arts schools: an administrative group's flag
-- word (AG_FLAGS, 256: the group runs an experiment).
ALTER TABLE ADMGROEP ADD COLUMN AG_FLAGS INTEGER NOT NULL DEFAULT 0;
