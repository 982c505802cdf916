-- The changes of a tenant that Graph cannot make: the server queues them as
-- PowerShell commands (OFFICEPOWERSHELL) that the export screen writes into
-- a script, in the order of OPS_ID. OPS_OFFICEID_FK is the Office object
-- concerned; OPS_FLAGS bit 0 marks a change of a group's moderator.
CREATE TABLE OFFICEPOWERSHELL (
    OPS_ID BIGINT PRIMARY KEY,
    OPS_AZUREAD_FK INTEGER NOT NULL REFERENCES AZUREAD (AAD_ID) ON DELETE CASCADE,
    OPS_COMMAND VARCHAR(2048) NOT NULL,
    OPS_OFFICEID_FK BIGINT,
    OPS_FLAGS INTEGER NOT NULL DEFAULT 0,
    OPS_VERANDERDDOOR VARCHAR(30),
    OPS_VERANDERDOP TIMESTAMP
);
CREATE INDEX OFFICEPOWERSHELL_TENANT ON OFFICEPOWERSHELL (OPS_AZUREAD_FK, OPS_ID);

-- The Office 365 jobs keep their runs in the scheduler log under scheduler
-- type 0 (the Diddit queue has 1); SL_REQUESTTYPE holds the Graph call kind
-- there.
CREATE INDEX SCHEDULERLOG_TYPE ON SCHEDULERLOG (SL_SCHEDULERTYPE, SL_DATABASENAME, SL_TIMESTAMP);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_OFFICEPOWERSHELL');
