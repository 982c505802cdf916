-- The import of deliveries from a CSV file: the rows job 402 did not make
-- (record type 1), with their 0-based row number in the file and the reason.

-- provider: DSPLevCSVNietVerwerkt
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1, J_LONGTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 402 AND J_TYPERECORD = 1
ORDER BY J_INTEGER1, J_ID
