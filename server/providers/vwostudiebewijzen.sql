-- The study certificates of adult education: the kinds of certificate of an
-- institution with their alternative paths of required modules, the
-- school's module groups a path takes modules from, and the certificates of
-- a participant's stay with the lists their screen looks codes up in.

-- The kinds of certificate of an institution, with the code of the main
-- structure for the grid.
-- provider: DSPVWOAttesten
-- params: IS_ID integer default -1
-- table: VWOATTEST   key: VAT_ID   generator: GEN_VWOATTEST   rights: TVWOAttestenForm
-- fields: VAT_HOOFDSTRUCTUUR varchar(20) readonly
SELECT VAT_ID, VAT_CODE, P_CODE AS VAT_HOOFDSTRUCTUUR, VAT_OPNEMENINPV, VAT_NAAMOFFICIEEL, VAT_NAAMAFDRUK,
       VAT_LESTIJDEN, VAT_STUDIEPUNTEN, VAT_INSTELLING_FK, VAT_HOOFDSTRUCTUUR_FKP, VAT_FORMULIER,
       VAT_RANGSCHIKKING_FKP, VAT_VWOOPLEIDING_FK, VAT_STUDIEBEWIJSTYPE_FKP, VAT_VWOTWEEDEOPLVARIANT_FK,
       VAT_NIETINRICHTBAREOPLVAR_FK, VAT_HBOSAMENWERKINGSCHOOL_FK, VAT_OPTIES, VAT_RECORDTYPE,
       VAT_EVALUATIERESULTAAT_FK, VAT_VERANDERDDOOR, VAT_VERANDERDOP
FROM VWOATTEST
LEFT JOIN PARMTAB ON P_ID = VAT_HOOFDSTRUCTUUR_FKP
WHERE VAT_INSTELLING_FK = :IS_ID
ORDER BY VAT_CODE, VAT_ID

-- The alternative paths of a kind of certificate.
-- provider: DSPVWOAttestPaden
-- params: VAT_ID integer default -1
-- table: VWOATTESTPAD   key: VAP_ID   generator: GEN_VWOATTESTPAD   rights: TVWOAttestPadForm
SELECT VAP_ID, VAP_VWOATTEST_FK, VAP_PAD, VAP_VAN, VAP_TOT, VAP_VERANDERDDOOR, VAP_VERANDERDOP
FROM VWOATTESTPAD
WHERE VAP_VWOATTEST_FK = :VAT_ID
ORDER BY VAP_PAD, VAP_ID

-- The required modules of every path of a kind of certificate.
-- provider: DSPVWOAttestPadDetails
-- params: VAT_ID integer default -1
-- table: VWOATTESTPADDETAIL   key: VPD_ID   generator: GEN_VWOATTESTPADDETAIL   rights: TVWOAttestModulesForm
-- fields: VOM_CODE varchar(8) readonly, VOM_OMSCHRIJVING varchar(150) readonly
SELECT VPD_ID, VPD_VWOATTESTPAD_FK, VPD_VWOMODULE_FK, VPD_VERANDERDDOOR, VPD_VERANDERDOP, VOM_CODE,
       VOM_OMSCHRIJVING
FROM VWOATTESTPADDETAIL
JOIN VWOATTESTPAD ON VAP_ID = VPD_VWOATTESTPAD_FK
LEFT JOIN VWOMODULE ON VOM_ID = VPD_VWOMODULE_FK
WHERE VAP_VWOATTEST_FK = :VAT_ID
ORDER BY VOM_CODE, VOM_OMSCHRIJVING, VPD_ID

-- The paths of a kind of certificate valid on the work date (a path without
-- dates always).
-- provider: DSPSelectVWOPaden
-- params: VAT_ID integer default -1, werkdatum date
-- rights: TVWOAttestModulesForm
SELECT VAP_ID, VAP_VWOATTEST_FK, VAP_PAD, VAP_VAN, VAP_TOT
FROM VWOATTESTPAD
WHERE VAP_VWOATTEST_FK = :VAT_ID
  AND (:werkdatum IS NULL OR ((VAP_VAN IS NULL OR VAP_VAN <= :werkdatum) AND (VAP_TOT IS NULL OR VAP_TOT >= :werkdatum)))
ORDER BY VAP_PAD, VAP_ID

-- The module groups of a school with the code of their type.
-- provider: DSPSelectVWOModuleGroep
-- params: SC_ID integer default -1
-- rights: TVWOAttestModulesForm|TVWOSchoolModuleGroepForm|TVWOSchoolModuleGroepVoorVereistenForm|TVWOModuleVoorvereistenForm|TVWOOverdrachtInstellingenForm
-- fields: P_CODE varchar(20) readonly
SELECT VMG_ID, VMG_SCHOOL_FK, VMG_CODE, VMG_OMSCHRIJVING, VMG_TYPE_FKP, P_CODE
FROM VWOMODULEGROEP
LEFT JOIN PARMTAB ON P_ID = VMG_TYPE_FKP
WHERE VMG_SCHOOL_FK = :SC_ID
ORDER BY VMG_CODE, VMG_ID

-- The modules of one module group.
-- provider: DSPSelectVWOModulesInGroep
-- params: VMG_ID integer default -1
-- rights: TVWOAttestModulesForm|TVWOSchoolModuleGroepForm
SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING
FROM VWOMODULEGROEPDETAIL
JOIN VWOMODULE ON VOM_ID = VMD_VWOMODULE_FK
WHERE VMD_VWOMODULEGROEP_FK = :VMG_ID
ORDER BY VOM_CODE, VOM_ID

-- The department-id records (kind 1011) of the certificates of one kind
-- that were reported to Davinci.
-- provider: DSPVWOGetuigschriftenPerAttest
-- params: VAT_ID integer default -1
-- rights: TVWOAttestenForm
SELECT ID_ID, ID_STATUSOBJECT, ID_DATA_FK
FROM DISCIMUSID
JOIN VWOGETUIGSCHRIFT ON VGT_ID = ID_DATA_FK
WHERE ID_TYPE = 1011 AND VGT_VWOATTEST_FK = :VAT_ID
ORDER BY ID_ID

-- The official training variants valid on a date, with the code of their
-- training and whether a centre may organise them.
-- provider: DSPSelectVWOOffOpleidingsVarianten
-- params: datum date
-- rights: TVWOAttestenForm|TVWOGetuigschriftForm|TStatVWOCursistenPerInstellingForm
-- fields: VO_CODE varchar(20) readonly
SELECT VOO_ID, VOO_CODE, VOO_OMSCHRIJVING, VOO_VWOOPLEIDING_FK, VOO_INRICHTBAAR, VOO_MOGELIJKESTUDIEBEWIJZEN,
       VOO_VAN, VOO_TOT, VO_CODE
FROM VWOOPLEIDINGSVARIANT
LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK
WHERE (:datum IS NULL OR ((VOO_VAN IS NULL OR VOO_VAN <= :datum) AND (VOO_TOT IS NULL OR VOO_TOT >= :datum)))
ORDER BY VOO_CODE, VOO_ID

-- The schools a certificate may be awarded in cooperation with.
-- provider: DSPSelectVWOHogeschool
-- rights: TVWOAttestenForm
-- fields: SC_HOOFDSTRUCTUUR varchar(20) readonly
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, P_CODE AS SC_HOOFDSTRUCTUUR
FROM SCHOOL
LEFT JOIN PARMTAB ON P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY SC_NAAM, SC_ID

-- The certificates of one stay of a participant, with the participant's
-- names for the prints.
-- provider: DSPVWOGetuigschriften
-- params: IU_ID integer default -1
-- table: VWOGETUIGSCHRIFT   key: VGT_ID   generator: GEN_VWOGETUIGSCHRIFT   rights: TVWOGetuigschriftForm|TVWOCursistModulesForm   owner: TVWOGetuigschriftForm
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
SELECT VGT_ID, VGT_INUIT_FK, VGT_DATUM, VGT_VWOATTEST_FK, VGT_VWOLOOPBAAN_FK, VGT_DAVINCIVWOLOOPBAAN_FK,
       VGT_VWOOPLEIDINGSVARIANT_FK, VGT_LESTIJDEN, VGT_DIPLOMATEKST, VGT_FLAGS, VGT_DAVINCIID,
       VGT_VERIFICATIEBESLISSING_FK, VGT_VERIFICATIEMOTIVERING_FK, VGT_INTERVENTIEMOTIVERING, VGT_VERANDERDDOOR,
       VGT_VERANDERDOP, LL_NAAM, LL_VOORNAAM
FROM VWOGETUIGSCHRIFT
JOIN INUIT ON IU_ID = VGT_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE VGT_INUIT_FK = :IU_ID
ORDER BY VGT_DATUM, VGT_ID

-- The career lines of a participant's stay, with their module and training
-- variant.
-- provider: DSPSelectVWOCurriculum
-- params: IU_ID integer default -1
-- rights: TVWOGetuigschriftForm
SELECT VL_ID, VL_VAN, VL_TOT, VL_FLAGS, VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, VOO_ID, VOO_CODE, VOO_OMSCHRIJVING
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
WHERE VWI_INUIT_FK = :IU_ID
ORDER BY VL_VAN, VL_ID

-- The approval bits of a participant's career lines: the certificates tab
-- sets or clears the approval by the evaluation committee (bit 8) and
-- writes nothing else of a career line.
-- provider: DSPVWOLoopbaanGoedkeuring
-- params: LL_ID integer default -1
-- table: VWOLOOPBAAN   key: VL_ID   rights: TVWOGetuigschriftForm
-- scope: EXISTS (SELECT 1 FROM VWOINSCHRIJVING WHERE VWI_ID = VL_VWOINSCHRIJVING_FK AND VWI_LEERLING_FK = :LL_ID)
SELECT VL_ID, VL_FLAGS
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
WHERE VWI_LEERLING_FK = :LL_ID
ORDER BY VL_ID

-- The kinds of certificate an institution awards, for the certificates of
-- its participants.
-- The transfer between institutions chooses among them too.
-- provider: DSPVWOSelectAttest
-- params: IS_ID integer default -1
-- rights: TVWOGetuigschriftForm|TVWOOverdrachtInstellingenForm|TVWOCursistModulesForm
SELECT VAT_ID, VAT_CODE, VAT_NAAMOFFICIEEL, VAT_FORMULIER, VAT_OPTIES, VAT_STUDIEBEWIJSTYPE_FKP, VAT_VWOOPLEIDING_FK
FROM VWOATTEST
WHERE VAT_INSTELLING_FK = :IS_ID
ORDER BY VAT_CODE, VAT_ID

-- The Davinci calls of one certificate (department-id records of kind 1011).
-- provider: DSPDavinciGetuigschrift
-- params: LL_ID integer default -1, SC_ID integer default -1, VGT_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
WHERE ID_TYPE = 1011 AND ID_DATA_FK = :VGT_ID AND (:SC_ID = -1 OR ID_SCHOOL_FK = :SC_ID)
ORDER BY WC_ID

-- Marks the paper certificates of a list printed (bit 3 of VGT_FLAGS). The
-- ids come as one bound parameter, a JSON array ("[12,15]").
-- command: VWOGetuigschriftenAfgedrukt
-- params: IDS text
-- rights: TVWOGetuigschriftForm|TVWOAfdrukGetuigschriftPerKlasForm|TVWOAfdrukGetuigschriftPeriodeForm|TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm|TVWOGetuigschriftInGroepForm|TVWOGetuigschriftPerOpleidingForm|TVWOStudiebewijzenToekennenPerLeerkrachtForm edit
UPDATE VWOGETUIGSCHRIFT
   SET VGT_FLAGS = VGT_FLAGS | 8, VGT_VERANDERDDOOR = :QUMO_USER, VGT_VERANDERDOP = :QUMO_NOW
 WHERE VGT_ID IN (SELECT value FROM json_each(:IDS)) AND (VGT_FLAGS & 8) = 0
