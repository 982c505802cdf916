-- Who the rows of a job id belong to: the user who drew the id or first
-- used it. Nobody else reads, writes or cleans them.
CREATE TABLE JOBEIGENAAR (
    JE_JOBID INTEGER NOT NULL PRIMARY KEY,
    JE_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    JE_SINDS TIMESTAMP NOT NULL
);
