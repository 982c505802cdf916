-- Providers of the school's websites.

-- Every website of the school.
-- provider: DSPQumoWebsites
-- table: WEBSITE   key: WW_ID   generator: GEN_WEBSITE   rights: TWebsiteConfigForm|TWebRapInstellingsGroepenForm   owner: TWebsiteConfigForm
SELECT WW_ID, WW_DNS, WW_BASEURL, WW_TYPESITE, WW_CONFIG, WW_EXTRA, WW_VERANDERDDOOR, WW_VERANDERDOP
FROM WEBSITE
ORDER BY WW_DNS, WW_ID

-- The rows a website links to, of one kind (0: reservable campuses).
-- provider: DSPQUMOWEBSITEDETAILS
-- params: WW_ID integer default -1, Brontype integer default 0
-- table: WEBSITEDETAIL   key: WWD_ID   generator: GEN_WEBSITEDETAIL   rights: TWebsiteConfigForm   owner: TWebsiteConfigForm
SELECT WWD_ID, WWD_QUMOWEBSITE_FK, WWD_BRONTYPE, WWD_BRON_FK, WWD_FLAGS, WWD_VERANDERDDOOR, WWD_VERANDERDOP
FROM WEBSITEDETAIL
WHERE WWD_QUMOWEBSITE_FK = :WW_ID AND WWD_BRONTYPE = :Brontype
ORDER BY WWD_ID

-- The school's Office 365 tenants with their application registration and
-- the PowerShell sign-in (its password stays on the server: the PowerShell
-- export reads it through DSPO365PowerShellWachtwoord when it writes a script).
-- The client secret and the tokens stay on the server: a client reads only
-- whether a secret and a refresh token are stored, and hands a new one to
-- the server (DSPO365BewaarTenantGeheim), which seals it.
-- provider: DSPO365AzureAD
-- table: AZUREAD   key: AAD_ID   generator: GEN_AZUREAD   owner: TAzureActiveDirectoriesForm
-- rights: TAzureActiveDirectoriesForm|TO365OverzichtAzureActiveDirectoriesForm|TWebsiteConfigForm|TO365COEForm
-- fields: AAD_HEEFTSECRET integer readonly, AAD_HEEFTREFRESHTOKEN integer readonly
SELECT AAD_ID, AAD_NAAM, AAD_TENANT, AAD_CLIENTID, AAD_APPTYPE, AAD_FLAGS, AAD_LOGUNTIL,
       AAD_POWERSHELLERRORCONFIG, AAD_POWERSHELLAPPID, AAD_POWERSHELLCERTTHUMB, AAD_POWERSHELLUSER,
       AAD_POWERSHELLCREDFILE, AAD_SCOPES,
       CASE WHEN AAD_CLIENTSECRET IS NULL THEN 0 ELSE 1 END AS AAD_HEEFTSECRET,
       CASE WHEN AAD_REFRESHTOKEN IS NULL THEN 0 ELSE 1 END AS AAD_HEEFTREFRESHTOKEN,
       AAD_VERANDERDDOOR, AAD_VERANDERDOP
FROM AZUREAD
ORDER BY AAD_NAAM, AAD_TENANT, AAD_ID

-- The mail domains of one tenant, as the server fetched them from Graph.
-- provider: DSPO365SelectADDomains
-- params: AAD_ID integer default -1
-- rights: TAzureActiveDirectoriesForm|TWebsiteConfigForm|TO365COEForm|TO365OverzichtUserForm
SELECT ES_ID, ES_DOMAIN, ES_TYPE, ES_AZUREAD_FK AS AAD_ID
FROM EXTERNSYSTEEM
WHERE ES_AZUREAD_FK = :AAD_ID
ORDER BY ES_DOMAIN, ES_ID

-- The printers of a website of another platform type than the one given.
-- provider: DSPSelectWebsitePrinter
-- params: WW_ID integer default -1, TypePrinter integer default -1
-- rights: TWebsiteConfigForm
SELECT WPR_ID, WPR_NAAM, WPR_TYPEPRINTER
FROM WEBSITEPRINTER
WHERE WPR_QUMOWEBSITE_FK = :WW_ID AND WPR_TYPEPRINTER <> :TypePrinter
ORDER BY WPR_NAAM, WPR_ID
