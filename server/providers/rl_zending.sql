-- The RL shipment per institution: the RL documents job 66 put in the job
-- (record type 1), with the ticks and the mail and sign choices the user
-- changes; everything else comes from the RL and is read only. The rows are
-- the user's own job rows; job 66 checks the shipment screens' rights.
-- provider: DSPZendingRL
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_JOBID integer readonly, J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, J_DATE1 date readonly, J_DATE2 date readonly, RL_ID integer readonly, PS_ID integer readonly, DC_ID integer readonly, J_INTEGER4 integer readonly, J_INTEGER5 integer readonly, J_LONGTEXT1 varchar(80) readonly, J_SHORTTEXT1 varchar(10) readonly, J_TEXT3 varchar(50) readonly, J_TEXT1 varchar(50) readonly, J_TEXT2 varchar(50) readonly, J_EXTRALONGTEXT1 varchar(255) readonly, J_INTEGER8 integer readonly, HOOFDSTRUCTUUR varchar(10) readonly, RL_HANDTEKENINGVAN_FK integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_DATE1, J_DATE2, J_INTEGER1 AS RL_ID, J_INTEGER2 AS PS_ID,
       J_INTEGER3 AS DC_ID, J_INTEGER4, J_INTEGER5, J_LONGTEXT1, J_SHORTTEXT1, J_TEXT3, J_TEXT1, J_TEXT2, J_MEMO,
       J_INTEGER6, J_INTEGER7, J_EXTRALONGTEXT1, J_BOOLEAN2, J_BOOLEAN3, J_INTEGER8,
       J_SHORTTEXT2 AS HOOFDSTRUCTUUR, J_INTEGER9 AS RL_HANDTEKENINGVAN_FK, J_BOOLEAN4, J_BOOLEAN5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 66 AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_TEXT2, J_DATE2, J_ID
