-- The total of the amounts of a job's rows of one record type.

-- provider: DSPJBTotaal
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 4
-- rights: *
-- fields: BEDRAG currency
SELECT COALESCE(SUM(J_CURRENCY1), 0) AS BEDRAG
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = :J_TYPERECORD
