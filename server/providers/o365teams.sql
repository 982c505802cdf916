-- The Office 365 teams (groups of kind 23) per tenant and per institution,
-- the school-side groups and people a team can be built from, and the rows
-- jobs 467 and 468 prepare for creating and managing teams in bulk.

-- The teams of a tenant in a school year (-1: every year), with the year,
-- the organised subject and the team's object in the tenant.
-- provider: DSPO365TeamsPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1
-- table: OFFICEGROEP   key: OGR_ID   generator: GEN_OFFICEGROEP   rights: TO365TeamsPerTenantForm
-- scope: OGR_GROEPTYPE = 23
-- fields: SJ_CODE varchar(10) readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, OFF_GUID varchar(36) readonly, OFF_ID bigint readonly, OFF_STATUSOBJECT integer readonly
SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_FLAGS, OGR_GROEPTYPE, OGR_SCHOOLJAAR_FK, SJ_CODE, OGR_INGVAK_FK,
       IV_CODE, IV_NAAMGEBRUIKER, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_AZUREAD_FK, OGR_GELDIGVAN,
       OGR_GELDIGTOT, OFF_GUID, OFF_ID, COALESCE(OFF_STATUSOBJECT, 0) AS OFF_STATUSOBJECT, OGR_VERANDERDDOOR,
       OGR_VERANDERDOP
FROM OFFICEGROEP
LEFT JOIN SCHOOLJAAR ON SJ_ID = OGR_SCHOOLJAAR_FK
LEFT JOIN INGERICHTVAK ON IV_ID = OGR_INGVAK_FK
LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID
WHERE OGR_GROEPTYPE = 23
  AND COALESCE(OGR_AZUREAD_FK, (SELECT OCE_AZUREAD_FK FROM OFFICECOMMENTITEIT WHERE OCE_ID = OGR_OFFICECOMMENTITEIT_FK)) = :AAD_ID
  AND (:SJ_ID = -1 OR OGR_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY OGR_OMSCHRIJVING, OGR_ID

-- The teams of an institution in its tenant and a school year (-1: every
-- year); new teams are entered here.
-- provider: DSPO365TeamsPerInstelling
-- params: IS_ID integer default -1, AAD_ID integer default -1, SJ_ID integer default -1
-- table: OFFICEGROEP   key: OGR_ID   generator: GEN_OFFICEGROEP   rights: TO365TeamsPerInstellingForm
-- scope: OGR_GROEPTYPE = 23
-- fields: SJ_CODE varchar(10) readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, OFF_GUID varchar(36) readonly, OFF_ID bigint readonly, OFF_STATUSOBJECT integer readonly
SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_FLAGS, OGR_GROEPTYPE, OGR_SCHOOLJAAR_FK, SJ_CODE, OGR_INGVAK_FK,
       IV_CODE, IV_NAAMGEBRUIKER, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_AZUREAD_FK, OGR_GELDIGVAN,
       OGR_GELDIGTOT, OFF_GUID, OFF_ID, COALESCE(OFF_STATUSOBJECT, 0) AS OFF_STATUSOBJECT, OGR_VERANDERDDOOR,
       OGR_VERANDERDOP
FROM OFFICEGROEP
LEFT JOIN SCHOOLJAAR ON SJ_ID = OGR_SCHOOLJAAR_FK
LEFT JOIN INGERICHTVAK ON IV_ID = OGR_INGVAK_FK
LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID
WHERE OGR_GROEPTYPE = 23 AND OGR_INSTELLING_FK = :IS_ID
  AND COALESCE(OGR_AZUREAD_FK, (SELECT OCE_AZUREAD_FK FROM OFFICECOMMENTITEIT WHERE OCE_ID = OGR_OFFICECOMMENTITEIT_FK)) = :AAD_ID
  AND (:SJ_ID = -1 OR OGR_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY OGR_OMSCHRIJVING, OGR_ID

-- The staff members with a created account in an entity of the tenant: a
-- team member is added by the account (OFF_ID).
-- provider: DSPO365TeamsSelectPSPerAD
-- params: AAD_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
-- fields: EMAIL varchar(201) readonly
SELECT OFF_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, OFF_USERNAME || '@' || OFF_DOMAIN AS EMAIL, PS_GEBOORTEDATUM,
       PS_STAMBOEKNUMMER, PS_ROEPNAAM
FROM OFFICEID
JOIN PERSONEEL ON PS_ID = OFF_SOURCE_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = OFF_OFFICECOMMENTITEIT_FK
WHERE OFF_TYPE = 1 AND OFF_STATUSOBJECT IN (3, 4, 5, 7) AND OCE_AZUREAD_FK = :AAD_ID
ORDER BY PS_NAAM, PS_VOORNAAM, OFF_ID

-- The pupils with a created account in an entity of the tenant and a career
-- line on the work date, with their class then.
-- provider: DSPO365SelectActiveLLinTenant
-- params: AAD_ID integer default -1, Werkdatum date
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
-- fields: EMAIL varchar(201) readonly, KL_CODE varchar(10) readonly, IU_STAMBOEKNUMMER varchar(10) readonly
SELECT OFF_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_ROEPNAAM, OFF_USERNAME || '@' || OFF_DOMAIN AS EMAIL, LL_GEBOORTEDATUM,
       (SELECT MIN(KL_CODE) FROM INUIT
          JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :Werkdatum AND (LB_TOT IS NULL OR LB_TOT >= :Werkdatum)
          JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
          JOIN KLAS ON KL_ID = KG_KLAS_FK
         WHERE IU_LEERLING_FK = LL_ID) AS KL_CODE,
       (SELECT MIN(IU_STAMBOEKNUMMER) FROM INUIT
         WHERE IU_LEERLING_FK = LL_ID AND IU_DATUMINSCHRIJVING <= :Werkdatum
           AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :Werkdatum)) AS IU_STAMBOEKNUMMER
FROM OFFICEID
JOIN LEERLING ON LL_ID = OFF_SOURCE_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = OFF_OFFICECOMMENTITEIT_FK
WHERE OFF_TYPE = 0 AND OFF_STATUSOBJECT IN (3, 4, 5, 7) AND OCE_AZUREAD_FK = :AAD_ID
  AND EXISTS (SELECT 1 FROM INUIT
               JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :Werkdatum AND (LB_TOT IS NULL OR LB_TOT >= :Werkdatum)
              WHERE IU_LEERLING_FK = LL_ID)
ORDER BY LL_NAAM, LL_VOORNAAM, OFF_ID

-- The classes of a school year of the institutions whose pupils are in the
-- tenant (IS_ID -1: all of them).
-- provider: DSPO365SelectKlassenPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1, IS_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, IS_CODE, SJ_CODE
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE OCE_AZUREAD_FK = :AAD_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
ORDER BY IS_CODE, KL_CODE, KL_ID

-- The class groups of those classes.
-- provider: DSPO365SelectKlasgroepPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1, IS_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
SELECT KG_ID, KL_CODE, KG_CODE, KG_OMSCHRIJVING, IS_CODE, SJ_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE OCE_AZUREAD_FK = :AAD_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
ORDER BY IS_CODE, KL_CODE, KG_CODE, KG_ID

-- The teaching units of those classes.
-- provider: DSPO365SelectLesEenhedenPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1, IS_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
SELECT LE_ID, KL_CODE, LE_CODE, LE_OMSCHRIJVING, IS_CODE, SJ_CODE
FROM LESEENHEID
JOIN KLAS ON KL_ID = LE_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE OCE_AZUREAD_FK = :AAD_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
ORDER BY IS_CODE, KL_CODE, LE_CODE, LE_ID

-- The lesson groups of a school year of those institutions.
-- provider: DSPO365SelectLesgroepenPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1, IS_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
SELECT LG_ID, LG_OMSCHRIJVING, IS_CODE, SJ_CODE
FROM LESGROEP
JOIN INSTELLING ON IS_ID = LG_INSTELLING_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = LG_SCHOOLJAAR_FK
WHERE OCE_AZUREAD_FK = :AAD_ID AND LG_SCHOOLJAAR_FK = :SJ_ID AND (:IS_ID = -1 OR LG_INSTELLING_FK = :IS_ID)
ORDER BY IS_CODE, LG_OMSCHRIJVING, LG_ID

-- The lines of the active lesson allocations of a school year of those
-- institutions, with the teacher and the organised subject.
-- provider: DSPO365SelectLesverdDetPerTenant
-- params: AAD_ID integer default -1, SJ_ID integer default -1, IS_ID integer default -1
-- rights: TO365TeamsPerTenantForm|TO365TeamsPerInstellingForm
SELECT LTD_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, LTD_GROEPNAAM, IV_CODE, IV_NAAMGEBRUIKER, IS_CODE, SJ_CODE, IV_ID
FROM LESVERDELINGDETAIL
JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = LT_SCHOOLJAAR_FK
LEFT JOIN PERSONEEL ON PS_ID = LTD_PERSONEEL_FK
LEFT JOIN INGERICHTVAK ON IV_ID = LTD_VAK_FK
WHERE LT_ACTIEF = '+' AND OCE_AZUREAD_FK = :AAD_ID AND LT_SCHOOLJAAR_FK = :SJ_ID
  AND (:IS_ID = -1 OR LT_INSTELLING_FK = :IS_ID)
ORDER BY IS_CODE, LTD_GROEPNAAM, IV_CODE, PS_NAAM, LTD_ID

-- The teams job 467 proposes: the composed name, how many teams the group
-- has already and, for a lesson allocation, the staff member. The screen
-- changes only the tick.
-- provider: DSPO365CreateTeamsSelection
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 467 alias Jobtype
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_EXTRALONGTEXT1 varchar(255) readonly, AANTALBESTAANDE integer readonly, PERSONEELSLID varchar(255) readonly, GROEP_ID integer readonly, IV_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_EXTRALONGTEXT1, J_INTEGER2 AS AANTALBESTAANDE,
       J_EXTRALONGTEXT2 AS PERSONEELSLID, J_INTEGER1 AS GROEP_ID, J_INTEGER3 AS IV_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0
ORDER BY J_EXTRALONGTEXT1, J_ID

-- The teams job 468 proposes for the chosen action. The screen changes
-- only the tick.
-- provider: DSPO365BeheerTeams
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 468 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: OGR_ID integer readonly, OGR_OMSCHRIJVING varchar(50) readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1 AS OGR_ID, J_TEXT1 AS OGR_OMSCHRIJVING,
       J_SHORTTEXT1 AS IV_CODE, J_LONGTEXT1 AS IV_NAAMGEBRUIKER
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_ID
