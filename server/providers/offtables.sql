-- The import of the department's official tables. Writes need the rights of
-- the official-tables screen (TImportOffTabellenForm).

-- The version of every imported table.
-- provider: DSPOffTabelImport
-- table: OFFTABELIMPORT   key: TI_ID   generator: GEN_OFFTABELIMPORT   rights: TImportOffTabellenForm
SELECT TI_ID, TI_TABEL, TI_OMSCHRIJVING, TI_LAATSTEVERSIE, TI_VERANDERDDOOR, TI_VERANDERDOP
FROM OFFTABELIMPORT
ORDER BY TI_TABEL

-- The parameters of one type (P_CODE names the type), for the import's
-- code look-ups and the official parameters it adds.
-- provider: DSPParameterOffTab
-- scope: P_RECORDTYPE = 'O'
-- params: P_CODE varchar(20)
-- table: PARMTAB   key: P_ID   generator: GEN_PARMTAB   rights: TImportOffTabellenForm
SELECT P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE, P_GELDIGVAN, P_GELDIGTOT,
       P_VERANDERDDOOR, P_VERANDERDOP
FROM PARMTAB
WHERE P_TYPE = :P_CODE
ORDER BY P_CODE

-- A parameter's new description from the department.
-- command: OffTabParamOmschrijving
-- params: P_ID integer, P_CODE varchar(20), P_OMSCHRIJVING varchar(1024)
-- rights: TImportOffTabellenForm edit
UPDATE PARMTAB SET P_OMSCHRIJVING = :P_OMSCHRIJVING, P_VERANDERDDOOR = :QUMO_USER, P_VERANDERDOP = :QUMO_NOW
WHERE P_ID = :P_ID AND P_CODE = :P_CODE

-- provider: DSPNationaliteit
-- table: NATIONALITEIT   key: NA_ID   generator: GEN_NATIONALITEIT   rights: TImportOffTabellenForm
SELECT NA_ID, NA_NISCODE, NA_OMSCHRIJVING, NA_VLUCHTELING, NA_GELDIGVAN, NA_GELDIGTOT, NA_VERANDERDDOOR,
       NA_VERANDERDOP
FROM NATIONALITEIT
ORDER BY NA_NISCODE

-- provider: DSPAmbt
-- table: AMBT   key: AM_ID   generator: GEN_AMBT   rights: TImportOffTabellenForm
SELECT AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING, AM_ANCIENNITEITSAMBT, AM_VERANDERDDOOR, AM_VERANDERDOP
FROM AMBT
ORDER BY AM_CODE, AM_RECORDTYPE

-- provider: DSPOffVak
-- table: OFFICIEELVAK   key: OV_ID   generator: GEN_OFFICIEELVAK   rights: TImportOffTabellenForm
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_RUBRICERING_FKP, OV_BEGINDATUM, OV_EINDDATUM, OV_TAALVAK,
       OV_RECORDTYPE, OV_VERANDERDDOOR, OV_VERANDERDOP
FROM OFFICIEELVAK
ORDER BY OV_CODE

-- The service interruptions: parameters of type TPDO.
-- provider: DSPImportDO
-- scope: P_TYPE = 'TPDO'
-- table: PARMTAB   key: P_ID   generator: GEN_PARMTAB   rights: TImportOffTabellenForm
SELECT P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE, P_GELDIGVAN, P_GELDIGTOT,
       P_VERANDERDDOOR, P_VERANDERDOP
FROM PARMTAB
WHERE P_TYPE = 'TPDO'
ORDER BY P_CODE

-- provider: DSPBasisoptie
-- table: BASISOPTIE   key: BO_ID   generator: GEN_BASISOPTIE   rights: TImportOffTabellenForm
SELECT BO_ID, BO_CODE, BO_OMSCHRIJVING, BO_ADMGRCLUSTER, BO_VERANDERDDOOR, BO_VERANDERDOP
FROM BASISOPTIE
ORDER BY BO_CODE

-- provider: DSPPakketBijBasisoptie
-- table: PAKKETBIJBASISOPTIE   key: PBO_ID   generator: GEN_PAKKETBIJBASISOPTIE   rights: TImportOffTabellenForm
SELECT PBO_ID, PBO_CODE, PBO_SCHOOLCODE, PBO_BASISOPTIE_FK, PBO_OMSCHRIJVING, PBO_VERANDERDDOOR, PBO_VERANDERDOP
FROM PAKKETBIJBASISOPTIE
ORDER BY PBO_CODE

-- The administrative groups, as the import looks them up by code.
-- provider: DSPAdmGroep
-- table: ADMGROEP   key: AG_ID   generator: GEN_ADMGROEP   rights: TAdmGroepenForm
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_VERANDERDDOOR, AG_VERANDERDOP
FROM ADMGROEP
ORDER BY AG_CODE

-- provider: DSPADMGroepBasisoptie
-- table: ADMGROEPBASISOPTIE   key: AGB_ID   generator: GEN_ADMGROEPBASISOPTIE   rights: TImportOffTabellenForm
SELECT AGB_ID, AGB_ADMGROEP_FK, AGB_BASISOPTIE_FK, AGB_VERANDERDDOOR, AGB_VERANDERDOP
FROM ADMGROEPBASISOPTIE
ORDER BY AGB_ADMGROEP_FK, AGB_BASISOPTIE_FK
