-- Institutions, school years, classes, staff and code tables.

-- The institutions with their entry in the official school table;
-- SC_HOOFDSTRUCTUUR is the code of the school's main structure. The
-- unknown institution (id 0), which rows of no institution point to, is
-- no school to choose or keep.
-- provider: DSPSelectIS
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_HOOFDSTRUCTUUR, IS_FLAGS, IS_FLAGS2, IS_PERSONALIVECALL,
       SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, HS.P_CODE AS SC_HOOFDSTRUCTUUR, SC_INRICHTENDEMACHT_FK
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IS_ID <> 0
ORDER BY IS_CODE

-- The institutions as the institution lists show them, the unknown
-- institution (id 0) included: the lists hide it with a filter of their
-- own. P_CODE is the code of the school's main structure (the
-- institution's own until the official table is loaded).
-- provider: DSPBrowseInstelling
-- rights: *
-- table: INSTELLING   key: IS_ID   generator: GEN_INSTELLING   owner: TInstellingForm
-- fields: P_CODE varchar(10) readonly, IS_DIDDITGEKOPPELD char(1) readonly
-- The learning platform's key stays on the server: the lists only learn
-- whether an institution has one (IS_DIDDITGEKOPPELD "+").
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS, IS_FLAGS2, IS_KLEUR,
       IS_ZEROZUSCHOOL, CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_DIDDITGEKOPPELD,
       IS_VERANDERDDOOR, IS_VERANDERDOP,
       SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, SC_STRAATNR, SC_STRAATBUS, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE, SC_INRICHTENDEMACHT_FK, IM_NAAMOFFICIEEL,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
LEFT JOIN INRICHTENDEMACHT ON IM_ID = SC_INRICHTENDEMACHT_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY IS_CODE

-- provider: DSPSchooljaren
-- rights: *
-- table: SCHOOLJAAR   key: SJ_ID   generator: GEN_SCHOOLJAAR   owner: TSchooljaarForm
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT,
       SJ_VERANDERDDOOR, SJ_VERANDERDOP
FROM SCHOOLJAAR
ORDER BY SJ_GELDIGVAN

-- provider: DSPKlassen
-- rights: *
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: KLAS   key: KL_ID   generator: GEN_KLAS   owner: TKlasForm
SELECT KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK,
       KL_TITULARIS_FK, KL_MAXLEERLINGEN, KL_FLAGS, KL_VERANDERDDOOR, KL_VERANDERDOP
FROM KLAS
WHERE (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID) AND (:SJ_ID = -1 OR KL_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY KL_CODE

-- The class groups of one class.
-- provider: DSPKGFichePerKlas
-- params: KL_ID integer
-- table: KLASGROEP   key: KG_ID   generator: GEN_KLASGROEP   rights: TKGFicheForm
-- fields: SJ_CODE varchar(10) readonly, VK_CODE varchar(10) readonly, IS_CODE varchar(5) readonly, IS_FLAGS integer readonly, IS_ID integer readonly, IS_HEEFTDIDDIT char(1) readonly
SELECT KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, KG_FLAGS, KG_VERANDERDDOOR, KG_VERANDERDOP,
       KL_CODE, SJ_CODE, VK_CODE, KG_VRIJVELD1, KG_VRIJVELD2, KG_VRIJVELD3, KG_VRIJPARAM1_FKP, KG_VRIJPARAM2_FKP,
       IS_CODE, IS_FLAGS, IS_ID,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT
FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK
WHERE KG_KLAS_FK = :KL_ID
ORDER BY KG_CODE

-- provider: DSPPersoneel
-- table: PERSONEEL   key: PS_ID   generator: GEN_PERSONEEL   rights: TPersoneelBrowseForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_EMAIL, PS_GSM,
       PS_FLAGS, PS_VERANDERDDOOR, PS_VERANDERDOP
FROM PERSONEEL
ORDER BY PS_NAAM, PS_VOORNAAM

-- The seniority of one staff member as the server computed and stored it
-- (days with four decimals), with the values corrected by hand.
-- provider: DSPDienstAncienniteit
-- rights: TPersoneelAncienniteitForm
-- params: PS_ID integer
-- table: PERSONEEL   key: PS_ID   owner: TPersoneelBrowseForm
SELECT PS_ID, PS_DIENSTANC, PS_DIENSTANCBEREKEND, PS_DIENSTANCBEREKENDOP, PS_DIENSTANCGELDIGOP, PS_ANCTBS,
       PS_ANCTBSSTART, PS_ANCTBSSTARTDATUM, PS_ANCREAFFVRIJVOLDOENDE, PS_ANCBONUS, PS_ANCMALUS,
       PS_VERANDERDDOOR, PS_VERANDERDOP
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The code table of one type, for look-up fields.
-- provider: ParmDropDown
-- rights: *
-- params: P_TYPE varchar(20)
-- table: PARMTAB   key: P_ID   generator: GEN_PARMTAB   owner: TParameterForm
SELECT P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE, P_GELDIGVAN, P_GELDIGTOT, P_STANDAARD,
       P_VERANDERDDOOR, P_VERANDERDOP
FROM PARMTAB
WHERE P_TYPE = :P_TYPE
ORDER BY P_CODE
