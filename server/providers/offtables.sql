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

-- The nationalities, for the import and the nationalities screen.
-- provider: DSPNationaliteit
-- table: NATIONALITEIT   key: NA_ID   generator: GEN_NATIONALITEIT   rights: TNationaliteitForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: NA_ID IS NOT NULL
SELECT NA_ID, NA_NISCODE, NA_OMSCHRIJVING, NA_VLUCHTELING, NA_GELDIGVAN, NA_GELDIGTOT, NA_VERANDERDDOOR,
       NA_VERANDERDOP
FROM NATIONALITEIT
ORDER BY NA_NISCODE

-- The offices, for the import and the offices screen. An official row
-- ("O") is changed only by the user with id 0 and by administrators (the
-- import writes the official rows).
-- provider: DSPAmbt
-- table: AMBT   key: AM_ID   generator: GEN_AMBT   rights: TAmbtenForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(AM_RECORDTYPE, '') <> 'O' OR :QUMO_USERID = 0 OR :QUMO_ADMIN = 1
SELECT AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING, AM_ANCIENNITEITSAMBT, AM_VERANDERDDOOR, AM_VERANDERDOP
FROM AMBT
ORDER BY AM_CODE, AM_RECORDTYPE

-- The official subjects, for the import and the subjects screen. An
-- official row ("O") is written only by administrators (the import).
-- provider: DSPOffVak
-- table: OFFICIEELVAK   key: OV_ID   generator: GEN_OFFICIEELVAK   rights: TOffVakkenForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(OV_RECORDTYPE, '') <> 'O' OR :QUMO_ADMIN = 1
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

-- The administrative groups, as the import looks them up by code and the
-- groups screen keeps them; P_CODE is the main structure's code. An
-- official row ("O") is changed only by the user with id 0 and by
-- administrators.
-- provider: DSPAdmGroep
-- table: ADMGROEP   key: AG_ID   generator: GEN_ADMGROEP   rights: TAdmGroepenForm
-- owner: TAdmGroepenForm
-- scope: COALESCE(AG_RECORDTYPE, '') <> 'O' OR :QUMO_USERID = 0 OR :QUMO_ADMIN = 1
-- fields: P_CODE varchar(20) readonly
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_VERANDERDDOOR, AG_VERANDERDOP, AG_RECORDTYPE, AG_OMSCHRIJVINGVOLLEDIG,
       AG_BEROEPENVELD, AG_GELDIGVAN, AG_GELDIGTOT, AG_TELLINGTYPES, AG_HOOFDSTRUCTUUR_FKP, AG_ONDERWIJSVORM_FKP,
       AG_GRAAD_FKP, AG_LEERJAAR_FKP, AG_LEERJAARINGRAAD_FKP, AG_MODULEGRAAD_FKP, AG_MODULELEERJAAR_FKP, AG_MODULE_FK,
       AG_STUDIERICHTING_FKP, AG_AFDELING_FKP, AG_OPLEIDINGSVORM_FKP, AG_FASE_FKP, AG_CYCLUS_FKP, AG_KWALIFICATIE_FKP,
       AG_STUDIEGEBIED_FKP, AG_SOORTLEERJAAR_FKP, AG_RUBRIEKDBSO_FKP, AG_STEMCATEGORIE_FKP, AG_FINALITEIT_FKP,
       AG_DOMEIN_FKP, AG_LEERWEG_FKP, AG_OFFOSPOPLEIDING_FK, AG_STUDIEBEWIJSCOMBGROEP_FK, AG_DUAALTRAJECT_FK,
       AG_STRUCTUURONDERDEEL_FK, AG_DKOGRAAD_FKP, AG_DKOOPTIE_FKP, AG_DKOOPTIEONDERVERDELING_FKP, AG_DKOSECTIE_FKP,
       AG_DKODOMEIN_FKP, AG_DKOLEERTRAJECT_FKP, AG_DKOSTRUCTUURONDERDEEL_FK, AG_DKOSTUDIERICHTING_FKP,
       P.P_CODE AS P_CODE
FROM ADMGROEP LEFT JOIN PARMTAB P ON P.P_ID = AG_HOOFDSTRUCTUUR_FKP
ORDER BY AG_CODE

-- provider: DSPADMGroepBasisoptie
-- table: ADMGROEPBASISOPTIE   key: AGB_ID   generator: GEN_ADMGROEPBASISOPTIE   rights: TImportOffTabellenForm
SELECT AGB_ID, AGB_ADMGROEP_FK, AGB_BASISOPTIE_FK, AGB_VERANDERDDOOR, AGB_VERANDERDOP
FROM ADMGROEPBASISOPTIE
ORDER BY AGB_ADMGROEP_FK, AGB_BASISOPTIE_FK
