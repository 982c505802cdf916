-- The synchronisation with the Diddit learning platform.
--
-- DIDDITSYNC (DD_) holds per institution (DD_INSTELLING_FK), kind
-- (DD_TYPE, the queue's source type: 1 pupil, 8 service relation, 4 class
-- group, 15 study group of a lesson allocation) and record (DD_SOURCE_FK)
-- the state of its last synchronisation (DD_STATUS 0 new, 1 ready to be
-- made, 2 creation failed, 3 made, 4 deletion planned, 5 deletion failed,
-- 6 deleted, 7 update failed) and its identifier on the platform
-- (DD_DIDDIT). A record without a row was never sent.
CREATE TABLE DIDDITSYNC (
    DD_ID INTEGER PRIMARY KEY,
    DD_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    DD_TYPE SMALLINT NOT NULL,
    DD_SOURCE_FK BIGINT NOT NULL,
    DD_STATUS SMALLINT NOT NULL DEFAULT 0,
    DD_DIDDIT VARCHAR(36),
    DD_VERANDERDDOOR VARCHAR(30),
    DD_VERANDERDOP TIMESTAMP
);
CREATE UNIQUE INDEX DIDDITSYNC_SOURCE ON DIDDITSYNC (DD_INSTELLING_FK, DD_TYPE, DD_SOURCE_FK);

-- The log of the server's scheduled runs: per run its start, count and
-- stop, and a row per failure (SL_LOGTYPE 0 start, 1 stop, 2 count of
-- actions, 3 error, 4 log, 5 deletion of actions) with the call kind
-- (SL_REQUESTTYPE 0 POST, 1 PUT, 2 GET, 3 DELETE, 4 PATCH) and the record
-- it was made for. SL_SCHEDULERTYPE 1 is the Diddit queue.
CREATE TABLE SCHEDULERLOG (
    SL_ID BIGINT PRIMARY KEY,
    SL_DATABASENAME VARCHAR(100),
    SL_SCHEDULERTYPE SMALLINT NOT NULL DEFAULT 1,
    SL_TIMESTAMP TIMESTAMP NOT NULL,
    SL_DESCRIPTION VARCHAR(255),
    SL_LOGTYPE SMALLINT NOT NULL DEFAULT 4,
    SL_REQUESTTYPE SMALLINT,
    SL_SOURCEID_FK BIGINT,
    SL_SOURCETYPE SMALLINT
);
CREATE INDEX SCHEDULERLOG_TIMESTAMP ON SCHEDULERLOG (SL_TIMESTAMP);

-- Calls to Diddit are logged with the institution they were made for
-- (CL_SCHEDULERTYPE 1; the Graph calls keep 0).
ALTER TABLE COMMUNICATIONLOG ADD COLUMN CL_SCHEDULERTYPE SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE COMMUNICATIONLOG ADD COLUMN CL_INSTELLING_FK INTEGER;

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_DIDDITSYNC'), ('GEN_SCHEDULERLOG');
