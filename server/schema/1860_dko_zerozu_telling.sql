-- The Zerozu count of the arts schools: an administrative group's flag
-- word (AG_FLAGS, 256: the group runs an experiment) and the document type
-- of the count's shipments ("DOCT" "DKZ").
ALTER TABLE ADMGROEP ADD COLUMN AG_FLAGS INTEGER NOT NULL DEFAULT 0;

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (18600, 'DOCT', 'DKZ', 'DKO Zerozu telling');
