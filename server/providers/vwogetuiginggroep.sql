-- The rows of job 334 "VWO Getuigschriften in groep": per participant a
-- certificate the award may give or gave before. The screen ticks
-- J_BOOLEAN1; the job creates the ticked certificates. Job rows are
-- written by the user who holds the job; the job checks the screen's right.
-- provider: DSPVWOGetuigInGroep
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3, J_BOOLEAN4, J_BOOLEAN5,
       J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_LONGTEXT2, J_SHORTTEXT2, J_DATE2,
       J_SHORTTEXT1, J_LONGTEXT1, J_DATE1, J_FLOAT1, J_FLOAT2, J_TEXT4, J_TEXT1, J_TEXT2, J_EXTRALONGTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 334
ORDER BY J_LONGTEXT2, J_INTEGER1, J_LONGTEXT1, J_ID
