-- The structure schemas of one kind (SS_TYPE 0 secondary, 1 adult
-- education) with their picture, to keep; a new schema takes the kind.
-- provider: DSPStructuurSchemas
-- params: SS_TYPE integer default 0
-- table: STRUCTUURSCHEMA   key: SS_ID   generator: GEN_STRUCTUURSCHEMA   rights: TStructuurSchemasForm
SELECT SS_ID, SS_CODE, SS_OMSCHRIJVING, SS_TYPE, SS_SOORTIMAGE, SS_SCHEMA, SS_VERANDERDDOOR, SS_VERANDERDOP
FROM STRUCTUURSCHEMA
WHERE SS_TYPE = :SS_TYPE
ORDER BY SS_CODE, SS_ID
