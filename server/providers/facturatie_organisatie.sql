-- How the school invoices: the invoicing dossier, its part accounts, the
-- main groups, staff groups and target groups with their members, the
-- rubrics and articles the article assignment reads, and the job rows of
-- the three assignments (201 articles, 204 staff, 210 class groups).

-- The one invoicing dossier, to keep (never added nor deleted: the
-- server's rule, Facturatieregels.h).
-- provider: DSPADossier
-- table: FACTDOSSIER   key: DS_ID   rights: TfDossierSCForm
SELECT DS_ID, DS_NAME, DS_USEMAINGROUP, DS_USETARGETGROUPIG, DS_USETARGETGROUPAR, DS_PARTACC, DS_TYPENUMBERINVOICE,
       DS_CHANGEDBY, DS_CHANGEDON
FROM FACTDOSSIER
ORDER BY DS_ID

-- The dossier as the billing screens read it.
-- provider: DSPSelDossier
-- rights: *
SELECT DS_ID, DS_NAME, DS_USEMAINGROUP, DS_USETARGETGROUPIG, DS_USETARGETGROUPAR, DS_PARTACC, DS_TYPENUMBERINVOICE
FROM FACTDOSSIER
ORDER BY DS_ID

-- The part accounts of the dossier; 0 is built in and stays.
-- provider: DSPAPartAcc
-- params: DS_ID integer default -1
-- table: FACTDEELDOSSIER   key: DSA_ID   generator: GEN_FACTDEELDOSSIER   rights: TfAPartAccForm
SELECT DSA_ID, DSA_DOSSIER_FK, DSA_CODE, DSA_NAME, DSA_CHANGEDBY, DSA_CHANGEDON
FROM FACTDEELDOSSIER
WHERE DSA_DOSSIER_FK = :DS_ID
ORDER BY DSA_CODE, DSA_ID

-- One main group, with the code of the institution it is limited to.
-- provider: DSPMainGroup
-- params: MG_ID integer default -1
-- table: HOOFDGROEP   key: MG_ID   generator: GEN_HOOFDGROEP   rights: TfHoofdGroepFormSC   owner: TfHoofdGroepFormSC
-- fields: IS_CODE varchar(5) readonly
SELECT MG_ID, MG_CODE, MG_DESCRIPTION, MG_REFERENCE_FK, MG_REFERENCEDEFAULT, MG_RESERVED1, IS_CODE,
       MG_CHANGEDBY, MG_CHANGEDON
FROM HOOFDGROEP
LEFT JOIN INSTELLING ON IS_ID = MG_REFERENCE_FK
WHERE MG_ID = :MG_ID

-- The main groups, for their overview and the selection every billing
-- overview opens under.
-- provider: DSPMainGroups
-- table: HOOFDGROEP   key: MG_ID   generator: GEN_HOOFDGROEP   rights: *   owner: TfHoofdGroepFormSC
-- fields: IS_CODE varchar(5) readonly
SELECT MG_ID, MG_CODE, MG_DESCRIPTION, MG_REFERENCE_FK, MG_REFERENCEDEFAULT, MG_RESERVED1, IS_CODE,
       MG_CHANGEDBY, MG_CHANGEDON
FROM HOOFDGROEP
LEFT JOIN INSTELLING ON IS_ID = MG_REFERENCE_FK
ORDER BY MG_CODE, MG_ID

-- The institutions a main group or an assignment chooses from, the
-- unknown one (code "?") included: the screens skip it. The number, name
-- and place of the official school are for the institution overviews of
-- the invoices per person.
-- provider: DSPInstellingen
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, SC_NAAM, GM_POSTNUMMER, GM_DEELGEMEENTE, SC_GEMEENTE_FK
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
ORDER BY IS_CODE, IS_ID

-- The institutions that hold VWO classes.
-- provider: DSPInstellingenVwo
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM INSTELLING
WHERE IS_ID IN (SELECT VWK_INSTELLING_FK FROM VWOKLAS)
ORDER BY IS_CODE, IS_ID

-- The main institutions of the staff assignment.
-- provider: DSPInstellingSel
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM INSTELLING
WHERE IS_ID <> 0
ORDER BY IS_CODE, IS_ID

-- The school years the class-group assignment chooses from.
-- provider: DSPFactSchooljaren
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING
FROM SCHOOLJAAR
ORDER BY SJ_GELDIGVAN

-- The staff groups.
-- provider: DSPPersGroepen
-- table: PERSGROEP   key: PP_ID   generator: GEN_PERSGROEP   rights: ToPersGroepForm   owner: TfPersGroepForm
SELECT PP_ID, PP_CODE, PP_OMSCHRIJVING, PP_CHANGEDBY, PP_CHANGEDON
FROM PERSGROEP
ORDER BY PP_CODE, PP_ID

-- One staff group.
-- provider: DSPPersGroep
-- params: PP_ID integer default -1
-- table: PERSGROEP   key: PP_ID   generator: GEN_PERSGROEP   rights: TfPersGroepForm   owner: TfPersGroepForm
SELECT PP_ID, PP_CODE, PP_OMSCHRIJVING, PP_CHANGEDBY, PP_CHANGEDON
FROM PERSGROEP
WHERE PP_ID = :PP_ID

-- The members of a staff group.
-- provider: DSPPersGroepLeden
-- params: PP_ID integer default -1
-- table: PERSGROEPLID   key: PGL_ID   generator: GEN_PERSGROEPLID   rights: TfPersGroepLidForm
-- fields: PS_CODE varchar(10) readonly, PS_NAAM varchar(80) readonly, PS_VOORNAAM varchar(80) readonly
SELECT PGL_ID, PGL_PERSGROEP_FK, PGL_PERSONEEL_FK, PS_CODE, PS_NAAM, PS_VOORNAAM, PGL_CHANGEDBY, PGL_CHANGEDON
FROM PERSGROEPLID
LEFT JOIN PERSONEEL ON PS_ID = PGL_PERSONEEL_FK
WHERE PGL_PERSGROEP_FK = :PP_ID
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PGL_PERSONEEL_FK

-- The staff members a group's member is chosen from.
-- provider: DSPPersoneelsleden
-- rights: *
-- fields: ID_ID integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly
SELECT PS_ID AS ID_ID, PS_ID, PS_CODE, PS_NAAM AS LL_NAAM, PS_VOORNAAM AS LL_VOORNAAM, PS_STAMBOEKNUMMER,
       PS_GEBOORTEDATUM, PS_GESLACHT
FROM PERSONEEL
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The rows job 204 prepared: the staff of a main institution, ticked for
-- the members of the group.
-- provider: DSPPrsPersGroep
-- params: J_JOBID integer default 0 alias JobId JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: PS_NAAM varchar(80) readonly, PS_VOORNAAM varchar(80) readonly, PS_CODE varchar(10) readonly
SELECT J_ID, J_BOOLEAN1, J_LONGTEXT1 AS PS_NAAM, J_LONGTEXT2 AS PS_VOORNAAM, J_SHORTTEXT1 AS PS_CODE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 204
ORDER BY J_LONGTEXT3, J_LONGTEXT4, J_ID

-- The target groups of a kind in a main group (Alle "1": of every main
-- group).
-- provider: DSPTargetGroups
-- params: MG_ID integer default 0, GR_TYPE integer default 1, ALLE varchar(1) default '0'
-- table: DOELGROEP   key: GR_ID   generator: GEN_DOELGROEP   rights: *   owner: TfDoelgroepForm
-- fields: MG_CODE varchar(17) readonly, MG_DESCRIPTION varchar(50) readonly
SELECT GR_CODE, GR_DESCRIPTION, GR_ID, GR_MAINGROUP_FK, GR_TYPE, MG_CODE, MG_DESCRIPTION, GR_CHANGEDBY, GR_CHANGEDON
FROM DOELGROEP
LEFT JOIN HOOFDGROEP ON MG_ID = GR_MAINGROUP_FK
WHERE GR_TYPE = :GR_TYPE AND (:ALLE = '1' OR GR_MAINGROUP_FK = :MG_ID)
ORDER BY GR_CODE, GR_ID

-- One target group.
-- provider: DSPTargetGroup
-- params: GR_ID integer default -1
-- table: DOELGROEP   key: GR_ID   generator: GEN_DOELGROEP   rights: TfDoelgroepForm   owner: TfDoelgroepForm
SELECT GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE, GR_CHANGEDBY, GR_CHANGEDON
FROM DOELGROEP
WHERE GR_ID = :GR_ID

-- The class groups of a pupils' target group.
-- provider: DSPTargetGroupIG
-- params: GR_ID integer default -1
-- table: DOELGROEPIDEN   key: GRI_ID   generator: GEN_DOELGROEPIDEN   rights: *   owner: TfDoelgroepIGForm
-- fields: IG_CODE varchar(17) readonly, IG_DESCRIPTION varchar(80) readonly
SELECT GRI_ID, GRI_TARGETGROUP_FK, GRI_IDENGROUP_FK, KG_CODE AS IG_CODE, KG_OMSCHRIJVING AS IG_DESCRIPTION,
       GRI_CHANGEDBY, GRI_CHANGEDON
FROM DOELGROEPIDEN
LEFT JOIN KLASGROEP ON KG_ID = GRI_IDENGROUP_FK
WHERE GRI_TARGETGROUP_FK = :GR_ID
ORDER BY KG_CODE, GRI_ID

-- The staff groups of a staff target group.
-- provider: DSPTargetGroupIGPS
-- params: GR_ID integer default -1
-- table: DOELGROEPIDEN   key: GRI_ID   generator: GEN_DOELGROEPIDEN   rights: *   owner: TfDoelgroepIGForm
-- fields: IG_CODE varchar(17) readonly, IG_DESCRIPTION varchar(80) readonly
SELECT GRI_ID, GRI_TARGETGROUP_FK, GRI_IDENGROUP_FK, PP_CODE AS IG_CODE, PP_OMSCHRIJVING AS IG_DESCRIPTION,
       GRI_CHANGEDBY, GRI_CHANGEDON
FROM DOELGROEPIDEN
LEFT JOIN PERSGROEP ON PP_ID = GRI_IDENGROUP_FK
WHERE GRI_TARGETGROUP_FK = :GR_ID
ORDER BY PP_CODE, GRI_ID

-- The class groups a pupils' target group chooses from, with their class's
-- institution and school year.
-- provider: DSPSelIdenGroup
-- params: IG_TYPEIDENDETAIL varchar(1) default 'L'
-- rights: *
-- fields: IG_ID integer readonly, IG_CODE varchar(17) readonly, IG_DESCRIPTION varchar(80) readonly
SELECT KG_ID AS IG_ID, KG_CODE AS IG_CODE, KG_OMSCHRIJVING AS IG_DESCRIPTION, IS_CODE, SJ_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE :IG_TYPEIDENDETAIL = 'L'
ORDER BY KG_CODE, KG_ID

-- The staff groups a staff target group chooses from.
-- provider: DSPSelIdenGroupPS
-- rights: *
-- fields: IG_ID integer readonly, IG_CODE varchar(17) readonly, IG_DESCRIPTION varchar(80) readonly
SELECT PP_ID AS IG_ID, PP_CODE AS IG_CODE, PP_OMSCHRIJVING AS IG_DESCRIPTION
FROM PERSGROEP
ORDER BY PP_CODE, PP_ID

-- The CVO classes of a target group.
-- provider: DSPSelIdenGroupO
-- params: GR_ID integer default -1
-- rights: *
-- fields: IG_CODE varchar(17) readonly
SELECT GRI_ID, KL_CODE AS IG_CODE, KL_OMSCHRIJVING
FROM DOELGROEPIDEN
JOIN KLAS ON KL_ID = GRI_IDENGROUP_FK
WHERE GRI_TARGETGROUP_FK = :GR_ID
ORDER BY KL_CODE, GRI_ID

-- The VWO classes of a target group.
-- provider: DSPSelIdenGroupV
-- params: GR_ID integer default -1
-- rights: *
-- fields: IG_CODE varchar(17) readonly
SELECT GRI_ID, VWK_CODE AS IG_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT
FROM DOELGROEPIDEN
JOIN VWOKLAS ON VWK_ID = GRI_IDENGROUP_FK
WHERE GRI_TARGETGROUP_FK = :GR_ID
ORDER BY VWK_CODE, GRI_ID

-- The DKO classes of a target group.
-- provider: DSPSelIdenGroupD
-- params: GR_ID integer default -1
-- rights: *
-- fields: IG_CODE varchar(17) readonly
SELECT GRI_ID, KL_CODE AS IG_CODE, KL_OMSCHRIJVING
FROM DOELGROEPIDEN
JOIN KLAS ON KL_ID = GRI_IDENGROUP_FK
WHERE GRI_TARGETGROUP_FK = :GR_ID
ORDER BY KL_CODE, GRI_ID

-- The articles of an articles' target group.
-- provider: DSPTargetGroupAR
-- params: GR_ID integer default -1
-- table: DOELGROEPARTIKEL   key: GRA_ID   generator: GEN_DOELGROEPARTIKEL   rights: *   owner: TfDoelgroepARSCForm
-- fields: AR_CODE varchar(17) readonly, AR_DESCRIPTION varchar(50) readonly, AG_CODE varchar(17) readonly, AG_DESCRIPTION varchar(50) readonly
SELECT GRA_ID, GRA_TARGETGROUP_FK, GRA_ARTICLE_FK, AR_CODE, AR_DESCRIPTION, AG_CODE, AG_DESCRIPTION,
       GRA_CHANGEDBY, GRA_CHANGEDON
FROM DOELGROEPARTIKEL
LEFT JOIN ARTIKEL ON AR_ID = GRA_ARTICLE_FK
LEFT JOIN RUBRIEK ON AG_ID = AR_ARTICLEGROUP_FK
WHERE GRA_TARGETGROUP_FK = :GR_ID
ORDER BY AR_CODE, GRA_ID

-- The target groups of one article.
-- provider: DSPARTargetGroup1
-- params: AR_ID integer default -1
-- table: DOELGROEPARTIKEL   key: GRA_ID   generator: GEN_DOELGROEPARTIKEL   rights: *   owner: TfDoelgroepARSCForm
-- fields: GR_CODE varchar(17) readonly, GR_DESCRIPTION varchar(50) readonly
SELECT GRA_ID, GRA_TARGETGROUP_FK, GRA_ARTICLE_FK, GR_CODE, GR_DESCRIPTION, GRA_CHANGEDBY, GRA_CHANGEDON
FROM DOELGROEPARTIKEL
LEFT JOIN DOELGROEP ON GR_ID = GRA_TARGETGROUP_FK
WHERE GRA_ARTICLE_FK = :AR_ID
ORDER BY GR_CODE, GRA_ID

-- The rubrics of a main group.
-- provider: DSPRubrieken
-- params: MG_ID integer default 0
-- rights: *
-- fields: GROEPOMSCHRIJVING varchar(50) readonly
SELECT AG_ID, AG_CODE, AG_DESCRIPTION, AG_DESCRIPTION AS GROEPOMSCHRIJVING, AG_MAINGROUP_FK
FROM RUBRIEK
WHERE AG_MAINGROUP_FK = :MG_ID
ORDER BY AG_CODE, AG_ID

-- The articles of a main group, with their rubric.
-- provider: DSPArtikelen
-- params: MG_ID integer default 0
-- rights: *
SELECT AR_ID, AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AG_CODE, AG_DESCRIPTION, MG_CODE, MG_DESCRIPTION
FROM ARTIKEL
JOIN RUBRIEK ON AG_ID = AR_ARTICLEGROUP_FK
JOIN HOOFDGROEP ON MG_ID = AG_MAINGROUP_FK
WHERE AG_MAINGROUP_FK = :MG_ID
ORDER BY AR_CODE, AR_ID

-- The rows job 201 prepared: the articles of a rubric, ticked for those in
-- the target group.
-- provider: DSPARTargetGroup
-- params: J_JOBID integer default 0 alias JobId JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: AR_CODE varchar(17) readonly, AR_DESCRIPTION varchar(50) readonly
SELECT J_ID, J_BOOLEAN1, J_TEXT1 AS AR_CODE, J_TEXT2 AS AR_DESCRIPTION
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 201
ORDER BY J_TEXT1, J_ID

-- The rows job 210 prepared: the class groups or classes of an
-- institution and school year, ticked for those in the target group.
-- IdenGroup to IdenGroup4 name the kind listed ("L", "O", "V", "D"; "X"
-- for none).
-- provider: DSPGrpTargetGroup
-- params: J_JOBID integer default 0 alias JobId JOBID, IDENGROUP varchar(1) default 'X', IDENGROUP2 varchar(1) default 'X', IDENGROUP3 varchar(1) default 'X', IDENGROUP4 varchar(1) default 'X'
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: KL_OMSCHRIJVING varchar(80) readonly, VWK_OMSCHRIJVING varchar(150) readonly, VWK_VAN date readonly, VWK_TOT date readonly
SELECT J_ID, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_LONGTEXT2 AS KL_OMSCHRIJVING, J_EXTRALONGTEXT1 AS VWK_OMSCHRIJVING,
       J_DATE1 AS VWK_VAN, J_DATE2 AS VWK_TOT
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 210
  AND J_SHORTTEXT1 IN (:IDENGROUP, :IDENGROUP2, :IDENGROUP3, :IDENGROUP4)
ORDER BY J_TEXT1, J_ID
