-- The messages a job's preparation leaves for its screen (record type
-- -1000, one line each), in the order they were written. The rows are the
-- user's own job rows.
-- provider: DSPJobMeldingen
-- params: J_JOBID integer default -1, J_JOBTYPE integer default -1
-- rights: *
SELECT J_ID, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = -1000
ORDER BY J_ID
