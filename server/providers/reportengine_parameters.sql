-- The code rows report scripts look up by id, one row or one type at a
-- time (the look-up caches of the report core). Read-only: no table.

-- One code row by its id.
-- provider: DSPReportParameter
-- rights: *
-- params: P_ID integer default -1
SELECT P_CODE, P_OMSCHRIJVING, P_EXTRA
FROM PARMTAB
WHERE P_ID = :P_ID

-- Every code row of one type.
-- provider: DSPReportParameterType
-- rights: *
-- params: P_TYPE varchar(20)
SELECT P_ID, P_CODE, P_OMSCHRIJVING, P_EXTRA
FROM PARMTAB
WHERE P_TYPE = :P_TYPE
