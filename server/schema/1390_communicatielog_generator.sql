-- The server's own calls to the learning platforms log their rows with
-- numbers of a generator of their own, past the rows already logged.
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) SELECT 'GEN_COMMUNICATIONLOG', COALESCE(MAX(CL_ID), 0) FROM COMMUNICATIONLOG;
