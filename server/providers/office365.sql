-- The Office 365 account screen of a pupil or staff member: the
-- communication entity of the person's institution, the person, the
-- account, the log of the Graph calls made for it with their requests and
-- answers, and the licence profiles of the entity.
--
-- Every provider needs the rights of the account screen (TOffice365UserForm);
-- the changes in the tenant go through server job 419, which checks them
-- again.

-- The pupils' communication entity of an institution, with its domain.
-- provider: DSPO365SelectOCEFromISLL
-- params: IS_ID integer default -1
-- rights: TOffice365UserForm
-- fields: ES_DOMAIN varchar(150) readonly
SELECT OCE_NAAM, OCE_OPBOUWGEBRUIKERSNAAM, OCE_OPBOUWGROEPSNAAM, OCE_OPBOUWWEERGAVENAAM, ES_DOMAIN, OCE_ID,
       OCE_FLAGS, OCE_TYPE
FROM INSTELLING
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK
LEFT JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK
WHERE IS_ID = :IS_ID

-- The staff communication entity of an institution, with its domain.
-- provider: DSPO365SelectOCEFromISPS
-- params: IS_ID integer default -1
-- rights: TOffice365UserForm
-- fields: ES_DOMAIN varchar(150) readonly
SELECT OCE_NAAM, OCE_OPBOUWGEBRUIKERSNAAM, OCE_OPBOUWGROEPSNAAM, OCE_OPBOUWWEERGAVENAAM, ES_DOMAIN, OCE_ID,
       OCE_FLAGS, OCE_TYPE
FROM INSTELLING
JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITPS_FK
LEFT JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK
WHERE IS_ID = :IS_ID

-- A pupil as the account screen shows him: names, his user and the id his
-- account is kept under.
-- provider: DSPO365SelectLLData
-- params: LL_ID integer default -1
-- rights: TOffice365UserForm
-- fields: ANAAM varchar(50) readonly, AVOORNAAM varchar(30) readonly, AUSERID integer readonly, AOFFSOURCEID integer readonly
SELECT LL_NAAM AS ANAAM, LL_VOORNAAM AS AVOORNAAM, LL_USER_FK AS AUSERID, LL_ID AS AOFFSOURCEID
FROM LEERLING
WHERE LL_ID = :LL_ID

-- A staff member as the account screen shows him.
-- provider: DSPO365SelectPSData
-- params: PS_ID integer default -1
-- rights: TOffice365UserForm
-- fields: ANAAM varchar(50) readonly, AVOORNAAM varchar(30) readonly, AUSERID integer readonly, AOFFSOURCEID integer readonly
SELECT PS_NAAM AS ANAAM, PS_VOORNAAM AS AVOORNAAM, PS_USER_FK AS AUSERID, PS_ID AS AOFFSOURCEID
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The account of a person (AType 0 a pupil, 1 a staff member) in an entity.
-- The screen writes only the alternative user name and its bit: the state
-- and the domain are the server's.
-- provider: DSPO365OfficeID
-- params: AOFFSOURCEID integer default -1, AType integer default -1, OCE_ID integer default -1
-- table: OFFICEID   key: OFF_ID   rights: TOffice365UserForm|TO365OverzichtUserForm
-- fields: OFF_ID bigint, OFF_STATUSOBJECT integer readonly, OFF_DOMAIN varchar(150) readonly, OFF_TYPE integer readonly
SELECT OFF_ID, OFF_STATUSOBJECT, OFF_DOMAIN, OFF_USERNAME, OFF_FLAGS, OFF_VERANDERDOP, OFF_VERANDERDDOOR, OFF_TYPE
FROM OFFICEID
WHERE OFF_SOURCE_FK = :AOFFSOURCEID
  AND OFF_TYPE = :AType
  AND OFF_OFFICECOMMENTITEIT_FK = :OCE_ID

-- The Graph calls made for an object from a database, newest first.
-- provider: DSPO365GetLog
-- params: CL_SOURCEID_FK bigint default -1, CL_SOURCETYPE integer default -1, CL_DATABASENAME varchar(100)
-- rights: TOffice365UserForm|TAzureActiveDirectoriesForm|TO365GroepenPerInstellingForm|TO365GroepenPerTenantForm|TO365OverzichtUserForm
SELECT CL_DATABASENAME, CL_ID, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS, CL_STATUSDESCRIPTION,
       CL_TIMESTAMP, CL_VERANDERDDOOR
FROM COMMUNICATIONLOG
WHERE CL_SOURCEID_FK = :CL_SOURCEID_FK
  AND CL_SOURCETYPE = :CL_SOURCETYPE
  AND CL_DATABASENAME = :CL_DATABASENAME
ORDER BY CL_ID DESC

-- The request and the answer of one logged call.
-- provider: DSPO365GetCommunicationLogDet
-- params: CL_ID bigint default -1
-- rights: TOffice365UserForm|TAzureActiveDirectoriesForm|TO365GroepenPerInstellingForm|TO365GroepenPerTenantForm|TO365OverzichtUserForm|TO365CommunicatieLogboekLLForm|TO365CommunicatieLogboekPSForm|TO365CommunicatieLogboekGroepenForm
SELECT CL_ID, CL_REQUEST, CL_RESPONSE
FROM COMMUNICATIONLOG
WHERE CL_ID = :CL_ID

-- The licence profiles of a communication entity; the licence profile
-- screen keeps them.
-- provider: DSPO365LicProf
-- params: OCE_ID integer default -1
-- table: OFFICELICPROF   key: OLP_ID   generator: GEN_OFFICELICPROF   owner: TO365LicentieProfielenForm
-- rights: TOffice365UserForm|TO365LicentieProfielenForm|TO365LLUserBeheerForm|TO365PSUserBeheerForm
SELECT OLP_CODE, OLP_ID, OLP_OMSCHRIJVING, OLP_OFFICECOMMENTITEIT_FK, OLP_VERANDERDDOOR, OLP_VERANDERDOP
FROM OFFICELICPROF
WHERE OLP_OFFICECOMMENTITEIT_FK = :OCE_ID
ORDER BY OLP_CODE

-- The accounts of the pupils and staff of a tenant's entities, with the
-- account as it is in the tenant (EU_, once created), the entity's domain
-- and the person's user id. The screen writes only the alternative user
-- name and its bit.
-- provider: DSPO365SelectTenantUsers
-- params: AAD_ID integer default -1
-- table: OFFICEID   key: OFF_ID   rights: TOffice365UserForm|TO365OverzichtUserForm
-- fields: OFF_ID bigint, OFF_SOURCE_FK bigint readonly, NAAM varchar(50) readonly, VOORNAAM varchar(50) readonly, EU_USERNAME varchar(50) readonly, EU_DOMAIN varchar(150) readonly, OFF_DOMAIN varchar(150) readonly, ES_ID integer readonly, ES_DOMAIN varchar(150) readonly, OFF_STATUSOBJECT integer readonly, OFF_TYPE integer readonly, OFF_OFFICECOMMENTITEIT_FK integer readonly, OCE_TYPE integer readonly, OCE_FLAGS integer readonly, USERID integer readonly
SELECT OFF_ID, COALESCE(LL_NAAM, PS_NAAM) AS NAAM, COALESCE(LL_VOORNAAM, PS_VOORNAAM) AS VOORNAAM,
       CASE WHEN OFF_STATUSOBJECT IN (3, 4, 5, 7) THEN OFF_USERNAME END AS EU_USERNAME,
       CASE WHEN OFF_STATUSOBJECT IN (3, 4, 5, 7) THEN OFF_DOMAIN END AS EU_DOMAIN,
       OFF_USERNAME, OFF_DOMAIN, ES_ID, ES_DOMAIN, OFF_STATUSOBJECT, OFF_TYPE, OFF_FLAGS, OFF_SOURCE_FK,
       OFF_OFFICECOMMENTITEIT_FK, OCE_TYPE, OCE_FLAGS, COALESCE(LL_USER_FK, PS_USER_FK) AS USERID,
       OFF_VERANDERDDOOR, OFF_VERANDERDOP
FROM OFFICEID
JOIN OFFICECOMMENTITEIT ON OCE_ID = OFF_OFFICECOMMENTITEIT_FK
LEFT JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK
LEFT JOIN LEERLING ON OFF_TYPE = 0 AND LL_ID = OFF_SOURCE_FK
LEFT JOIN PERSONEEL ON OFF_TYPE = 1 AND PS_ID = OFF_SOURCE_FK
WHERE OFF_TYPE IN (0, 1)
  AND (OCE_AZUREAD_FK = :AAD_ID OR OFF_AZUREAD_FK = :AAD_ID)
ORDER BY 2, 3, OFF_ID
