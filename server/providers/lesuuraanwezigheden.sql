-- The classes job 310 prepared from the attendance per lesson hour; only
-- the tick is changed by the screen.
-- provider: DSPAan2AfwezigKlassen
-- params: JOBID integer default -1 alias J_JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_TEXT1, J_INTEGER2, J_TEXT2,
       J_EXTRALONGTEXT1, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :JOBID AND J_JOBTYPE = 310 AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_ID

