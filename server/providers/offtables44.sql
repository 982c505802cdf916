-- The department's dual-learning tables, administrative groups and
-- institution register, as the official-tables import reads and writes them.

-- provider: DSPDuaalTraject
-- table: DUAALTRAJECT   key: DT_ID   generator: GEN_DUAALTRAJECT   rights: TOffDuaalTrajectenForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: DT_ID IS NOT NULL
SELECT DT_ID, DT_CODE, DT_OMSCHRIJVING, DT_OMSCHRIJVINGVOLLEDIG, DT_GELDIGVAN, DT_GELDIGTOT, DT_SOORTOVEREENKOMST,
       DT_RECORDTYPE, DT_VERANDERDDOOR, DT_VERANDERDOP
FROM DUAALTRAJECT
ORDER BY DT_CODE, DT_RECORDTYPE

-- provider: DSPKwalificaties
-- table: DUAALKWALIFICATIE   key: KW_ID   generator: GEN_DUAALKWALIFICATIE   rights: TImportOffTabellenForm
SELECT KW_ID, KW_BOVENLIGGEND_FK, KW_CODE, KW_DUAALTRAJECT_FK, KW_GELDIGTOT, KW_GELDIGVAN, KW_NIVEAU,
       KW_OMSCHRIJVING, KW_RECORDTYPE, KW_SOORTKWALIFICATIE, KW_VERANDERDDOOR, KW_VERANDERDOP, KW_FLAGS,
       KW_STRUCTONDNR
FROM DUAALKWALIFICATIE
ORDER BY KW_CODE, KW_RECORDTYPE, KW_STRUCTONDNR

-- The administrative groups with every column the department's import fills.
-- provider: DSPAdmGroepOffTab
-- table: ADMGROEP   key: AG_ID   generator: GEN_ADMGROEP   rights: TAdmGroepenForm
SELECT AG_ID, AG_BEROEPENVELD, AG_CODE, AG_GELDIGTOT, AG_GELDIGVAN, AG_OMSCHRIJVING, AG_RECORDTYPE,
       AG_VERANDERDDOOR, AG_VERANDERDOP, AG_AFDELING_FKP, AG_CYCLUS_FKP, AG_FASE_FKP, AG_GRAAD_FKP,
       AG_HOOFDSTRUCTUUR_FKP, AG_KWALIFICATIE_FKP, AG_LEERJAAR_FKP, AG_LEERJAARINGRAAD_FKP, AG_ONDERWIJSVORM_FKP,
       AG_OPLEIDINGSVORM_FKP, AG_STUDIEGEBIED_FKP, AG_TELLINGTYPES, AG_OFFOSPOPLEIDING_FK, AG_DKOGRAAD_FKP,
       AG_DKOOPTIE_FKP, AG_DKOOPTIEONDERVERDELING_FKP, AG_DKOSECTIE_FKP, AG_OMSCHRIJVINGVOLLEDIG,
       AG_SOORTLEERJAAR_FKP, AG_STUDIERICHTING_FKP, AG_RUBRIEKDBSO_FKP, AG_MODULEGRAAD_FKP, AG_MODULELEERJAAR_FKP,
       AG_MODULE_FK, AG_STUDIEBEWIJSCOMBGROEP_FK, AG_DKODOMEIN_FKP, AG_DKOLEERTRAJECT_FKP,
       AG_DKOSTRUCTUURONDERDEEL_FK, AG_DKOSTUDIERICHTING_FKP, AG_DUAALTRAJECT_FK, AG_STEMCATEGORIE_FKP,
       AG_FINALITEIT_FKP, AG_DOMEIN_FKP, AG_STRUCTUURONDERDEEL_FK, AG_LEERWEG_FKP
FROM ADMGROEP
ORDER BY AG_CODE

-- The codes of the administrative groups already stored.
-- provider: DSPAGCodes
-- rights: TImportOffTabellenForm
SELECT AG_CODE
FROM ADMGROEP
ORDER BY AG_CODE

-- The institution numbers of the school's primary institutions.
-- provider: DSPInstellingNummersBAO
-- rights: TImportOffTabellenForm
SELECT DISTINCT SC_INSTELLINGSNUMMER
FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_HOOFDSTRUCTUUR IN ('111', '121', '211', '221') AND SC_INSTELLINGSNUMMER <> ''
ORDER BY 1

-- The institution numbers of the school's secondary institutions.
-- provider: DSPInstellingNummersSO
-- rights: TImportOffTabellenForm
SELECT DISTINCT SC_INSTELLINGSNUMMER
FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_HOOFDSTRUCTUUR IN ('311', '312', '321') AND SC_INSTELLINGSNUMMER <> ''
ORDER BY 1

-- The adult-education training that groups of other offers point to.
-- provider: DSPSelectOSPOffOpleiding
-- rights: TAdmGroepenForm|TImportOffTabellenForm
SELECT OO_ID
FROM OSPOFFOPLEIDING
WHERE OO_CODE = 'NVT'
ORDER BY OO_ID

-- The groups of certificate combinations, an official table every user
-- reads.
-- provider: DSPOffStudiebewijsCombinatieGroep
-- rights: *
SELECT SCG_ID, SCG_CODE, SCG_OMSCHRIJVING
FROM STUDIEBEWIJSCOMBGROEP
ORDER BY SCG_CODE

-- provider: DSPSelectStructuuROnderdeel
-- rights: TImportOffTabellenForm
-- params: SRO_STRUCTUURONDERDEELNUMMER varchar(20)
SELECT SRO_ID, SRO_STRUCTUURONDERDEELNUMMER
FROM STRUCTUURONDERDEEL
WHERE SRO_STRUCTUURONDERDEELNUMMER = :SRO_STRUCTUURONDERDEELNUMMER

-- The institutions of the department's register; P_CODE is the main
-- structure's code.
-- provider: DSPSchool
-- table: SCHOOL   key: SC_ID   generator: GEN_SCHOOL   rights: TScholenForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: SC_ID IS NOT NULL
-- fields: P_CODE varchar(20) readonly
SELECT SC_ID, SC_VERANDERDDOOR, SC_VERANDERDOP, SC_INSTELLINGSNUMMER, SC_HOOFDSTRUCTUUR_FKP, SC_STRAAT, SC_STRAATNR,
       SC_STRAATBUS, SC_GEMEENTE_FK, SC_TELEFOON, SC_FAX, SC_EMAIL, SC_WWW, SC_SCHOLENGEMEENSCHAP_FK,
       SC_INRICHTENDEMACHT_FK, SC_NAAM, SC_DATUMOPRICHTING, SC_DATUMOPHEFFING, SC_DATUMELEKTRONISCH, SC_FLAGS,
       P.P_CODE AS P_CODE
FROM SCHOOL LEFT JOIN PARMTAB P ON P.P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY SC_INSTELLINGSNUMMER, SC_ID

-- The municipalities, for the importers and the municipality pickers.
-- provider: DSPSelectGemeente
-- rights: *
SELECT GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE, GM_POSTCODE
FROM GEMEENTE
ORDER BY GM_POSTNUMMER, GM_ID

-- The school communities by their number, an official table every staff
-- screen that chooses a community reads (the name the school gave it, the
-- official one where it gave none).
-- provider: DSPSelectScholenGemeenschap
-- rights: *
-- fields: SG_NAAMGEBRUIKER varchar(120), SG_NAAMOFFICIEEL varchar(120), P_CODE varchar(20), GM_DEELGEMEENTE varchar(80)
SELECT SG_ID, SG_NUMMER, SG_NAAM, COALESCE(SG_NAAMGEBRUIKER, SG_NAAM) AS SG_NAAMGEBRUIKER, SG_STRAAT, SG_STRAATNR,
       SG_STRAATBUS, SG_GEMEENTE_FK, SG_NAAM AS SG_NAAMOFFICIEEL, SS.P_CODE AS P_CODE, GM_DEELGEMEENTE
FROM SCHOLENGEMEENSCHAP
LEFT JOIN PARMTAB SS ON SS.P_ID = SG_SOORT_FKP
LEFT JOIN GEMEENTE ON GM_ID = SG_GEMEENTE_FK
ORDER BY SG_NUMMER

-- The governing bodies by their number.
-- provider: DSPSelectIM
-- rights: TScholenForm|TImportOffTabellenForm|TOnkostenvergoedingPerIMForm|TDKOTellingenSEMUForm
SELECT IM_ID, IM_NUMMER, IM_CODE, IM_NAAMGEBRUIKER, IM_NAAMOFFICIEEL, IM_STRAAT, IM_STRAATNR, IM_STRAATBUS,
       IM_POSTNUMMER, IM_GEMEENTE, IM_SOORT
FROM INRICHTENDEMACHT
ORDER BY IM_CODE

-- The school's institutions with the register rows they are: the import
-- finds the main structure of each (locked with the sign bit of the flags),
-- the screens that prepare submission files choose an institution with its
-- number and flag words (and, for the RL shipment, the institution's own
-- text of its RL mails). The unknown institution (id 0) is none of them.
-- provider: DSPSelectInstellingSchool
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, IS_HOOFDSTRUCTUUR, SC_INSTELLINGSNUMMER, SC_NAAM,
       IS_FLAGS, IS_FLAGS2, IS_MAILTEKSTRL
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_ID <> 0
ORDER BY IS_CODE
