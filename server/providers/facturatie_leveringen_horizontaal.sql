-- The horizontal entry of deliveries: the articles job 217 offers (record
-- type 5) and the deliveries stream job 218 prepares (record type 6, the
-- stream in base64 in J_MEMO), of which the screen changes only the tick
-- and the stream.

-- The articles of an entry with their tick.
-- provider: DSPJBArtikelen
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 5
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: AR_ID integer readonly, AR_CODE varchar(50) readonly, AR_DESCRIPTION varchar(80) readonly, J_LONGTEXT2 varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1 AS AR_ID, J_TEXT1 AS AR_CODE,
       J_LONGTEXT1 AS AR_DESCRIPTION, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 217 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_TEXT1, J_ID

-- The deliveries stream of an entry.
-- provider: DSPJBLeveringen
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 6
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_MEMO text
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 218 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_ID
