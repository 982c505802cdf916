-- A structure schema is kept for secondary education (SS_TYPE 0) or for
-- adult education (1).
ALTER TABLE STRUCTUURSCHEMA ADD COLUMN SS_TYPE SMALLINT DEFAULT 0 NOT NULL;
