-- What an institution offers: transfers of classes and subject packages to
-- another school year, subject packages with their subjects and modules,
-- organised subjects, subject groups, curricula, and the staffing
-- allocation and hour packages of an institution.

-- --- transfer to another school year (jobs 6 and 281) ----------------------

-- The classes and class groups of the source year that job 6 proposes.
-- provider: DSPOverdrachtKlas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4,
       J_INTEGER5, J_INTEGER6, J_INTEGER7, J_TEXT1, J_TEXT2, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 6
ORDER BY J_TEXT1, J_TEXT2

-- The subject packages of the source year that job 281 proposes.
-- provider: DSPOverdrachtVakkenPakket
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: VK_CODE varchar(10) readonly, VK_OMSCHRIJVING varchar(80) readonly, VK_NAAMOFFICIEEL varchar(80) readonly, VK_LEERJAAR_FKP integer readonly, VK_LEERJAARINGRAAD_FKP integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, J_INTEGER5, J_LONGTEXT3,
       VK_CODE, VK_OMSCHRIJVING, VK_NAAMOFFICIEEL, VK_LEERJAAR_FKP, VK_LEERJAARINGRAAD_FKP
FROM JOBDATA
LEFT JOIN VAKKENPAKKET ON VK_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 281
ORDER BY VK_CODE, J_ID

-- --- subject packages ---------------------------------------------------------

-- The packages of an institution; WERKDATUM only tells the screen's year.
-- provider: DSPVakkenpakket
-- params: IS_ID integer default -1, WERKDATUM date
-- table: VAKKENPAKKET   key: VK_ID   generator: GEN_VAKKENPAKKET   owner: TVakkenpakketForm
-- rights: TVakkenpakketForm
-- fields: SchooljaarCode varchar(10) readonly, AdmGroepCode varchar(6) readonly, AdmGroepOmschrijving varchar(120) readonly, VK_OPLID integer readonly
SELECT VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_OMSCHRIJVING, VK_NAAMOFFICIEEL, VK_ADMGROEP_FK,
       VK_ONDERWIJSVORM_FKP, VK_GRAAD_FKP, VK_LEERJAAR_FKP, VK_LEERJAARINGRAAD_FKP, VK_AFKORTING,
       VK_AFKORTINGSTAMBOEK, VK_TWTL_FKP, VK_VREEMDETAAL1_FKP, VK_VREEMDETAAL2_FKP, VK_VREEMDETAAL3_FKP,
       VK_VREEMDETAAL4_FKP, VK_VREEMDETAAL5_FKP, VK_PAKKETBIJBASISOPTIE1_FK, VK_PAKKETBIJBASISOPTIE2_FK,
       VK_PAKKETBIJBASISOPTIE3_FK, VK_SENSEDUUR_FKP, VK_VLAGGEN, VK_MAXLEERLINGEN, VK_GELDIGVAN, VK_GELDIGTOT,
       VK_VRIJPARAM1_FKP, VK_VRIJPARAM2_FKP, VK_VRIJVELD1, VK_VRIJVELD2, VK_VRIJVELD3,
       SJ_CODE AS SchooljaarCode, AG_CODE AS AdmGroepCode, AG_OMSCHRIJVING AS AdmGroepOmschrijving,
       AG_MODULE_FK AS VK_OPLID, VK_VERANDERDDOOR, VK_VERANDERDOP
FROM VAKKENPAKKET
LEFT JOIN SCHOOLJAAR ON SJ_ID = VK_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
WHERE VK_INSTELLING_FK = :IS_ID
ORDER BY VK_CODE, VK_ID

-- The subjects of a package.
-- provider: DSPVakkenPakketVakken
-- params: VK_ID integer default -1
-- table: VAKKENPAKKETVAK   key: VV_ID   generator: GEN_VAKKENPAKKETVAK   owner: TVakkenPakketVakkenForm
-- rights: TVakkenPakketVakkenForm
-- fields: VV_VAK varchar(80) readonly, VV_PARTITIE varchar(10) readonly, VV_UREN float
SELECT VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_BASISVAK, VV_UREN, VV_PARTITIE_FK,
       IV_NAAMGEBRUIKER AS VV_VAK, KR_CODE AS VV_PARTITIE, VV_VERANDERDDOOR, VV_VERANDERDOP
FROM VAKKENPAKKETVAK
LEFT JOIN INGERICHTVAK ON IV_ID = VV_INGERICHTVAK_FK
LEFT JOIN KLASPARTITIE ON KR_ID = VV_PARTITIE_FK
WHERE VV_VAKKENPAKKET_FK = :VK_ID
ORDER BY VV_BASISVAK DESC, IV_CODE, VV_ID

-- The standard modules of a package.
-- provider: DSPModulesVK
-- params: VK_ID integer default -1
-- table: VAKKENPAKKETMODULE   key: VM_ID   generator: GEN_VAKKENPAKKETMODULE   owner: TVKModulesForm
-- rights: TVKModulesForm
SELECT VM_ID, VM_VAKKENPAKKET_FK, VM_MODULE_FK, VM_BEGINDATUM, VM_EINDDATUM, VM_VERANDERDDOOR, VM_VERANDERDOP
FROM VAKKENPAKKETMODULE
WHERE VM_VAKKENPAKKET_FK = :VK_ID
ORDER BY VM_BEGINDATUM, VM_ID

-- provider: DSPSelectVKDatums
-- params: VK_ID integer default -1
-- rights: *
SELECT VK_GELDIGVAN, VK_GELDIGTOT
FROM VAKKENPAKKET
WHERE VK_ID = :VK_ID

-- The subject groups of an institution to tick for a copy into a package.
-- provider: DSPSelectMultiVakkenGroep
-- params: IS_ID integer default -1
-- rights: *
-- fields: VG_SELECTED char(1)
SELECT VG_ID, VG_CODE, VG_NAAM, '-' AS VG_SELECTED
FROM VAKKENGROEP
WHERE VG_INSTELLING_FK = :IS_ID
ORDER BY VG_CODE, VG_ID

-- provider: DSPADMGroepCluster
-- rights: *
SELECT AGB_ADMGROEP_FK, BO_ADMGRCLUSTER
FROM ADMGROEPBASISOPTIE
JOIN BASISOPTIE ON BO_ID = AGB_BASISOPTIE_FK
WHERE BO_ADMGRCLUSTER IS NOT NULL
ORDER BY AGB_ADMGROEP_FK

-- The option packages of the basic options, with the group they belong to
-- (empty: every group).
-- provider: DSPPakkettenBijBasisoptie
-- rights: *
SELECT PBO_ID, PBO_SCHOOLCODE, PBO_OMSCHRIJVING, AGB_ADMGROEP_FK
FROM PAKKETBIJBASISOPTIE
LEFT JOIN ADMGROEPBASISOPTIE ON AGB_BASISOPTIE_FK = PBO_BASISOPTIE_FK
ORDER BY PBO_OMSCHRIJVING, PBO_ID

-- provider: DSPSelectKlasPartitie
-- params: IS_ID integer default -1
-- rights: *
SELECT KR_ID, KR_CODE, KR_OMSCHRIJVING, KR_FLAGS
FROM KLASPARTITIE
WHERE KR_INSTELLING_FK = :IS_ID OR :IS_ID = -1
ORDER BY KR_CODE

-- --- organised subjects, subject groups and curricula -------------------------

-- provider: DSPIngVak
-- params: IS_ID integer default -1
-- table: INGERICHTVAK   key: IV_ID   generator: GEN_INGERICHTVAK   owner: TIngVakForm
-- rights: TIngVakForm|TDKOIngVakForm|TDKOIngVakModelForm
-- fields: OV_CODE varchar(10) readonly, OV_OMSCHRIJVING varchar(120) readonly, OV_HOOFDSTRUCTUUR varchar(10) readonly, IV_RUBRICERING varchar(10) readonly, IV_NONACTIEF boolean readonly, IV_DKOEVALUATIEMODEL_FK integer
SELECT IV_ID, IV_INSTELLING_FK, IV_CODE, IV_NAAMGEBRUIKER, IV_OFFICIEELVAK_FK, IV_FLAGS, IV_DKOEVALUATIEMODEL_FK, OV_CODE, OV_OMSCHRIJVING,
       OV_HOOFDSTRUCTUUR, RB.P_CODE AS IV_RUBRICERING, CASE WHEN IV_FLAGS % 2 = 1 THEN 1 ELSE 0 END AS IV_NONACTIEF,
       IV_VERANDERDDOOR, IV_VERANDERDOP
FROM INGERICHTVAK
LEFT JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK
LEFT JOIN PARMTAB RB ON RB.P_ID = OV_RUBRICERING_FKP
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID

-- The official subjects an institution may organise: those of its main
-- structures or of none, not those of arts education.
-- provider: DSPSelectISOffVak
-- params: IS_ID integer default -1
-- rights: *
-- fields: OV_RUBRICERING varchar(10) readonly
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING, RB.P_CODE AS OV_RUBRICERING, OV_TAALVAK, OV_HOOFDSTRUCTUUR
FROM OFFICIEELVAK
LEFT JOIN PARMTAB RB ON RB.P_ID = OV_RUBRICERING_FKP
WHERE COALESCE(OV_HOOFDSTRUCTUUR, '') <> '316' AND :IS_ID = :IS_ID
ORDER BY OV_CODE, OV_ID

-- The official subjects of arts education.
-- provider: DSPSelectDKOISOffVak
-- params: IS_ID integer default -1
-- rights: *
-- fields: OV_RUBRICERING varchar(10) readonly
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING, RB.P_CODE AS OV_RUBRICERING, OV_TAALVAK, OV_HOOFDSTRUCTUUR
FROM OFFICIEELVAK
LEFT JOIN PARMTAB RB ON RB.P_ID = OV_RUBRICERING_FKP
WHERE OV_HOOFDSTRUCTUUR = '316' AND :IS_ID = :IS_ID
ORDER BY OV_CODE, OV_ID

-- provider: DSPVakkenGroep
-- params: IS_ID integer default -1
-- table: VAKKENGROEP   key: VG_ID   generator: GEN_VAKKENGROEP   owner: TVGOverzichtForm
-- rights: TVGOverzichtForm
SELECT VG_ID, VG_INSTELLING_FK, VG_CODE, VG_NAAM, VG_VERANDERDDOOR, VG_VERANDERDOP
FROM VAKKENGROEP
WHERE VG_INSTELLING_FK = :IS_ID
ORDER BY VG_CODE, VG_ID

-- The subjects of a group, basic subjects first.
-- provider: DSPVakkenGroepVakken
-- params: VG_ID integer default -1
-- table: INGVAKVAKKENGROEP   key: GI_ID   generator: GEN_INGVAKVAKKENGROEP   owner: TIngVakkenPerVGForm
-- rights: TIngVakkenPerVGForm
-- fields: IngerichtVakCode varchar(10) readonly, IngerichtVakOmschrijving varchar(80) readonly, GI_UREN float
SELECT GI_ID, GI_VAKKENGROEP_FK, GI_INGERICHTVAK_FK, GI_BASISVAK, GI_UREN, IV_CODE AS IngerichtVakCode,
       IV_NAAMGEBRUIKER AS IngerichtVakOmschrijving, GI_VERANDERDDOOR, GI_VERANDERDOP
FROM INGVAKVAKKENGROEP
LEFT JOIN INGERICHTVAK ON IV_ID = GI_INGERICHTVAK_FK
WHERE GI_VAKKENGROEP_FK = :VG_ID
ORDER BY GI_BASISVAK DESC, IV_CODE, GI_ID

-- provider: DSPLeerplan
-- params: IS_ID integer default -1
-- table: LEERPLAN   key: LP_ID   generator: GEN_LEERPLAN   owner: TleerplanForm
-- rights: TleerplanForm
-- fields: IS_ID integer readonly
SELECT LP_ID, LP_INSTELLING_FK, LP_CODE, LP_OMSCHRIJVING, LP_INSTELLING_FK AS IS_ID, LP_VERANDERDDOOR, LP_VERANDERDOP
FROM LEERPLAN
WHERE LP_INSTELLING_FK = :IS_ID
ORDER BY LP_CODE, LP_ID

-- provider: DSPSelectLeerplan
-- params: IS_ID integer default -1
-- rights: *
SELECT LP_ID, LP_CODE, LP_OMSCHRIJVING
FROM LEERPLAN
WHERE LP_INSTELLING_FK = :IS_ID
ORDER BY LP_CODE, LP_ID

-- The curricula of an organised subject.
-- provider: DSPOverzichtIVLeerplan
-- params: iv_id integer default -1
-- table: INGVAKLEERPLAN   key: IP_ID   generator: GEN_INGVAKLEERPLAN   owner: TLeerplanPerIVForm
-- rights: TLeerplanPerIVForm
-- fields: IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, LP_CODE varchar(10) readonly, LP_OMSCHRIJVING varchar(80) readonly
SELECT IP_ID, IP_INGERICHTVAK_FK, IP_LEERPLAN_FK, IV_CODE, IV_NAAMGEBRUIKER, LP_CODE, LP_OMSCHRIJVING,
       IP_1G1A, IP_1G1B, IP_1G2, IP_1GBLV, IP_2G1ASO, IP_2G1TSO, IP_2G1KSO, IP_2G1BSO, IP_2G2ASO, IP_2G2TSO,
       IP_2G2KSO, IP_2G2BSO, IP_2G3BSO, IP_3G1ASO, IP_3G1TSO, IP_3G1KSO, IP_3G1BSO, IP_3G2ASO, IP_3G2TSO,
       IP_3G2KSO, IP_3G2BSO, IP_3G3ASOV, IP_3G3TSOV, IP_3G3KSOV, IP_3G3BSOV, IP_3G3BSOS, IP_3G3KSOS,
       IP_4G1BSO, IP_4G2BSO, IP_4G3BSO, IP_VERANDERDDOOR, IP_VERANDERDOP
FROM INGVAKLEERPLAN
JOIN INGERICHTVAK ON IV_ID = IP_INGERICHTVAK_FK
JOIN LEERPLAN ON LP_ID = IP_LEERPLAN_FK
WHERE IP_INGERICHTVAK_FK = :iv_id
ORDER BY LP_CODE, IP_ID

-- The organised subjects of a curriculum.
-- provider: DSPOverzichtLPVakken
-- params: is_id integer default -1, lp_id integer default -1
-- table: INGVAKLEERPLAN   key: IP_ID   generator: GEN_INGVAKLEERPLAN   owner: TLeerplanPerIVForm
-- rights: TIVPerLeerplanForm
-- fields: IV_CODE varchar(10), IV_NAAMGEBRUIKER varchar(80), LP_CODE varchar(10) readonly, LP_OMSCHRIJVING varchar(80) readonly
SELECT IP_ID, IP_INGERICHTVAK_FK, IP_LEERPLAN_FK, IV_CODE, IV_NAAMGEBRUIKER, LP_CODE, LP_OMSCHRIJVING,
       IP_1G1A, IP_1G1B, IP_1G2, IP_1GBLV, IP_2G1ASO, IP_2G1TSO, IP_2G1KSO, IP_2G1BSO, IP_2G2ASO, IP_2G2TSO,
       IP_2G2KSO, IP_2G2BSO, IP_2G3BSO, IP_3G1ASO, IP_3G1TSO, IP_3G1KSO, IP_3G1BSO, IP_3G2ASO, IP_3G2TSO,
       IP_3G2KSO, IP_3G2BSO, IP_3G3ASOV, IP_3G3TSOV, IP_3G3KSOV, IP_3G3BSOV, IP_3G3BSOS, IP_3G3KSOS,
       IP_4G1BSO, IP_4G2BSO, IP_4G3BSO, IP_VERANDERDDOOR, IP_VERANDERDOP
FROM INGVAKLEERPLAN
JOIN INGERICHTVAK ON IV_ID = IP_INGERICHTVAK_FK
JOIN LEERPLAN ON LP_ID = IP_LEERPLAN_FK
WHERE IP_LEERPLAN_FK = :lp_id AND (LP_INSTELLING_FK = :is_id OR :is_id = -1)
ORDER BY IV_CODE, IP_ID

-- --- staffing allocation and hour packages ------------------------------------

-- provider: DSPInstellingUrenPakket
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: INSTELLINGURENPAKKET   key: IT_ID   generator: GEN_INSTELLINGURENPAKKET   owner: TOmkaderingBasisOnderwijsForm
-- rights: *
-- fields: IT_UREN float, IT_EXTRA float
SELECT IT_ID, IT_INSTELLING_FK, IT_SCHOOLJAAR_FK, IT_SOORTUUR_FKP, IT_NAARSOORTUUR_FKP, IT_UREN, IT_EXTRA,
       IT_FLAGS, IT_VANSCHOOL_FK, IT_NAARSCHOOL_FK, IT_VERANDERDDOOR, IT_VERANDERDOP
FROM INSTELLINGURENPAKKET
WHERE IT_INSTELLING_FK = :IS_ID AND IT_SCHOOLJAAR_FK = :SJ_ID
ORDER BY IT_ID
