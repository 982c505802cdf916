-- The pupils with absences in a period that job 18 lists for the absence
-- notes to parents; only the tick is changed by the screen. Job rows are
-- reached only by the user who runs the job.
-- provider: DSPSElectLLMetAfwInKlas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, IU_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_SHORTTEXT1, J_SHORTTEXT2, J_INTEGER2, J_TEXT1, J_TEXT2,
       J_INTEGER3, J_INTEGER4, J_DATE1, J_DATE2, J_INTEGER5 AS LL_ID, J_INTEGER6 AS IU_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 18
ORDER BY J_SHORTTEXT1, J_TEXT1, J_TEXT2
