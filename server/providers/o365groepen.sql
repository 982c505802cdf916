-- The Office 365 groups of a tenant with their object in the tenant, and
-- the staff members of a tenant with a created account, for adding staff
-- members to groups (job 464).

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
