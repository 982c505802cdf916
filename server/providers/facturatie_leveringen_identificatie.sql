-- Deliveries per identification: the delivery lines of one identification
-- in one account period as job 211 loads them into its rows (job type 0,
-- record type 1), edited by the screen and written back by the same job.

-- The delivery lines of a run, with the line and document they came from
-- and whether they were invoiced or lie in a closed period.
-- provider: DSPJBIdenLev
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: TYPE varchar(10) column J_SHORTTEXT1, CDD_ARTICLE_FK integer column J_INTEGER4, ARTIKELCODE varchar(17) column J_TEXT3, ARTIKELNAAM varchar(50) column J_TEXT4
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_SHORTTEXT1 AS TYPE, J_TEXT3 AS ARTIKELCODE, J_CURRENCY4, J_CURRENCY2,
       J_CURRENCY3, J_CURRENCY1, J_TEXT4 AS ARTIKELNAAM, J_LONGTEXT1, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_INTEGER6, J_INTEGER4 AS CDD_ARTICLE_FK, J_DATE1, J_INTEGER5, J_INTEGER17, J_BOOLEAN3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 0 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_DATE1, J_ID
