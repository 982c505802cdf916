-- The small lists of adult education around its classes and organised
-- module variants (materials, competences and end terms of a variant, open
-- classes, class contact persons and class memos) and a centre's master
-- data (lesson places, materials, absence codes). The KBI contact persons
-- are in kbiuitwisseling.sql.

-- The materials and end terms of an organised module variant (one detail
-- table, RecordType "M" or "E").
-- provider: DSPIngModuleVariantDetails
-- params: IMV_ID integer default -1, RecordType varchar(1) alias RECORDTYPE
-- table: VWOINGMODULEVARIANTDETAIL   key: IMD_ID   generator: GEN_VWOINGMODULEVARIANTDETAIL   rights: TVWOIngModuleMaterialenForm|TVWOIngModuleVarEindtermenForm   owner: TVWOIngModuleMaterialenForm
-- scope: IMD_INGMODULEVARIANT_FK = :IMV_ID AND IMD_RECORDTYPE = :RecordType AND IMD_RECORDTYPE IN ('M', 'E')
-- fields: IMD_KOSTPRIJS float
SELECT IMD_ID, IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE, IMD_OMSCHRIJVING, IMD_AANTAL, IMD_KOSTPRIJS,
       IMD_MATERIAAL_FK, IMD_MATERIAALGROEP_FKP, IMD_FLAGS, IMD_VERANDERDDOOR, IMD_VERANDERDOP
FROM VWOINGMODULEVARIANTDETAIL
WHERE IMD_INGMODULEVARIANT_FK = :IMV_ID AND IMD_RECORDTYPE = :RecordType
ORDER BY IMD_OMSCHRIJVING, IMD_ID

-- The competences of an organised module variant (RecordType "C").
-- provider: DSPVWOIngModuleVariantDetails
-- params: IMV_ID integer default -1, RecordType varchar(1) alias RECORDTYPE
-- table: VWOINGMODULEVARIANTDETAIL   key: IMD_ID   generator: GEN_VWOINGMODULEVARIANTDETAIL   rights: TVWOIngModuleCompetentiesForm
-- scope: IMD_INGMODULEVARIANT_FK = :IMV_ID AND IMD_RECORDTYPE = :RecordType AND IMD_RECORDTYPE = 'C'
-- fields: IMD_KOSTPRIJS float
SELECT IMD_ID, IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE, IMD_OMSCHRIJVING, IMD_AANTAL, IMD_KOSTPRIJS,
       IMD_MATERIAAL_FK, IMD_MATERIAALGROEP_FKP, IMD_FLAGS, IMD_VERANDERDDOOR, IMD_VERANDERDOP
FROM VWOINGMODULEVARIANTDETAIL
WHERE IMD_INGMODULEVARIANT_FK = :IMV_ID AND IMD_RECORDTYPE = :RecordType
ORDER BY IMD_OMSCHRIJVING, IMD_ID

-- The materials an institution offers, to choose the materials of an
-- organised module variant from.
-- provider: DSPSelectVWOMateriaal
-- params: IS_ID integer default -1
-- rights: *
-- fields: VWM_PRIJS float
SELECT VWM_ID, VWM_CODE, VWM_OMSCHRIJVING, VWM_PRIJS
FROM VWOMATERIAAL
WHERE VWM_INSTELLING_FK = :IS_ID
ORDER BY VWM_CODE, VWM_ID

-- The open classes of an institution that overlap the period.
-- provider: DSPVWOOPENKLAS
-- params: IS_ID integer default -1, begindatum date alias BEGINDATUM, einddatum date alias EINDDATUM
-- table: VWOOPENKLAS   key: VOK_ID   generator: GEN_VWOOPENKLAS   rights: TVWOOpenKlasForm
SELECT VOK_ID, VOK_CODE, VOK_OMSCHRIJVING, VOK_GELDIGVAN, VOK_GELDIGTOT, VOK_INSTELLING_FK, VOK_VERANDERDDOOR,
       VOK_VERANDERDOP
FROM VWOOPENKLAS
WHERE VOK_INSTELLING_FK = :IS_ID AND VOK_GELDIGVAN <= :einddatum AND VOK_GELDIGTOT >= :begindatum
ORDER BY VOK_CODE, VOK_ID

-- The classes of an open class.
-- provider: DSPSelectVWOOpenKlasKlassen
-- params: VOK_ID integer default -1
-- rights: TVWOOpenKlasForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT
FROM VWOKLAS
WHERE VWK_VWOOPENKLAS_FK = :VOK_ID
ORDER BY VWK_CODE, VWK_ID

-- The contact persons of a class.
-- provider: DSPVWOKLASCP
-- params: VWK_ID integer default -1
-- table: VWOKLASCP   key: VKC_ID   generator: GEN_VWOKLASCP   rights: TVWOKlasCPForm
-- scope: VKC_VWOKLAS_FK = :VWK_ID
SELECT VKC_ID, VKC_VWOKLAS_FK, VKC_PERSONEEL_FK, VKC_PERSOON, VKC_TYPE_FKP, VKC_VERANDERDDOOR, VKC_VERANDERDOP
FROM VWOKLASCP
WHERE VKC_VWOKLAS_FK = :VWK_ID
ORDER BY VKC_PERSOON, VKC_ID

-- The staff members with a service contract at the institution, to take a
-- class contact person from.
-- provider: DSPSelectVWOPSperISviaDV
-- params: IS_ID integer default -1, VWK_ID integer default -1
-- rights: TVWOKlasCPForm
-- fields: DV_ACTIEF char(1) readonly
SELECT PS_ID, PS_NAAM, PS_VOORNAAM,
       CASE WHEN MAX(COALESCE(DV_TOT, '9999-12-31')) >= CURRENT_DATE THEN '+' ELSE '-' END AS DV_ACTIEF
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
WHERE DV_INSTELLING_FK = :IS_ID
GROUP BY PS_ID, PS_NAAM, PS_VOORNAAM
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The memos of a class; VKM_TYPE is the code of the memo type.
-- provider: DSPVWOKlasMemo
-- params: VWK_ID integer default -1
-- table: VWOKLASMEMO   key: VKM_ID   generator: GEN_VWOKLASMEMO   rights: TVWOKlasMemoForm
-- scope: VKM_KLAS_FK = :VWK_ID
-- fields: VKM_VWOKLAS_FK integer column VKM_KLAS_FK, VKM_TYPE varchar(10) column VKM_SOORT
SELECT VKM_ID, VKM_KLAS_FK AS VKM_VWOKLAS_FK, VKM_TYPE_FKP, VKM_SOORT AS VKM_TYPE, VKM_OMSCHRIJVING, VKM_MEMO,
       VKM_VERANDERDDOOR, VKM_VERANDERDOP
FROM VWOKLASMEMO
WHERE VKM_KLAS_FK = :VWK_ID
ORDER BY VKM_SOORT, VKM_OMSCHRIJVING, VKM_ID

-- The lesson places of an institution, with the postcode and municipality.
-- provider: DSPVWOLesplaats
-- params: IS_ID integer default -1
-- table: VWOLESPLAATS   key: VLP_ID   generator: GEN_VWOLESPLAATS   rights: TVWOLesplaatsenForm
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(80) readonly
SELECT VLP_ID, VLP_INSTELLING_FK, VLP_NUMMER, VLP_OMSCHRIJVING, VLP_STRAAT, VLP_STRAATNR, VLP_STRAATBUS,
       VLP_GEMEENTE_FK, VLP_CRABCODE, VLP_VESTIGINGSPLAATS_FK, VLP_VWOOFFLESPLAATS_FK, VLP_TYPERECORD,
       VLP_VERANDERDDOOR, VLP_VERANDERDOP, GM_POSTNUMMER, GM_DEELGEMEENTE
FROM VWOLESPLAATS
LEFT JOIN GEMEENTE ON GM_ID = VLP_GEMEENTE_FK
WHERE VLP_INSTELLING_FK = :IS_ID
ORDER BY VLP_NUMMER, VLP_ID

-- The official lesson places of a Davinci location.
-- provider: DSPSelectVWOOffLesplaats
-- params: VVP_ID integer default -1
-- rights: *
SELECT VOLP_ID, VOLP_CODE, VOLP_NAAM, VOLP_STRAAT, VOLP_HUISNUMMER, VOLP_BUSNUMMER, VOLP_CRABHUISNUMMER,
       VOLP_GEMEENTE_FK, VOLP_AANVANGSDATUM, VOLP_EINDDATUM, VOLP_GEANNULEERD, VOLP_INSCHRIJFPLAATS, VOLP_TYPE_FKP
FROM VWOOFFLESPLAATS
WHERE VOLP_VWOVESTIGINGSPLAATS_FK = :VVP_ID
ORDER BY VOLP_CODE, VOLP_ID

-- The materials of an institution.
-- provider: DSPVWOMaterialen
-- params: IS_ID integer default -1
-- table: VWOMATERIAAL   key: VWM_ID   generator: GEN_VWOMATERIAAL   rights: TVWOMaterialenForm
-- fields: VWM_PRIJS float
SELECT VWM_ID, VWM_INSTELLING_FK, VWM_CODE, VWM_OMSCHRIJVING, VWM_PRIJS, VWM_WEBTEKST, VWM_FLAGS,
       VWM_ZEVENREKENING_FK, VWM_ARTICLE_FK, VWM_VERANDERDDOOR, VWM_VERANDERDOP
FROM VWOMATERIAAL
WHERE VWM_INSTELLING_FK = :IS_ID
ORDER BY VWM_CODE, VWM_ID

-- The absence codes of an institution, with the description of their
-- Davinci participation status.
-- provider: DSPVWOAfwezigheidsCodes
-- params: IS_ID integer default -1
-- table: VWOAFWEZIGHEIDSCODE   key: VAC_ID   generator: GEN_VWOAFWEZIGHEIDSCODE   rights: TVWOAfwezigheidsCodesForm
-- fields: VWA_OMSCHRIJVING varchar(255) readonly
SELECT VAC_ID, VAC_INSTELLING_FK, VAC_CODE, VAC_OMSCHRIJVING, VAC_KLEUR, VAC_FLAGS, VAC_PARTICIPATIESTATUS_FK,
       VAC_PARTICIPATIESTATUSBEV_FK, VAC_VERANDERDDOOR, VAC_VERANDERDOP, VWA_OMSCHRIJVING
FROM VWOAFWEZIGHEIDSCODE
LEFT JOIN VWOPARAMS ON VWA_ID = VAC_PARTICIPATIESTATUS_FK
WHERE VAC_INSTELLING_FK = :IS_ID
ORDER BY VAC_CODE, VAC_ID
