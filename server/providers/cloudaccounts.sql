-- The Office 365 configuration screens: the licences of a tenant with their
-- service plans, the communication entities of a tenant, and the
-- institutions with the entities of their pupils and their staff.

-- The licences a tenant subscribed to (fetched by server job 418).
-- provider: DSPO365SelectSUBSCRIBEDSKU
-- params: AAD_ID integer default -1
-- rights: TAzureActiveDirectoriesForm
SELECT SKU_ID, SKU_AID, SKU_SKUID, SKU_AZUREAD_FK, SKU_PARTNUMBER, SKU_APPLIESTO, SKU_CAPABILITYSTATUS,
       SKU_PREPAIDUNITSENABLED, SKU_PREPAIDUNITSSUSPENDED, SKU_PREPAIDUNITSWARNING, SKU_CONSUMEDUNITS
FROM SUBSCRIBEDSKU
WHERE SKU_AZUREAD_FK = :AAD_ID
ORDER BY SKU_PARTNUMBER, SKU_ID

-- The service plans of one licence.
-- provider: DSPO365SelectServicePlan
-- params: SKU_ID integer default -1
-- rights: TAzureActiveDirectoriesForm|TO365LicentieProfielenForm
SELECT OFSP_ID, OFSP_APPLIESTO, OFSP_PROVISIONINGSTATUS, OFSP_SERVICEPLANID, OFSP_SERVICEPLANNAME
FROM OFFICESERVICEPLAN
WHERE OFSP_SUBSCRIBEDSKU_FK = :SKU_ID
ORDER BY OFSP_SERVICEPLANNAME, OFSP_ID

-- The communication entities of a tenant.
-- provider: DSPO365COEOverzicht
-- params: AAD_ID integer default -1
-- table: OFFICECOMMENTITEIT   key: OCE_ID   generator: GEN_OFFICECOMMENTITEIT   rights: TO365COEForm
SELECT OCE_ID, OCE_CODE, OCE_NAAM, OCE_TYPE, OCE_EXTERNSYSTEEM_FK, OCE_OPBOUWGEBRUIKERSNAAM, OCE_OPBOUWWEERGAVENAAM,
       OCE_SCHEIDINGGROEPEN, OCE_OPBOUWGROEPSNAAM, OCE_ISGROEPVAKANTIESYNCDATE, OCE_FLAGS, OCE_FLAGSBIS,
       OCE_AZUREAD_FK, OCE_VERANDERDDOOR, OCE_VERANDERDOP
FROM OFFICECOMMENTITEIT
WHERE OCE_AZUREAD_FK = :AAD_ID
ORDER BY OCE_NAAM, OCE_ID

-- One communication entity (its type decides which institutions it takes).
-- provider: DSPO365SelectOCEFiche
-- params: OCE_ID integer default -1
-- rights: TO365COEInstellingenForm|TO365COEForm|TO365LLUserBeheerForm
SELECT OCE_ID, OCE_CODE, OCE_NAAM, OCE_TYPE, OCE_AZUREAD_FK, OCE_FLAGSBIS
FROM OFFICECOMMENTITEIT
WHERE OCE_ID = :OCE_ID

-- Every institution with the entities of its pupils and its staff; the
-- linking screen writes only the two entity fields.
-- provider: DSPO365OCEInstellingen
-- table: INSTELLING   key: IS_ID   rights: TO365COEInstellingenForm
-- scope: IS_ID > 0
-- fields: IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, IS_OFFICECODE varchar(5) readonly
SELECT IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, IS_OFFICECOMMENTITEITLL_FK, IS_OFFICECOMMENTITEITPS_FK,
       IS_OFFICECODE, IS_VERANDERDDOOR, IS_VERANDERDOP
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_ID > 0
ORDER BY IS_CODE, IS_ID

-- The institutions with an entity, with the entity's tenant and its
-- application type (OCE_ID limits them to one entity; -1: all).
-- provider: DSPO365SelectISMetOCE
-- params: OCE_ID integer default -1
-- rights: TO365InstellingenEntiteitenForm|TO365InstellingenLLEntiteitenForm|TO365InstellingenPSEntiteitenForm|TO365LLUserBeheerForm|TO365PSUserBeheerForm|TO365StandaardGroepsDefinitiesForm|TO365BeheerGroepenPerInstellingForm
-- fields: AAD_ID integer readonly, AAD_APPTYPE integer readonly
SELECT IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, IS_OFFICECOMMENTITEITLL_FK, IS_OFFICECOMMENTITEITPS_FK,
       IS_OFFICECODE, IS_VERANDERDDOOR, IS_VERANDERDOP, AAD_ID, AAD_APPTYPE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN OFFICECOMMENTITEIT ON OCE_ID = COALESCE(IS_OFFICECOMMENTITEITLL_FK, IS_OFFICECOMMENTITEITPS_FK)
LEFT JOIN AZUREAD ON AAD_ID = OCE_AZUREAD_FK
WHERE (IS_OFFICECOMMENTITEITLL_FK IS NOT NULL OR IS_OFFICECOMMENTITEITPS_FK IS NOT NULL)
  AND (:OCE_ID = -1 OR IS_OFFICECOMMENTITEITLL_FK = :OCE_ID OR IS_OFFICECOMMENTITEITPS_FK = :OCE_ID)
ORDER BY IS_CODE, IS_ID

-- The institutions with their alternative code for group names; the
-- screen writes only that code.
-- provider: DSPO365Instellingen
-- table: INSTELLING   key: IS_ID   rights: TO365InstellingCodesForm
-- scope: IS_ID > 0
-- fields: IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, IS_OFFICECOMMENTITEITLL_FK integer readonly, IS_OFFICECOMMENTITEITPS_FK integer readonly
SELECT IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, IS_OFFICECOMMENTITEITLL_FK, IS_OFFICECOMMENTITEITPS_FK,
       IS_OFFICECODE, IS_VERANDERDDOOR, IS_VERANDERDOP
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_ID > 0
ORDER BY IS_CODE, IS_ID

-- The licences the tenant of a communication entity subscribed to.
-- provider: DSPO365SelectSKUFromOCE
-- params: OCE_ID integer default -1
-- rights: TO365LicentieProfielenForm
SELECT SKU_ID, SKU_PARTNUMBER, SKU_CONSUMEDUNITS, SKU_PREPAIDUNITSENABLED
FROM SUBSCRIBEDSKU
JOIN OFFICECOMMENTITEIT ON OCE_AZUREAD_FK = SKU_AZUREAD_FK
WHERE OCE_ID = :OCE_ID
ORDER BY SKU_PARTNUMBER, SKU_ID

-- The licences of a licence profile.
-- provider: DSPO365LicProfDet
-- params: OLP_ID integer default -1
-- table: OFFICELICPROFDET   key: OPD_ID   generator: GEN_OFFICELICPROFDET   rights: TO365LicentieProfielenForm
SELECT OPD_ID, OPD_OFFICELICPROF_FK, OPD_OFFICESUBSCRIBEDSKU_FK, OPD_VERANDERDDOOR, OPD_VERANDERDOP
FROM OFFICELICPROFDET
WHERE OPD_OFFICELICPROF_FK = :OLP_ID
ORDER BY OPD_ID

-- The service plans a licence of a profile keeps switched off.
-- provider: DSPO365DisabledPlan
-- params: OPD_ID integer default -1
-- table: OFFICELICPROFPLAN   key: OLPD_ID   generator: GEN_OFFICELICPROFPLAN   rights: TO365LicentieProfielenForm
SELECT OLPD_ID, OLPD_OFFICELICPROFDET_FK, OLPD_OFFICESERVICEPLAN_FK, OLPD_VERANDERDDOOR, OLPD_VERANDERDOP
FROM OFFICELICPROFPLAN
WHERE OLPD_OFFICELICPROFDET_FK = :OPD_ID
ORDER BY OLPD_ID
