-- Rows of server jobs. Screens spell the job parameters in several ways
-- (JobID, J_JOBID, jobid; JobType, J_JOBTYPE; J_TypeRecord, TYPERECORD,
-- RecordType); every spelling reaches the same parameter. A parameter left
-- empty does not filter, except the job id, which always does.

-- provider: DSPJobData
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer alias JOBTYPE, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT *
FROM JOBDATA
WHERE J_JOBID = :J_JOBID
  AND (:J_JOBTYPE IS NULL OR J_JOBTYPE = :J_JOBTYPE)
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_ID

-- Bulk input of a job: the screen appends rows and applies them.
-- provider: DSPInsertJobdata
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer alias JOBTYPE, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT *
FROM JOBDATA
WHERE J_JOBID = :J_JOBID
  AND (:J_JOBTYPE IS NULL OR J_JOBTYPE = :J_JOBTYPE)
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_ID

-- The class selection list of job 14; only the tick is changed by screens.
-- provider: DSPKlasSelector
-- params: J_JOBID integer default -1 alias JOBID, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER1, J_INTEGER2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 14
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_SHORTTEXT1

-- Job ids, for every user; the server lets each user reach only the rows
-- of his own jobs.
-- generator: GEN_JOBID
-- rights: *
