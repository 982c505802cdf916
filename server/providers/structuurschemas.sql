-- The structure schemas in which an element occurs (DataType 1: a module).
-- provider: DSPSelectSSVoorElement
-- params: Data integer default -1, DataType integer default 1
-- rights: TLeerlingStructuurschemaForm|TVWOCursistStructuurSchemaForm
SELECT SS_ID, SS_CODE, SS_OMSCHRIJVING
FROM STRUCTUURSCHEMA
WHERE EXISTS (SELECT 1 FROM STRUCTUURSCHEMAITEM
               WHERE SSI_STRUCTUURSCHEMA_FK = SS_ID AND SSI_TYPE = :DataType AND SSI_DATA_FK = :Data)
ORDER BY SS_CODE, SS_ID

-- One structure schema with its picture (read by the pupils' schema view
-- and by the screens that place the frames).
-- provider: DSPGetStructuurSchema
-- params: SS_ID integer default -1
-- rights: *
SELECT SS_ID, SS_CODE, SS_OMSCHRIJVING, SS_SCHEMA, SS_SOORTIMAGE
FROM STRUCTUURSCHEMA
WHERE SS_ID = :SS_ID

-- The frames of a structure schema (position and size in points), kept by
-- the schema screens; a new frame takes the schema of SS_ID.
-- provider: DSPStructuurSchemaElement
-- params: SS_ID integer default -1
-- table: STRUCTUURSCHEMAITEM   key: SSI_ID   generator: GEN_STRUCTUURSCHEMAITEM   rights: *   owner: TStructuurSchemasForm
SELECT SSI_ID, SSI_STRUCTUURSCHEMA_FK, SSI_DATA_FK, SSI_TYPE, SSI_X, SSI_Y, SSI_BREEDTE, SSI_HOOGTE,
       SSI_VERANDERDDOOR, SSI_VERANDERDOP
FROM STRUCTUURSCHEMAITEM
WHERE SSI_STRUCTUURSCHEMA_FK = :SS_ID
ORDER BY SSI_ID
