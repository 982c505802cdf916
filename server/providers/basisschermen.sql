-- The shared list screens and pickers: establishment locations, classes and
-- class groups per institution, location or class, the adult-education
-- institutions, institution groups with their members, the fixed texts and
-- contact persons of an institution and the signers of study certificates.
--
-- A parameter of -1 stands for "all" where the comment says so.

-- The locations of an institution (-1: of all).
-- provider: DSPBrowseVestigingsPlaats
-- params: IS_ID integer default -1
-- rights: *
SELECT VP_ID, VP_CODE, VP_NAAM, VP_INSTELLING_FK, VP_DISCIMUSNUMMER, IS_ID, IS_CODE
FROM VESTIGINGSPLAATS
JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
WHERE :IS_ID = -1 OR VP_INSTELLING_FK = :IS_ID
ORDER BY VP_CODE

-- The classes of an institution (-1: of all) in the school year of the
-- work date (without a date: of every year).
-- provider: DSPBrowseKlassen
-- params: IS_ID integer default -1, WerkDatum date
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_VESTIGINGSPLAATS_FK,
       IS_ID, IS_CODE, VP_ID, VP_CODE
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY KL_CODE

-- The classes of a location in the school year of the work date.
-- provider: DSPBrowseKlassenPerVP
-- params: VP_ID integer, WerkDatum date
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_VESTIGINGSPLAATS_FK,
       IS_ID, IS_CODE, VP_ID, VP_CODE
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_VESTIGINGSPLAATS_FK = :VP_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY KL_CODE

-- The class groups of an institution (-1: of all) in the school year of
-- the work date.
-- provider: DSPBrowseKlasGroepen
-- params: IS_ID integer default -1, Werkdatum date
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KG_KLAS_FK, KL_ID, KL_CODE, KL_SCHOOLJAAR_FK, IS_ID, IS_CODE, VP_ID, VP_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
  AND (:Werkdatum IS NULL OR (SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum))
ORDER BY KG_CODE

-- The class groups of a location in the school year of the work date.
-- provider: DSPBrowseKlasgroepenPerVP
-- params: VP_ID integer, Werkdatum date
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KG_KLAS_FK, KL_ID, KL_CODE, KL_SCHOOLJAAR_FK, IS_ID, IS_CODE, VP_ID, VP_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_VESTIGINGSPLAATS_FK = :VP_ID
  AND (:Werkdatum IS NULL OR (SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum))
ORDER BY KG_CODE

-- The class groups of one class, whatever the work date.
-- provider: DSPBrowseKlasGroepenPerKlas
-- params: KL_ID integer
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KG_KLAS_FK, KL_ID, KL_CODE, KL_SCHOOLJAAR_FK, IS_ID, IS_CODE, VP_ID, VP_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KG_KLAS_FK = :KL_ID
ORDER BY KG_CODE

-- The adult-education institutions (main structures 317 and 417; the
-- institution's own until the official table is loaded).
-- provider: DSPBrowseOSPInstellingen
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) IN ('317', '417')
ORDER BY IS_CODE

-- provider: DSPBrowseVWOInstellingen
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) IN ('317', '417')
ORDER BY IS_CODE

-- The institution groups of a type (-1: of every type) and a school year
-- (-1: of every year).
-- provider: DSPBrowseInstellingGroep
-- params: IG_TYPE integer default -1, IG_SCHOOLJAAR_FK integer default -1
-- rights: *
SELECT IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS, IG_CONFIG, IG_SCHOOLJAAR_FK, IG_VERANDERDDOOR, IG_VERANDERDOP
FROM INSTELLINGGROEP
WHERE (:IG_TYPE = -1 OR IG_TYPE = :IG_TYPE)
  AND (:IG_SCHOOLJAAR_FK = -1 OR IG_SCHOOLJAAR_FK = :IG_SCHOOLJAAR_FK)
ORDER BY IG_CODE

-- The same, to edit.
-- provider: DSPESInstellinggroep
-- params: IG_TYPE integer default -1, IG_SCHOOLJAAR_FK integer default -1
-- table: INSTELLINGGROEP   key: IG_ID   generator: GEN_INSTELLINGGROEP   rights: TInstellingGroepenForm
SELECT IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS, IG_CONFIG, IG_SCHOOLJAAR_FK, IG_QVPUNTENBOEKSITE_FK,
       IG_VERANDERDDOOR, IG_VERANDERDOP
FROM INSTELLINGGROEP
WHERE (:IG_TYPE = -1 OR IG_TYPE = :IG_TYPE)
  AND (:IG_SCHOOLJAAR_FK = -1 OR IG_SCHOOLJAAR_FK = :IG_SCHOOLJAAR_FK)
ORDER BY IG_CODE

-- The member institutions of a group.
-- provider: DSPESInstellingGroepDet
-- params: IG_ID integer
-- table: INSTELLINGGROEPDET   key: IGD_ID   generator: GEN_INSTELLINGGROEPDET   rights: TInstellingGroepenForm
SELECT IGD_ID, IGD_INSTELLING_FK, IGD_INSTELLINGGROEP_FK, IGD_VERANDERDDOOR, IGD_VERANDERDOP,
       IS_NAAMGEBRUIKER, IS_CODE, SC_INSTELLINGSNUMMER
FROM INSTELLINGGROEPDET
JOIN INSTELLING ON IS_ID = IGD_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IGD_INSTELLINGGROEP_FK = :IG_ID
ORDER BY IS_CODE

-- The fixed texts of one kind of an institution.
-- provider: DSPSelectISTekst
-- params: IS_ID integer, Type varchar(20)
-- rights: *
SELECT TC_ID, TC_CODE, TC_OMSCHRIJVING, TC_TYPE, TC_INSTELLING_FK
FROM INSTELLINGTEKST
WHERE TC_INSTELLING_FK = :IS_ID AND TC_TYPE = :Type
ORDER BY TC_CODE

-- The contact persons of an institution of one kind (a code of "TPCP").
-- provider: DSPSelectInstellingCP
-- params: IS_ID integer, TypeCP varchar(20)
-- rights: *
SELECT IC_ID, IC_NAAM, IC_VOORNAAM, IC_TELEFOON, IC_INSTELLING_FK, IC_PERSONEEL_FK
FROM INSTELLINGCP
JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP
WHERE IC_INSTELLING_FK = :IS_ID AND TP.P_CODE = :TypeCP
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID

-- Who may sign the study certificates of an institution: its contact
-- persons who are staff members, with their kind and function code.
-- provider: DSPSelectVWOStudiebewijsOndertekenaar
-- params: IS_ID integer
-- rights: *
-- fields: ICNAAM varchar(101) readonly, ICTYPE varchar(1024) readonly, IP_CODE varchar(20) readonly
SELECT IC_ID, IC_PERSONEEL_FK,
       TRIM(COALESCE(IC_VOORNAAM, '') || ' ' || COALESCE(IC_NAAM, '')) AS ICNAAM,
       TP.P_OMSCHRIJVING AS ICTYPE, FU.IP_CODE AS IP_CODE
FROM INSTELLINGCP
LEFT JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP
LEFT JOIN INSTELLINGPARMTAB FU ON FU.IP_ID = IC_FUNCTIE_FKP
WHERE IC_INSTELLING_FK = :IS_ID AND IC_PERSONEEL_FK IS NOT NULL
ORDER BY ICNAAM
