-- The Office 365 user management of pupils and staff (job 424) and the
-- standard group definitions (job 423): the rows the jobs prepared, with
-- the tick the screens change, and the entities of an institution.

-- The pupils job 424 prepared (record type 0): their career, enrolment and
-- account; J_BOOLEAN2 "+" marks a pupil with an enrolment in the future
-- within the entity. The screen changes only the tick.
-- provider: DSPO365LLUserBeheer
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 424 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, KL_CODE varchar(10) readonly, LB_VAN date readonly, LB_TOT date readonly, GRAAD varchar(10) readonly, LEERJAAR varchar(10) readonly, IU_STAMBOEKNUMMER varchar(10) readonly, IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly, AG_CODE varchar(10) readonly, AG_OMSCHRIJVING varchar(50) readonly, OFF_USERNAME varchar(50) readonly, OFF_DOMAIN varchar(150) readonly, LL_USER_FK integer readonly, OFF_FLAGS integer readonly, OFF_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1 AS LL_ID, J_TEXT1 AS LL_NAAM,
       J_TEXT2 AS LL_VOORNAAM, J_SHORTTEXT1 AS KL_CODE, J_DATE1 AS LB_VAN, J_DATE2 AS LB_TOT, J_SHORTTEXT2 AS GRAAD,
       J_SHORTTEXT3 AS LEERJAAR, J_SHORTTEXT4 AS IU_STAMBOEKNUMMER, J_DATE3 AS IU_DATUMINSCHRIJVING,
       J_DATE4 AS IU_DATUMUITSCHRIJVING, J_SHORTTEXT5 AS AG_CODE, J_TEXT3 AS AG_OMSCHRIJVING,
       J_TEXT4 AS OFF_USERNAME, J_EXTRALONGTEXT1 AS OFF_DOMAIN, J_INTEGER2 AS LL_USER_FK, J_INTEGER3 AS OFF_FLAGS,
       J_INTEGER4 AS OFF_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- The staff members job 424 prepared (record type 1): their service
-- relation and account; J_BOOLEAN2 "+" marks a service relation in the
-- future within the entity. The screen changes only the tick.
-- provider: DSPO365PSUserBeheer
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 424 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: PS_ID integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, DV_VAN date readonly, DV_TOT date readonly, OFF_USERNAME varchar(50) readonly, OFF_DOMAIN varchar(150) readonly, PS_USER_FK integer readonly, OFF_FLAGS integer readonly, OFF_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1 AS PS_ID, J_TEXT1 AS PS_NAAM,
       J_TEXT2 AS PS_VOORNAAM, J_SHORTTEXT4 AS PS_STAMBOEKNUMMER, J_DATE1 AS DV_VAN, J_DATE2 AS DV_TOT,
       J_TEXT4 AS OFF_USERNAME, J_EXTRALONGTEXT1 AS OFF_DOMAIN, J_INTEGER2 AS PS_USER_FK, J_INTEGER3 AS OFF_FLAGS,
       J_INTEGER4 AS OFF_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- The communication entities of an institution's pupils and staff, with
-- their domain.
-- provider: DSPO365SelectOCEFromIS
-- params: IS_ID integer default -1
-- rights: TO365StandaardGroepsDefinitiesForm|TO365BeheerGroepenPerInstellingForm
-- fields: ES_DOMAIN varchar(150) readonly
SELECT OCE_ID, OCE_CODE, OCE_NAAM, ES_DOMAIN, OCE_TYPE, OCE_FLAGS, OCE_OPBOUWGROEPSNAAM, OCE_SCHEIDINGGROEPEN
FROM OFFICECOMMENTITEIT
LEFT JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK
WHERE OCE_ID IN (SELECT IS_OFFICECOMMENTITEITLL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
   OR OCE_ID IN (SELECT IS_OFFICECOMMENTITEITPS_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
ORDER BY OCE_CODE, OCE_ID

-- What job 423 proposes: new group definitions (record type 0) or details
-- of existing ones (record type 1), with the group's name, nickname and
-- kind (J_INTEGER1); the screen changes only the tick.
-- provider: DSPO365DefGroups
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 423 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_TEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD IN (0, 1)
ORDER BY J_TYPERECORD, J_INTEGER1, J_TEXT1, J_ID

-- The pupils job 505 proposes for a domain switch: one row per registration
-- and account whose domain differs from the registration's entity; the
-- screen changes only the tick.
-- provider: DSPO365SwitchDomein
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 505 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, IS_CODE varchar(10) readonly, KL_CODE varchar(10) readonly, HUIDIGACCOUNT varchar(255) readonly, NIEUWDOMEIN varchar(255) readonly, LL_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_TEXT1 AS LL_NAAM, J_TEXT2 AS LL_VOORNAAM,
       J_SHORTTEXT1 AS IS_CODE, J_SHORTTEXT2 AS KL_CODE, J_EXTRALONGTEXT1 AS HUIDIGACCOUNT,
       J_EXTRALONGTEXT2 AS NIEUWDOMEIN, J_INTEGER2, J_INTEGER1 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- The switched pupils of job 505 with the account as the server set it.
-- provider: DSPO365SelectSwitchDomeinJobdata
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 505 alias JOBTYPE
-- rights: *
SELECT J_ID, J_TEXT1 AS LL_NAAM, J_TEXT2 AS LL_VOORNAAM, J_SHORTTEXT1 AS IS_CODE, J_SHORTTEXT2 AS KL_CODE,
       J_EXTRALONGTEXT1 AS HUIDIGACCOUNT, J_EXTRALONGTEXT2 AS NIEUWDOMEIN, J_EXTRALONGTEXT3 AS NIEUWUSERNAME,
       J_INTEGER2, J_INTEGER1 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+'
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- The mail contacts of a tenant (Office objects of kind 3).
-- provider: DSPO365SelectContacten
-- params: AAD_ID integer default -1
-- rights: TO365ContactpersonenForm
SELECT OFF_ID, OFF_USERNAME, OFF_DOMAIN, OFF_GUID, OFF_STATUSOBJECT
FROM OFFICEID
WHERE OFF_TYPE = 3 AND OFF_AZUREAD_FK = :AAD_ID
ORDER BY OFF_USERNAME, OFF_DOMAIN, OFF_ID
