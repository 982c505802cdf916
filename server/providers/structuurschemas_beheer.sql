-- The structure schemas of one kind (SS_TYPE 0 secondary, 1 adult
-- education) with their picture, to keep; a new schema takes the kind.
-- provider: DSPStructuurSchemas
-- params: SS_TYPE integer default 0
-- table: STRUCTUURSCHEMA   key: SS_ID   generator: GEN_STRUCTUURSCHEMA   rights: TStructuurSchemasForm
SELECT SS_ID, SS_CODE, SS_OMSCHRIJVING, SS_TYPE, SS_SOORTIMAGE, SS_SCHEMA, SS_VERANDERDDOOR, SS_VERANDERDOP
FROM STRUCTUURSCHEMA
WHERE SS_TYPE = :SS_TYPE
ORDER BY SS_CODE, SS_ID

-- The modules of the trainings placed on an adult-education schema, as
-- job 386 listed them (JOBID -1: none).
-- provider: DSPGetModulesOpleiding
-- params: JOBID integer default -1 alias J_JOBID
-- rights: TStructuurSchemasForm
SELECT J_INTEGER1 AS VO_ID, J_TEXT1 AS VO_CODE, J_EXTRALONGTEXT1 AS VO_OMSCHRIJVING, J_INTEGER2 AS VO_OPLEIDING
FROM JOBDATA
WHERE J_JOBTYPE = 386 AND J_JOBID = :JOBID AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_ID
