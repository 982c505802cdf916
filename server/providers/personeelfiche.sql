-- The staff fiche, the new-member and signature dialogs, the staff lists,
-- their master lists and the birthday list.

-- --- the fiche ---------------------------------------------------------------

-- One staff member's own record. MD_ID: a SEPA direct-debit mandate on his
-- account (the lowest), empty when none.
-- provider: DSPPersoneelFiche
-- params: PS_ID integer
-- table: PERSONEEL   key: PS_ID   generator: GEN_PERSONEEL   rights: TPersoneelFicheForm   readers: TDKOLesverplaatsingenForm
-- scope: PS_ID IS NOT NULL
-- fields: MD_ID integer readonly
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_ANDEREVOORNAAM, PS_ROEPNAAM,
       PS_GEBOORTEDATUM, PS_GEBOORTEDATUMONGEKEND, PS_GEBOORTEGEMEENTE_FK, PS_NATIONALITEIT_FK, PS_LANDHERKOMST_FK,
       PS_GESLACHT, PS_STAMBOEKNUMMER, PS_RIJKSREGISTERNUMMER, PS_PENSIOENNUMMER, PS_BURGERLIJKESTAAT_FKP,
       PS_KERKELIJKESTATUS_FKP, PS_KERKVISUM, PS_TAAL_FKP, PS_DATUMONDERZOEK, PS_GENEESKUNDIGNUMMER,
       PS_MILITIENUMMER, PS_MILITIEVANAF, PS_MILITIETOT, PS_EDTCODE, PS_FOTO, PS_EMAIL, PS_EMAILPRIVE, PS_GSM,
       PS_BANKREKENING, PS_BANKREKENINGBIC, PS_OVERLIJDENSDATUM, PS_PENSIOENDATUM, PS_NUMMERIDENTITEITSKAART,
       PS_NUMMERSISKAART, PS_FLAGS, PS_HANDTEKENING, PS_PERSONAID, PS_USER_FK, PS_VERANDERDDOOR, PS_VERANDERDOP,
       (SELECT MIN(MD_ID) FROM MANDAAT WHERE MD_TYPEIDEN = 'P' AND MD_IDEN_FK = PS_ID) AS MD_ID
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The staff member's official address (code "O" of the address types),
-- edited on the fiche.
-- provider: DSPPersoneelFicheAdres
-- params: PS_ID integer
-- table: PERSONEELADRES   key: PA_ID   generator: GEN_PERSONEELADRES   rights: TPersoneelFicheForm
SELECT PA_ID, PA_PERSONEEL_FK, PA_TYPEADRES_FKP, PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_GEMEENTE_FK, PA_TELEFOON,
       PA_VERANDERDDOOR, PA_VERANDERDOP
FROM PERSONEELADRES
WHERE PA_PERSONEEL_FK = :PS_ID
  AND PA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')
ORDER BY PA_ID

-- A staff member's official address as the payment files of the expense
-- allowances write it: street, number, box, postcode, municipality and the
-- country code (Belgian for a municipality without a country).
-- provider: DSPPersoneelOfficieelAdres
-- params: PS_ID integer default -1
-- rights: TPersoneelFicheForm|TOnkostenVergoedingPerSchoolForm|TOnkostenvergoedingPerIMForm
-- fields: LN_ISOCODE varchar(5) readonly
SELECT PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE,
       COALESCE(LN_ISOCODE, CASE WHEN GM_ID IS NULL THEN NULL ELSE 'BE' END) AS LN_ISOCODE
FROM PERSONEELADRES
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
WHERE PA_PERSONEEL_FK = :PS_ID
  AND PA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')
ORDER BY PA_ID

-- The code of the official address type.
-- provider: DSPPersoneelOfficieelAdresType
-- rights: *
SELECT MIN(P_ID) AS P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'

-- The highest register number that begins as Start (a LIKE pattern:
-- "0yymmdd%"), empty when none.
-- provider: DSPFreeStamboek
-- params: Start varchar(11)
-- rights: TPersoneelFicheForm|TSollicitantenFicheForm
-- fields: THEMAX varchar(11)
SELECT MAX(PS_STAMBOEKNUMMER) AS THEMAX FROM PERSONEEL WHERE PS_STAMBOEKNUMMER LIKE :Start

-- The staff member with a code, to tell whether a code is free.
-- provider: DSPCheckPSCode
-- params: ACODE varchar(10)
-- rights: TPersoneelFicheForm
SELECT PS_ID FROM PERSONEEL WHERE PS_CODE = :ACODE

-- A staff member's service contracts, with the school's number and the
-- institution: the contract tab lists and edits them, the fiche adds the
-- first one.
-- provider: DSPDienstVerband
-- params: PS_ID integer default -1
-- table: DIENSTVERBAND   key: DV_ID   generator: GEN_DIENSTVERBAND   rights: TPersoneelFicheForm
-- scope: DV_PERSONEEL_FK IS NOT NULL
-- fields: DV_SCHOOL varchar(10) readonly, IS_ID integer readonly, IS_NAAMGEBRUIKER varchar(80) readonly, IS_HEEFTDIDDIT char(1) readonly, DV_HOOFDAMBT varchar(120) readonly, DV_NOO365GROUPSYNC char(1) readonly
SELECT DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, SC_INSTELLINGSNUMMER AS DV_SCHOOL, IS_ID,
       IS_NAAMGEBRUIKER, CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT,
       DV_VAN, DV_TOT, DV_DATUMVASTEBENOEMING, DV_HOOFDAMBT_FK, AM_OMSCHRIJVING AS DV_HOOFDAMBT, DV_HOOFDINSTELLING,
       DV_ACTIEF, DV_ONTSLAGCODE_FKP, DV_REDENONSTLAG, DV_HOOFDFUNCTIE_FKP, DV_STANDPLAATS_FK, DV_FLAGS, DV_FLAGS2,
       CASE WHEN (DV_FLAGS & 1073741824) <> 0 THEN '+' ELSE '-' END AS DV_NOO365GROUPSYNC,
       DV_EVALUATOR1_FK, DV_EVALUATOR2_FK, DV_EVALUATOR1, DV_EVALUATOR2, DV_FEEDBACKGEVER_FK, DV_FEEDBACKGEVER,
       DV_VRIJVELD1, DV_VRIJVELD2, DV_VRIJVELD3, DV_VRIJVELD4, DV_VRIJVELD5, DV_VRIJEPARAMETER1_FKP,
       DV_VRIJEPARAMETER2_FKP, DV_VERANDERDDOOR, DV_VERANDERDOP
FROM DIENSTVERBAND
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_ID = (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = DV_SCHOOL_FK)
LEFT JOIN AMBT ON AM_ID = DV_HOOFDAMBT_FK
WHERE DV_PERSONEEL_FK = :PS_ID
ORDER BY SC_INSTELLINGSNUMMER, DV_VAN DESC, DV_ID

-- The mandates of a debtor (MD_TypeIden "P": a staff member) with their
-- creditors.
-- provider: DSPMeerdereMandaten
-- params: MD_Iden_FK integer, MD_TypeIden varchar(1)
-- rights: TPersoneelFicheForm
SELECT MD_ID, MD_IDENTIFICATIE, SH_IDENTIFICATIE, SH_NAAM
FROM MANDAAT
JOIN SCHULDEISER ON SH_ID = MD_SCHULDEISER_FK
WHERE MD_IDEN_FK = :MD_Iden_FK AND MD_TYPEIDEN = :MD_TypeIden
ORDER BY SH_IDENTIFICATIE, MD_IDENTIFICATIE

-- The user login of a staff member: its name and e-mail address, never a
-- password (the server keeps salted hashes only). Only the e-mail address
-- is written back.
-- provider: DSPPersoneelLogin
-- params: PS_ID integer
-- table: GEBRUIKER   key: GB_ID   rights: TPersoneelFicheForm
-- scope: GB_ID IS NOT NULL
-- fields: U_ID integer readonly, U_NAAM varchar(30) readonly, U_EMAIL varchar(100) column GB_EMAIL
SELECT GB_ID, GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_EMAIL AS U_EMAIL
FROM GEBRUIKER
WHERE GB_ID = (SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = :PS_ID)

-- A staff member's signature.
-- provider: DSPPersoneelHandtekening
-- params: PS_ID integer
-- table: PERSONEEL   key: PS_ID   rights: TPersoneelFicheForm
-- scope: PS_ID IS NOT NULL
SELECT PS_ID, PS_HANDTEKENING, PS_VERANDERDDOOR, PS_VERANDERDOP
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- --- the new-member dialog ----------------------------------------------------

-- Staff members with a national number, over the whole database.
-- provider: DSPSelectPersoneelMetRR
-- params: PS_RIJKSREGISTERNUMMER varchar(11)
-- rights: TPersoneelFicheForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_GEBOORTEDATUM,
       PS_RIJKSREGISTERNUMMER, PS_GESLACHT
FROM PERSONEEL
WHERE PS_RIJKSREGISTERNUMMER = :PS_RIJKSREGISTERNUMMER

-- Staff members by the sort forms of name and first name and the birth
-- date, over the whole database.
-- provider: DSPSelectPersoneelNVG
-- params: PS_NAAMSORT varchar(80), PS_VOORNAAMSORT varchar(80), PS_GEBOORTEDATUM date
-- rights: TPersoneelFicheForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER,
       PS_RIJKSREGISTERNUMMER
FROM PERSONEEL
WHERE PS_NAAMSORT = :PS_NAAMSORT AND PS_VOORNAAMSORT = :PS_VOORNAAMSORT AND PS_GEBOORTEDATUM = :PS_GEBOORTEDATUM
ORDER BY PS_CODE, PS_ID

-- --- the staff lists -----------------------------------------------------------

-- Every staff member. PERSONASTATUS: 0 unknown to the staff platform, 1
-- known there, 2 a notification of his is waiting, 3 no notifications are
-- made for him (bit 25 of the flags).
-- provider: DSPPersoneelOverzicht
-- rights: TPersoneelOverzichtForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN EXISTS (SELECT 1 FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = PS_ID AND PEM_STATUS = 0) THEN 2
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1
            ELSE 0 END AS PERSONASTATUS
FROM PERSONEEL
ORDER BY PS_CODE, PS_ID

-- Staff members with a service contract in the institution that runs on
-- the work date.
-- provider: DSPBrowseHuidigPersoneelInDienst
-- params: IS_ID integer, WerkDatum date
-- rights: TPersoneelPerInstellingForm|TDKOInschrijfWizardForm|TDKOVerzamelenPuntenEvaluatieForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS,
       DV_ID, DV_ACTIEF, SC_SCHOLENGEMEENSCHAP_FK AS SG_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :WerkDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :WerkDatum)
ORDER BY PS_CODE, PS_ID

-- Staff members who ever had a service contract in the institution.
-- provider: DSPBrowsePersoneelInDienst
-- params: IS_ID integer
-- rights: TPersoneelOoitIndienstForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS,
       DV_ID, DV_ACTIEF, SC_SCHOLENGEMEENSCHAP_FK AS SG_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
ORDER BY PS_CODE, PS_ID

-- Staff members whose main institution (DV_HOOFDINSTELLING "+") is the
-- institution.
-- provider: DSPBrowsePersoneelInHoofdIS
-- params: IS_ID integer
-- rights: TPersoneelPerHoofdInstellingForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS,
       DV_ID, DV_ACTIEF
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND DV_HOOFDINSTELLING = '+'
ORDER BY PS_CODE, PS_ID

-- Staff members in service in an institution of the partition (a code of
-- "ISPA"): on the work date (Alles 0) or ever (Alles 1).
-- provider: DSPBrowsePersoneelPartitie
-- params: P_ID integer, Werkdatum date, Alles integer default 0
-- rights: TPersoneelIndienstInPartitieForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
                JOIN INSTELLING ON (IS_ID = DV_INSTELLING_FK OR (DV_INSTELLING_FK IS NULL AND IS_SCHOOL_FK = DV_SCHOOL_FK))
               WHERE DV_PERSONEEL_FK = PS_ID AND IS_PARTITIE_FKP = :P_ID
                 AND (:Alles = 1 OR ((DV_VAN IS NULL OR DV_VAN <= :Werkdatum)
                                     AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum))))
ORDER BY PS_CODE, PS_ID

-- Staff members in service in an institution of the group: on the work
-- date (Alles 0) or ever (Alles 1).
-- provider: DSPBrowsePersoneelInstellingGroep
-- params: IG_ID integer, Werkdatum date, Alles integer default 0
-- rights: TPersoneelIndienstInInstellingsgroepForm
-- fields: PERSONASTATUS integer
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS,
       :IG_ID AS IG_ID
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
                JOIN INSTELLING ON (IS_ID = DV_INSTELLING_FK OR (DV_INSTELLING_FK IS NULL AND IS_SCHOOL_FK = DV_SCHOOL_FK))
                JOIN INSTELLINGGROEPDET ON IGD_INSTELLING_FK = IS_ID
               WHERE DV_PERSONEEL_FK = PS_ID AND IGD_INSTELLINGGROEP_FK = :IG_ID
                 AND (:Alles = 1 OR ((DV_VAN IS NULL OR DV_VAN <= :Werkdatum)
                                     AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum))))
ORDER BY PS_CODE, PS_ID

-- The governing bodies.
-- provider: DSPIMOverzicht
-- rights: *
SELECT IM_ID, IM_NAAMGEBRUIKER, IM_NAAMOFFICIEEL, IM_GEMEENTE, IM_POSTNUMMER, IM_STRAAT, IM_STRAATBUS, IM_STRAATNR,
       IM_NUMMER, IM_CODE
FROM INRICHTENDEMACHT
ORDER BY IM_NAAMGEBRUIKER, IM_ID

-- The school communities.
-- provider: DSPOScholenGemeenschap
-- rights: *
-- fields: P_CODE varchar(10) readonly, GM_POSTCODE varchar(10) readonly, GM_DEELGEMEENTE varchar(80) readonly
SELECT SG_ID, SG_NUMMER, SG_NAAM AS SG_NAAMOFFICIEEL, COALESCE(SG_NAAMGEBRUIKER, SG_NAAM) AS SG_NAAMGEBRUIKER,
       SO.P_CODE AS P_CODE, SG_POSTBUSZEROZU, SG_TELEFOON, SG_FAX, SG_EMAIL, SG_WEBPAGINA, SG_STRAAT, SG_STRAATNR,
       SG_STRAATBUS, GM_POSTNUMMER AS GM_POSTCODE, GM_DEELGEMEENTE, SG_COMMENTAAR, SG_VERANDERDDOOR, SG_VERANDERDOP
FROM SCHOLENGEMEENSCHAP
LEFT JOIN PARMTAB SO ON SO.P_ID = SG_SOORT_FKP
LEFT JOIN GEMEENTE ON GM_ID = SG_GEMEENTE_FK
ORDER BY SG_NUMMER, SG_ID

-- Staff members of the school in service between the dates, with the user
-- login they are linked to.
-- provider: DSPPersoneelMetGeldigeLogin
-- params: SC_ID integer, BeginDatum date, EindDatum date
-- rights: TPersoneelMetLoginForm
SELECT DV_ID, PS_ID, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, DV_ACTIEF, DV_VAN, DV_TOT,
       GB_NAAM AS U_NAAM, PS_USER_FK AS U_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN GEBRUIKER ON GB_ID = PS_USER_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
  AND GB_ACTIEF = '+'
ORDER BY PS_NAAM, PS_VOORNAAM, DV_ID

-- Staff members with a birthday on the day and month, in service on the
-- work date (in the institution; IS_ID -1 or none: in any).
-- provider: DSPjarigPersoneel
-- params: DAY integer, MONTH integer, IS_ID integer default -1, Werkdatum date
-- rights: TjarigPersoneelForm
SELECT PS_ID, PS_VOORNAAM, PS_NAAM, PS_GESLACHT, PS_GEBOORTEDATUM, PS_GEBOORTEDATUMONGEKEND, PS_CODE,
       PS_STAMBOEKNUMMER
FROM PERSONEEL
WHERE CAST(SUBSTR(CAST(PS_GEBOORTEDATUM AS VARCHAR(10)), 6, 2) AS INTEGER) = :MONTH
  AND CAST(SUBSTR(CAST(PS_GEBOORTEDATUM AS VARCHAR(10)), 9, 2) AS INTEGER) = :DAY
  AND EXISTS (SELECT 1
                FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (DV_VAN IS NULL OR DV_VAN <= :Werkdatum)
                 AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum)
                 AND (COALESCE(:IS_ID, -1) = -1 OR DV_INSTELLING_FK = :IS_ID
                      OR (DV_INSTELLING_FK IS NULL
                          AND DV_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID))))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The rows of job 128 for the TAC reports.
-- provider: DSPTACPersoneel
-- params: J_JOBID integer alias JOBID
-- rights: TPersoneelPerInstellingForm
SELECT J_ID, J_JOBID, J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_TEXT1, J_TEXT2, J_DATE1, J_DATE2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 128
ORDER BY J_TEXT1, J_TEXT2, J_ID
