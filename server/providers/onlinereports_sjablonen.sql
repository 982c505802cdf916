-- The report forms and print templates of a web-report entity, and the
-- column templates of a print template.

-- The report forms of an entity; only forms of an entity are written here.
-- provider: DSPWebRapRapportFormulieren
-- params: IG_ID integer default -1
-- table: RAPPORTFORMULIER   key: RF_ID   generator: GEN_RAPPORTFORMULIER   rights: TWebRapRapportFormulierenForm|TWebRapRapportSjablonenForm
-- scope: RF_INSTELLINGGROEP_FK IS NOT NULL
SELECT RF_ID, RF_INSTELLINGGROEP_FK, RF_CODE, RF_OMSCHRIJVING, RF_TYPE, RF_OPTIES, RF_FORMULIER, RF_BESTANDSNAAM,
       RF_KOLOMBESCHRIJVING, RF_VERANDERDDOOR, RF_VERANDERDOP
FROM RAPPORTFORMULIER
WHERE RF_INSTELLINGGROEP_FK = :IG_ID
ORDER BY RF_CODE, RF_ID

-- The print templates of an entity with the codes of their form and style sheet.
-- provider: DSPWebRapAfdrukSjabloon
-- params: IG_ID integer default -1
-- table: RAPPORTAFDRUKSJABLOON   key: RAS_ID   generator: GEN_RAPPORTAFDRUKSJABLOON   rights: TWebRapRapportSjablonenForm|TWebRapAfdrukModelForm   owner: TWebRapRapportSjablonenForm
-- fields: RF_CODE varchar(10) readonly, RSS_CODE varchar(10) readonly
SELECT RAS_ID, RAS_CODE, RAS_OMSCHRIJVING, RAS_RAPPORTFORMULIER_FK, RAS_RAPPORTSTYLESHEET_FK, RAS_FLAGS,
       RAS_INSTELLINGGROEP_FK, RAS_VERANDERDDOOR, RAS_VERANDERDOP,
       (SELECT RF_CODE FROM RAPPORTFORMULIER WHERE RF_ID = RAS_RAPPORTFORMULIER_FK) AS RF_CODE,
       (SELECT RSS_CODE FROM RAPPORTSTYLESHEET WHERE RSS_ID = RAS_RAPPORTSTYLESHEET_FK) AS RSS_CODE
FROM RAPPORTAFDRUKSJABLOON
WHERE RAS_INSTELLINGGROEP_FK = :IG_ID
ORDER BY RAS_CODE, RAS_ID

-- The column templates of a print template, in order.
-- provider: DSPWebRapRapportKolomSjabloon
-- params: RAS_ID integer default -1
-- table: RAPPORTKOLOMSJABLOON   key: RKS_ID   generator: GEN_RAPPORTKOLOMSJABLOON   rights: TWebRapRapportSjablonenForm
SELECT RKS_ID, RKS_RAPPORTAFDRUKSJABLOON_FK, RKS_VOLGORDE, RKS_TYPE, RKS_NOEMER, RKS_DEFAULTCODE,
       RKS_DEFAULTOMSCHRIJVING, RKS_PUNTTYPE, RKS_FLAGS, RKS_VERANDERDDOOR, RKS_VERANDERDOP
FROM RAPPORTKOLOMSJABLOON
WHERE RKS_RAPPORTAFDRUKSJABLOON_FK = :RAS_ID
ORDER BY RKS_VOLGORDE, RKS_ID
