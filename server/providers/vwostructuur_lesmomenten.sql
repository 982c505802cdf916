-- The lesson moments of the adult-education structure: the lessons of a
-- class with their teacher, the organised module variants of a class the
-- lessons belong to, and the Davinci calls of one lesson. The lessons of one
-- organised module variant are those of DSPVWOIngModuleVarLessen.

-- The lessons of a class (VWL_FLAGS: bit 0 extra-mural, bit 1 the lesson
-- lapses, bit 2 no standard lesson, bit 3 a distance lesson, bit 4 lapses
-- for educational leave), with the name of their teacher.
-- provider: DSPVWOKlasLessen
-- params: VWK_ID integer default -1
-- table: VWOLESMOMENT   key: VWL_ID   generator: GEN_VWOLESMOMENT   rights: TVWOKlasLesmomentenForm|TVWOKlasForm
-- scope: VWL_KLAS_FK IS NOT NULL
-- fields: VWL_DATUM date, VWL_VANUUR datetime, VWL_TOTUUR datetime, VWL_LESUREN currency, PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly
SELECT VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_TRIMESTER,
       VWL_LESGEVER_FK, VWL_LOKAAL_FK, VWL_LESPLAATS_FK, VWL_FLAGS, VWL_DAVINCIID,
       VWL_VRIJVELD1, VWL_VRIJVELD2, VWL_VRIJVELD3, VWL_VRIJVELD4, VWL_VRIJVELD5,
       VWL_VERANDERDDOOR, VWL_VERANDERDOP, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM VWOLESMOMENT
LEFT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK
WHERE VWL_KLAS_FK = :VWK_ID
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_ID

-- The organised module variants of a class, as the lessons of the class
-- choose and describe them.
-- provider: DSPSelectVWOIngModuleVarPerKlas
-- params: VWK_ID integer default -1
-- rights: TVWOKlasLesmomentenForm|TVWOKlasForm|TVWOIngModuleVarLessenForm|TVWOIngModuleVariantForm
SELECT IMV_ID, IMV_AFKORTING, IMV_OMSCHRIJVING, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING, IMV_VAN, IMV_TOT,
       IMV_LESVAN, IMV_LESTOT, IMV_LESGEVER_FK, IMV_LESPLAATS_FK, IMV_LESDAGEN, IMV_FLAGS, IMV_URL,
       IMV_DAVINCIID, IMV_DAVINCIKLAAR, IMV_AFGELASTOP
FROM VWOINGMODULEVARIANT
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE IMV_VWOKLAS_FK = :VWK_ID
ORDER BY IMV_LESVAN, IMV_AFKORTING, IMV_ID

-- The Davinci calls of one lesson (department-id records of kind 1003),
-- with the sender.
-- provider: DSPDavinciLes
-- params: VWL_ID integer default -1
-- rights: TVWOKlasLesmomentenForm|TVWOKlasForm|TVWOIngModuleVarLessenForm|TVWOIngModuleVariantForm
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
JOIN VWOLESMOMENT ON VWL_ID = ID_DATA_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
WHERE ID_TYPE = 1003 AND ID_DATA_FK = :VWL_ID
ORDER BY WC_ID
