-- The file of job applicants of a governing body: the person (a staff
-- record with a provisional register number), his addresses, applications,
-- work experience and follow-up notes, and the lists the secretaries select
-- applications from.

-- The person of an applicant. A person in service (a register number that
-- does not begin with "0") is kept by the staff file: this provider
-- changes only persons who are not, and no change may put one in service.
-- provider: DSPSollicitantPers
-- params: IM_ID integer default -1, PS_ID integer default -1
-- table: PERSONEEL   key: PS_ID   generator: GEN_PERSONEEL   rights: TSollicitantenFicheForm
-- scope: PS_STAMBOEKNUMMER IS NULL OR PS_STAMBOEKNUMMER = '' OR PS_STAMBOEKNUMMER LIKE '0%'
-- fields: IM_ID integer readonly
SELECT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_ANDEREVOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT,
       PS_GEBOORTEDATUM, PS_GEBOORTEDATUMONGEKEND, PS_GEBOORTEGEMEENTE_FK, PS_RIJKSREGISTERNUMMER, PS_GESLACHT,
       PS_BURGERLIJKESTAAT_FKP, PS_NATIONALITEIT_FK, PS_PARTNERNAAM, PS_PARTNERVOORNAAM, PS_PARTNERGDONGEKEND,
       PS_TAAL_FKP, PS_ROEPNAAM, PS_EMAIL, PS_EMAILPRIVE, PS_GSM, PS_ANCREAFFVRIJVOLDOENDE, PS_DIENSTANCBEREKEND,
       PS_FLAGS, CAST(:IM_ID AS INTEGER) AS IM_ID, PS_VERANDERDDOOR, PS_VERANDERDOP
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The addresses of an applicant; those of a person in service are the
-- staff file's.
-- provider: DSPSollicitantPersAdres
-- params: PS_ID integer default -1
-- table: PERSONEELADRES   key: PA_ID   generator: GEN_PERSONEELADRES   rights: TSollicitantenFicheForm
-- scope: PA_PERSONEEL_FK IN (SELECT PS_ID FROM PERSONEEL WHERE PS_STAMBOEKNUMMER IS NULL OR PS_STAMBOEKNUMMER = '' OR PS_STAMBOEKNUMMER LIKE '0%')
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(80) readonly
SELECT PA_ID, PA_PERSONEEL_FK, PA_TYPEADRES_FKP, PA_AANSPREKING_FKP, PA_NAAM, PA_ADRESBIJ_FKP, PA_TELEFOONBIJ_FKP,
       PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_GEMEENTE_FK, GM_POSTNUMMER, GM_DEELGEMEENTE, PA_TELEFOON, PA_GSM,
       PA_FAX, PA_EMAIL, PA_MAILING, PA_VERANDERDDOOR, PA_VERANDERDOP
FROM PERSONEELADRES
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
WHERE PA_PERSONEEL_FK = :PS_ID
ORDER BY PA_ID

-- The applications of a person with the governing body's rounds.
-- provider: DSPSollicitantFiche
-- params: IM_ID integer default -1, PS_ID integer default -1
-- table: WACHTLIJST   key: WL_ID   generator: GEN_WACHTLIJST   rights: TSollicitantenFicheForm
-- fields: WE_OMSCHRIJVING varchar(80) readonly
SELECT WL_ID, WL_PERSONEEL_FK, WL_WERVINGSEXAMEN_FK, WE_OMSCHRIJVING, WL_DATUMAANMELDING, WL_GELDIGTOT, WL_VOLDOET,
       WL_FLAGS, WL_SOLLICITEERTVOOR, WL_OPMERKING, WL_BESCHIKBAARVANAF, WL_BESCHIKBAARTOT, WL_BESCHIKBAREUREN,
       WL_WERKLOOSHEIDSUITKERINGSINDS, WL_EXAMEN1PROEF1, WL_EXAMEN1PROEF2, WL_EXAMEN2PROEF1, WL_EXAMEN2PROEF2,
       WL_EXAMEN3PROEF1, WL_EXAMEN3PROEF2, WL_VERANDERDDOOR, WL_VERANDERDOP
FROM WACHTLIJST
LEFT JOIN WERVINGSEXAMEN ON WE_ID = WL_WERVINGSEXAMEN_FK
WHERE WL_PERSONEEL_FK = :PS_ID
  AND (WE_INRICHTENDEMACHT_FK = :IM_ID OR WL_WERVINGSEXAMEN_FK IS NULL)
ORDER BY WL_DATUMAANMELDING, WL_ID

-- The round of spontaneous applications of a governing body.
-- provider: DSPGetSpontaneSollicitatieID
-- params: IM_ID integer default -1
-- rights: *
SELECT WE_ID, WE_OMSCHRIJVING
FROM WERVINGSEXAMEN
WHERE WE_INRICHTENDEMACHT_FK = :IM_ID AND WE_SPONTAAN = '+'
ORDER BY WE_ID

-- The number a new applicant's code is made of.
-- provider: DSPGetPersoneelsCode
-- rights: TSollicitantenFicheForm
-- fields: THEID integer
SELECT COALESCE(MAX(PS_ID), 0) + 1 AS THEID FROM PERSONEEL

-- The applications of a governing body still valid on a date, with the
-- categories and file flags they must all have (FLAGS), a text their wishes
-- contain (zoekterm in upper case, unless nozoekterm is "+") and, when
-- asked, only those that meet the requirements or have their file complete.
-- The municipality is that of the person's official address, else of his
-- first one.
-- provider: DSPSollicitantenOverzicht
-- params: IM_ID integer default -1, DATUMVAN date, FLAGS integer default 0, zoekterm varchar(260) default '%%', nozoekterm char(1) default '+', voldoet integer default 0, dossierok integer default 0
-- rights: TZoekSollicitantenForm
-- fields: WL_INDIENST char(1) readonly, WL_Gemeente varchar(80) readonly, IM_ID integer readonly
SELECT WL_ID, WL_VOLDOET, WL_DATUMAANMELDING, WL_FLAGS, WL_BESCHIKBAARVANAF,
       CASE WHEN EXISTS (SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = PS_ID) THEN '+' ELSE '-' END AS WL_INDIENST,
       GM_DEELGEMEENTE AS WL_Gemeente, PS_ID, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_GESLACHT,
       PA_GEMEENTE_FK, WE_ID, WE_INRICHTENDEMACHT_FK AS IM_ID
FROM WACHTLIJST
JOIN WERVINGSEXAMEN ON WE_ID = WL_WERVINGSEXAMEN_FK
JOIN PERSONEEL ON PS_ID = WL_PERSONEEL_FK
LEFT JOIN PERSONEELADRES ON PA_ID = COALESCE(
    (SELECT MIN(OA.PA_ID) FROM PERSONEELADRES OA JOIN PARMTAB OT ON OT.P_ID = OA.PA_TYPEADRES_FKP
     WHERE OA.PA_PERSONEEL_FK = PS_ID AND OT.P_CODE = 'O'),
    (SELECT MIN(EA.PA_ID) FROM PERSONEELADRES EA WHERE EA.PA_PERSONEEL_FK = PS_ID))
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
WHERE WE_INRICHTENDEMACHT_FK = :IM_ID
  AND (:DATUMVAN IS NULL OR WL_GELDIGTOT >= :DATUMVAN)
  AND (WL_FLAGS & :FLAGS) = :FLAGS
  AND (:nozoekterm = '+' OR UPPER(WL_SOLLICITEERTVOOR) LIKE :zoekterm)
  AND (:voldoet = 0 OR WL_VOLDOET = '+')
  AND (:dossierok = 0 OR (WL_FLAGS & 1) = 1)
ORDER BY PS_NAAM, PS_VOORNAAM, WL_ID

-- The same applications of persons who also have a diploma of a level
-- (niveau, -1 any), a qualification (bewijs, -1 any) and a certificate
-- text (zoekdiploma, in any case, unless nozoekdiploma is "+").
-- provider: DSPSollicitantMetDiploma
-- params: IM_ID integer default -1, DATUMVAN date, FLAGS integer default 0, zoekterm varchar(260) default '%%', nozoekterm char(1) default '+', voldoet integer default 0, dossierok integer default 0, niveau integer default -1, bewijs integer default -1, zoekdiploma varchar(260) default '%%', nozoekdiploma char(1) default '+'
-- rights: TZoekSollicitantenForm
-- fields: WL_INDIENST char(1) readonly, WL_Gemeente varchar(80) readonly, IM_ID integer readonly
SELECT WL_ID, WL_VOLDOET, WL_DATUMAANMELDING, WL_FLAGS, WL_BESCHIKBAARVANAF,
       CASE WHEN EXISTS (SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = PS_ID) THEN '+' ELSE '-' END AS WL_INDIENST,
       GM_DEELGEMEENTE AS WL_Gemeente, PS_ID, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_GESLACHT,
       PA_GEMEENTE_FK, WE_ID, WE_INRICHTENDEMACHT_FK AS IM_ID, WE_PUBLICATIEDATUM
FROM WACHTLIJST
JOIN WERVINGSEXAMEN ON WE_ID = WL_WERVINGSEXAMEN_FK
JOIN PERSONEEL ON PS_ID = WL_PERSONEEL_FK
LEFT JOIN PERSONEELADRES ON PA_ID = COALESCE(
    (SELECT MIN(OA.PA_ID) FROM PERSONEELADRES OA JOIN PARMTAB OT ON OT.P_ID = OA.PA_TYPEADRES_FKP
     WHERE OA.PA_PERSONEEL_FK = PS_ID AND OT.P_CODE = 'O'),
    (SELECT MIN(EA.PA_ID) FROM PERSONEELADRES EA WHERE EA.PA_PERSONEEL_FK = PS_ID))
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
WHERE WE_INRICHTENDEMACHT_FK = :IM_ID
  AND (:DATUMVAN IS NULL OR WL_GELDIGTOT >= :DATUMVAN)
  AND (WL_FLAGS & :FLAGS) = :FLAGS
  AND (:nozoekterm = '+' OR UPPER(WL_SOLLICITEERTVOOR) LIKE :zoekterm)
  AND (:voldoet = 0 OR WL_VOLDOET = '+')
  AND (:dossierok = 0 OR (WL_FLAGS & 1) = 1)
  AND EXISTS (SELECT 1 FROM DIPLOMA
              WHERE DP_PERSONEEL_FK = PS_ID
                AND (:niveau = -1 OR DP_NIVEAU_FKP = :niveau)
                AND (:bewijs = -1 OR DP_BEKWAAMHEIDSBEWIJS_FK = :bewijs)
                AND (:nozoekdiploma = '+' OR UPPER(DP_GETUIGSCHRIFT) LIKE UPPER(:zoekdiploma)))
ORDER BY PS_NAAM, PS_VOORNAAM, WL_ID

-- The work experience of a person.
-- provider: DSPSollicitantWerkErvaring
-- params: PS_ID integer default -1
-- table: PERSONEELWERKERVARING   key: PC_ID   generator: GEN_PERSONEELWERKERVARING   rights: TSollicitantWerkErvaringForm
SELECT PC_ID, PC_PERSONEEL_FK, PC_VAN, PC_TOT, PC_NAAMBEDRIJF, PC_FUNCTIE, PC_OPMERKING, PC_FLAGS, PC_VERANDERDDOOR,
       PC_VERANDERDOP
FROM PERSONEELWERKERVARING
WHERE PC_PERSONEEL_FK = :PS_ID
ORDER BY PC_VAN, PC_ID

-- The follow-up notes of an application, with the name of the user who
-- entered each.
-- provider: DSPSollicitantOpvolging
-- params: WL_ID integer default -1
-- table: WACHTLIJSTOPVOLGING   key: WO_ID   generator: GEN_WACHTLIJSTOPVOLGING   rights: TSollicitantOpvolgingForm
-- fields: WO_INGEBRACHTDOORTEXT varchar(120) readonly
SELECT WO_ID, WO_WACHTLIJST_FK, WO_INGEBRACHTDOOR_FK, WO_INGEBRACHTOP, WO_OPMERKING,
       GB_NAAM AS WO_INGEBRACHTDOORTEXT, WO_VERANDERDDOOR, WO_VERANDERDOP
FROM WACHTLIJSTOPVOLGING
LEFT JOIN GEBRUIKER ON GB_ID = WO_INGEBRACHTDOOR_FK
WHERE WO_WACHTLIJST_FK = :WL_ID
ORDER BY WO_INGEBRACHTOP, WO_ID
