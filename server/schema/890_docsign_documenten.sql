-- A signing package belongs to a batch of the signing service
-- (DSP_DOCSIGNBATCH_FK, 0 none). Its signed documents are rows of
-- DOCSIGNDOCUMENT (migration 881).

ALTER TABLE DOCSIGNPAKKET ADD COLUMN DSP_DOCSIGNBATCH_FK INTEGER NOT NULL DEFAULT 0;
