-- The rows of one search for RL documents an institution may still have
-- to make (job 64).

-- provider: DSPSelectMogelijkeRL
-- params: J_JOBID integer default -1
-- rights: TRLVerzamelenForm
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_LONGTEXT1, J_LONGTEXT2,
       J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_DATE1, J_DATE2, J_DATE3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 64
ORDER BY J_ID
