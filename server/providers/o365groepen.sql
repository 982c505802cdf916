-- The Office 365 groups of a tenant with their object in the tenant, and
-- the staff members of a tenant with a created account, for adding staff
-- members to groups (job 464). Teams (kind 23) have screens of their own
-- (o365teams.sql): the group lists leave them out.

-- Every group of an entity of the tenant, with the state and Graph id of
-- its object (none while the group was never planned).
-- provider: DSPO365SelectAllTenantGroups
-- params: AAD_ID integer default -1
-- rights: TO365IndividuToevoegenForm
-- fields: OFF_ID bigint readonly, OFF_GUID varchar(36) readonly, OFF_STATUSOBJECT integer readonly
SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_GROEPTYPE, OGR_FLAGS, OGR_INSTELLING_FK,
       OGR_OFFICECOMMENTITEIT_FK, OFF_GUID, OFF_ID, COALESCE(OFF_STATUSOBJECT, 0) AS OFF_STATUSOBJECT,
       OGR_VERANDERDDOOR, OGR_VERANDERDOP
FROM OFFICEGROEP
LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID
WHERE OGR_OFFICECOMMENTITEIT_FK IN (SELECT OCE_ID FROM OFFICECOMMENTITEIT WHERE OCE_AZUREAD_FK = :AAD_ID)
  AND OGR_GROEPTYPE <> 23
ORDER BY OGR_OMSCHRIJVING, OGR_ID

-- The staff members with a created account (state 3 "Creatie ok" or 7
-- "Update mislukt") in an entity of the tenant.
-- provider: DSPO365SelectCreatedPersoneel
-- params: AAD_ID integer default -1
-- rights: TO365IndividuToevoegenForm
SELECT OFF_ID, OFF_SOURCE_FK, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, OFF_USERNAME, OFF_DOMAIN,
       OCE_AZUREAD_FK AS AAD_ID
FROM OFFICEID
JOIN PERSONEEL ON PS_ID = OFF_SOURCE_FK
JOIN OFFICECOMMENTITEIT ON OCE_ID = OFF_OFFICECOMMENTITEIT_FK
WHERE OFF_TYPE = 1 AND OFF_STATUSOBJECT IN (3, 7) AND OCE_AZUREAD_FK = :AAD_ID
ORDER BY PS_NAAM, PS_VOORNAAM, OFF_ID

-- The groups of an institution with their object in the tenant.
-- provider: DSPO365SelectOfficeGroepExtra
-- params: IS_ID integer default -1
-- rights: TO365GroepenPerInstellingForm
-- fields: OFF_ID bigint readonly, OFF_GUID varchar(36) readonly, OFF_STATUSOBJECT integer readonly
SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_GROEPTYPE, OGR_FLAGS, OGR_INSTELLING_FK,
       OGR_OFFICECOMMENTITEIT_FK, OFF_GUID, OFF_ID, COALESCE(OFF_STATUSOBJECT, 0) AS OFF_STATUSOBJECT,
       OGR_VERANDERDDOOR, OGR_VERANDERDOP
FROM OFFICEGROEP
LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID
WHERE OGR_INSTELLING_FK = :IS_ID AND OGR_GROEPTYPE <> 23
ORDER BY OGR_OMSCHRIJVING, OGR_ID

-- The groups of every entity of a tenant.
-- provider: DSPO365SelectGroepenPerTenant
-- params: AAD_ID integer default -1
-- rights: TO365GroepenPerTenantForm
-- fields: OFF_ID bigint readonly, OFF_GUID varchar(36) readonly, OFF_STATUSOBJECT integer readonly
SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_GROEPTYPE, OGR_FLAGS, OGR_INSTELLING_FK,
       OGR_OFFICECOMMENTITEIT_FK, OFF_GUID, OFF_ID, COALESCE(OFF_STATUSOBJECT, 0) AS OFF_STATUSOBJECT,
       OGR_VERANDERDDOOR, OGR_VERANDERDOP
FROM OFFICEGROEP
LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID
WHERE OGR_OFFICECOMMENTITEIT_FK IN (SELECT OCE_ID FROM OFFICECOMMENTITEIT WHERE OCE_AZUREAD_FK = :AAD_ID)
  AND OGR_GROEPTYPE <> 23
ORDER BY OGR_OMSCHRIJVING, OGR_ID

-- The school-side members of a group: a class with its school year and
-- institution, an individual with his account and name; the other kinds
-- by their id.
-- provider: DSPO365SelectGroepDetails
-- params: OGR_ID integer default -1
-- rights: *
-- fields: CODE varchar(27) readonly, OMSCHRIJVING varchar(144) readonly, SCHOOLJAAR varchar(9) readonly, IS_CODE varchar(5) readonly, OGRTYPE integer readonly, DETAILID bigint readonly
SELECT OGRD_ID, KL_CODE AS CODE, KL_OMSCHRIJVING AS OMSCHRIJVING, SJ_CODE AS SCHOOLJAAR, IS_CODE,
       OGRD_DETAILTYPE AS OGRTYPE, OGRD_SOURCE_FK AS DETAILID
FROM OFFICEGROEPDET
JOIN KLAS ON KL_ID = OGRD_SOURCE_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 0
UNION ALL
SELECT OGRD_ID, OFF_USERNAME AS CODE, COALESCE(PS_VOORNAAM || ' ' || PS_NAAM, LL_VOORNAAM || ' ' || LL_NAAM) AS OMSCHRIJVING,
       NULL AS SCHOOLJAAR, NULL AS IS_CODE, OGRD_DETAILTYPE AS OGRTYPE, OGRD_SOURCE_FK AS DETAILID
FROM OFFICEGROEPDET
JOIN OFFICEID ON OFF_ID = OGRD_SOURCE_FK
LEFT JOIN PERSONEEL ON OFF_TYPE = 1 AND PS_ID = OFF_SOURCE_FK
LEFT JOIN LEERLING ON OFF_TYPE = 0 AND LL_ID = OFF_SOURCE_FK
WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 5
UNION ALL
SELECT OGRD_ID, CAST(OGRD_SOURCE_FK AS VARCHAR(27)) AS CODE, NULL AS OMSCHRIJVING, NULL AS SCHOOLJAAR,
       NULL AS IS_CODE, OGRD_DETAILTYPE AS OGRTYPE, OGRD_SOURCE_FK AS DETAILID
FROM OFFICEGROEPDET
WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE NOT IN (0, 5)
ORDER BY 2, 1

-- What job 431 proposes for the chosen action: the group (OGRID) with its
-- description, nickname and kind; for the discrepancies the detail (its id,
-- kind and code in QUMOGROEP); for the moderators the current one. The
-- screen changes only the tick.
-- provider: DSPO365GroepBeheer
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 431 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: OGRID integer readonly, OMSCHRIJVING varchar(50) readonly, NICKNAME varchar(50) readonly, GROEPTYPE integer readonly, DETAILID integer readonly, DETAILTYPE integer readonly, QUMOGROEP varchar(50) readonly, MODERATOR varchar(255) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1 AS OGRID, J_TEXT1 AS OMSCHRIJVING,
       J_TEXT2 AS NICKNAME, J_INTEGER2 AS GROEPTYPE, J_INTEGER3 AS DETAILID, J_INTEGER4 AS DETAILTYPE,
       J_TEXT3 AS QUMOGROEP, J_MEMO AS MODERATOR
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_ID

-- The staff members who may moderate a group: a service relation in the
-- institution on the work date and a created account with a licence.
-- provider: DSPO365GetCreatedPSInstelling
-- params: IS_ID integer default -1, Werkdatum date
-- rights: TO365BeheerGroepenPerInstellingForm
-- fields: EMAIL varchar(201) readonly
SELECT PS_ID AS DV_PERSONEEL_FK,
       (SELECT MIN(DV_ID) FROM DIENSTVERBAND
         WHERE DV_PERSONEEL_FK = PS_ID AND DV_INSTELLING_FK = :IS_ID
           AND DV_VAN <= :Werkdatum AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum)) AS DV_ID,
       OFF_ID, PS_NAAM, PS_VOORNAAM, OFF_USERNAME || '@' || OFF_DOMAIN AS EMAIL, PS_GEBOORTEDATUM
FROM OFFICEID
JOIN PERSONEEL ON PS_ID = OFF_SOURCE_FK
WHERE OFF_TYPE = 1 AND OFF_STATUSOBJECT IN (3, 4, 5, 7) AND (OFF_FLAGS & 4) <> 0
  AND EXISTS (SELECT 1 FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID AND DV_INSTELLING_FK = :IS_ID
                 AND DV_VAN <= :Werkdatum AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum))
ORDER BY PS_NAAM, PS_VOORNAAM, OFF_ID

-- The parents a parents' group mails: for every class among a group's
-- details the pupils of that class with an address that has an e-mail.
-- OGR_ID one group (-1: every group), AAD_ID the distribution lists of a
-- tenant (-1: any tenant).
-- provider: DSPO365OudersPerGroep
-- params: OGR_ID integer default -1, AAD_ID integer default -1
-- rights: TO365GroepenPerInstellingForm|TO365GroepenPerTenantForm
SELECT DISTINCT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, KL_CODE, LL_ID, LL_NAAM, LL_VOORNAAM, LA_ID, LA_NAAM, LA_EMAIL
FROM OFFICEGROEP
JOIN OFFICEGROEPDET ON OGRD_OFFICEGROEP_FK = OGR_ID AND OGRD_DETAILTYPE = 0
JOIN KLAS ON KL_ID = OGRD_SOURCE_FK
JOIN KLASGROEP ON KG_KLAS_FK = KL_ID
JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN LEERLINGADRES ON LA_LEERLING_FK = LL_ID
WHERE (:OGR_ID = -1 OR OGR_ID = :OGR_ID)
  AND (:AAD_ID = -1 OR (OGR_GROEPTYPE IN (2, 6, 10, 14, 17)
       AND OGR_OFFICECOMMENTITEIT_FK IN (SELECT OCE_ID FROM OFFICECOMMENTITEIT WHERE OCE_AZUREAD_FK = :AAD_ID)))
  AND LA_EMAIL IS NOT NULL AND LA_EMAIL <> ''
ORDER BY OGR_OMSCHRIJVING, OGR_ID, KL_CODE, LL_NAAM, LL_VOORNAAM, LL_ID, LA_ID
