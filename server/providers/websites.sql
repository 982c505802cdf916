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

-- The school's Office 365 tenants.
-- provider: DSPO365AzureAD
-- rights: TWebsiteConfigForm
SELECT AAD_ID, AAD_TENANT
FROM AZUREAD
ORDER BY AAD_TENANT, AAD_ID

-- The mail domains of one tenant.
-- provider: DSPO365SelectADDomains
-- params: AAD_ID integer default -1
-- rights: TWebsiteConfigForm
SELECT ADD_ID, ADD_DOMEIN AS ES_DOMAIN
FROM AZUREADDOMEIN
WHERE ADD_AZUREAD_FK = :AAD_ID
ORDER BY ADD_DOMEIN

-- The printers of a website of another platform type than the one given.
-- provider: DSPSelectWebsitePrinter
-- params: WW_ID integer default -1, TypePrinter integer default -1
-- rights: TWebsiteConfigForm
SELECT WPR_ID, WPR_NAAM, WPR_TYPEPRINTER
FROM WEBSITEPRINTER
WHERE WPR_QUMOWEBSITE_FK = :WW_ID AND WPR_TYPEPRINTER <> :TypePrinter
ORDER BY WPR_NAAM, WPR_ID
