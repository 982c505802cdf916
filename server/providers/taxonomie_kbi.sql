-- The code rows of adult education and of the KBI register, and the KBI
-- tables, as the taxonomy import reads and writes them.

-- The code rows of one type.
-- The values of one parameter type, for the imports and the parameters
-- screen, where a value's record type decides what may change ("U" and
-- "V" all, "A" and "E" their description and dates) and only "U" values
-- go; the importing administrator writes every value.
-- provider: DSPVWOParams
-- params: Type varchar(20) default ''
-- table: VWOPARAMS   key: VWA_ID   generator: GEN_VWOPARAMS   rights: TImportOffTabellenForm|TVWOParamsForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(VWA_RECORDTYPE, '') IN ('A', 'E', 'U', 'V') OR :QUMO_ADMIN = 1
SELECT VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, VWA_RECORDTYPE, VWA_AANVANGSDATUM, VWA_EINDDATUM, VWA_EXTRA,
       VWA_VERANDERDDOOR, VWA_VERANDERDOP
FROM VWOPARAMS
WHERE VWA_TYPE = :Type
ORDER BY VWA_CODE

-- provider: DSPKBITest
-- table: KBITEST   key: KBT_ID   generator: GEN_KBITEST   rights: TImportOffTabellenForm|TVWOCursistKBIForm|TVWOHVNKBIForm|TVWOInschrijfWizardKBIForm   owner: TImportOffTabellenForm
SELECT KBT_ID, KBT_CODE, KBT_OMSCHRIJVING, KBT_TESTTYPE_FK, KBT_GELDIGVAN, KBT_GELDIGTOT, KBT_VERANDERDDOOR,
       KBT_VERANDERDOP
FROM KBITEST
ORDER BY KBT_CODE

-- provider: DSPKBITESTVERSIE
-- table: KBITESTVERSIE   key: KBV_ID   generator: GEN_KBITESTVERSIE   rights: TImportOffTabellenForm|TVWOCursistKBIForm|TVWOHVNKBIForm|TVWOInschrijfWizardKBIForm   owner: TImportOffTabellenForm
SELECT KBV_ID, KBV_CODE, KBV_OMSCHRIJVING, KBV_KBITEST_FK, KBV_GELDIGVAN, KBV_GELDIGTOT, KBV_VERANDERDDOOR,
       KBV_VERANDERDOP
FROM KBITESTVERSIE
ORDER BY KBV_CODE

-- provider: DSPKBIResultaatNiveau
-- table: KBIRESULTAATNIVEAU   key: KBN_ID   generator: GEN_KBIRESULTAATNIVEAU   rights: TImportOffTabellenForm|TVWOCursistKBIForm|TVWOHVNKBIForm|TVWOInschrijfWizardKBIForm   owner: TImportOffTabellenForm
SELECT KBN_ID, KBN_CODE, KBN_OMSCHRIJVING, KBN_KBITEST_FK, KBN_GELDIGVAN, KBN_GELDIGTOT, KBN_VERANDERDDOOR,
       KBN_VERANDERDOP
FROM KBIRESULTAATNIVEAU
ORDER BY KBN_CODE

-- provider: DSPHVNHuisloket
-- table: HVNHUISLOKET   key: HH_ID   generator: GEN_HVNHUISLOKET   rights: TImportOffTabellenForm
SELECT HH_ID, HH_HUISLOKETID, HH_HUISID, HH_STRAAT, HH_HUISNUMMER, HH_BUSNUMMER, HH_POSTCODE, HH_GEMEENTE,
       HH_VERANDERDDOOR, HH_VERANDERDOP
FROM HVNHUISLOKET
ORDER BY HH_HUISLOKETID
