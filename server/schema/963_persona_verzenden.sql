-- Sending the staff-platform notifications: the send run (batch) that took
-- a notification in, so that the sent notifications of one run can be
-- printed, mailed and signed afterwards.

ALTER TABLE PERSONAMELDING ADD COLUMN PEM_BATCHID INTEGER;
CREATE INDEX PERSONAMELDING_BATCH ON PERSONAMELDING (PEM_BATCHID, PEM_STATUS);
INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_PERSONABATCH');
