-- What a batch of report cards reads: the print model with its form, the
-- pupils of a class or class group on a date, the class's points model and
-- grades, its subject parts with their subjects and teachers, and a web
-- report with its form. Also the types of pupil-tracking records that the
-- report scripts' rights functions judge. Read-only: no table.

-- A print model with its report form (newer models) or its own older
-- template.
-- provider: DSPRapportFormulier
-- rights: *
-- params: MR_ID integer default -1
SELECT MR_ID, MR_CODE, MR_OMSCHRIJVING, MR_TYPE, MR_FORMULIER, MR_DEFINITIE, MR_RAPPORTMEMOTYPE_FKP,
       RF_ID, RF_FORMULIER, RF_KOLOMBESCHRIJVING, RF_OPTIES
FROM MODELRAPPORT
LEFT JOIN RAPPORTFORMULIER ON RF_ID = MR_RAPPORTFORMULIER_FK
WHERE MR_ID = :MR_ID

-- The pupils of a class whose career line runs over the period, in the
-- order of their names.
-- provider: DSPRapportKlasLeerlingen
-- rights: *
-- params: KL_ID integer default -1, BeginDatum date, EindDatum date
SELECT LB_ID, LB_KLASNUMMER, KG_ID, IU_ID, LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :EindDatum AND LB_TOT >= :BeginDatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The same for one class group.
-- provider: DSPRapportKlasGroepLeerlingen
-- rights: *
-- params: KG_ID integer default -1, BeginDatum date, EindDatum date
SELECT LB_ID, LB_KLASNUMMER, IU_ID, LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE LB_KLASGROEP_FK = :KG_ID AND LB_VAN <= :EindDatum AND LB_TOT >= :BeginDatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- A class's points model and the grades collected for it (no model or no
-- grades: null columns).
-- provider: DSPKlasPuntenEnModel
-- rights: *
-- params: KL_ID integer default -1
SELECT KL_ID, MU_ID, MU_SPREADSHEET, MU_OPTIES, KP_ID, KP_PUNTEN
FROM KLAS
LEFT JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
LEFT JOIN KLASPUNTEN ON KP_KLAS_FK = KL_ID
WHERE KL_ID = :KL_ID

-- The subject parts of a class with their subjects.
-- provider: DSPKLasVakonderdeelVakIDMap
-- rights: *
-- params: KL_ID integer default -1
SELECT KV_VAKONDERDEEL_ID AS MN_ID, KV_VAK_ID AS MA_ID, KV_BLOK_ID AS MB_ID, KV_INGERICHTVAK_ID AS IV_ID
FROM KLASVAKONDERDEEL
WHERE KV_KLAS_FK = :KL_ID
ORDER BY KV_VAKONDERDEEL_ID

-- The teachers of the subject parts of a class.
-- provider: DSPKlasVakTitularissen
-- rights: *
-- params: KL_ID integer default -1
SELECT KV_VAKONDERDEEL_ID AS MN_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM KLASVAKONDERDEEL
JOIN PERSONEEL ON PS_ID = KV_TITULARIS_FK
WHERE KV_KLAS_FK = :KL_ID
ORDER BY KV_VAKONDERDEEL_ID

-- A web report with its form and print recipe: the form of its print
-- template, else the form it names itself.
-- provider: DSPWebRapSelectFormulier
-- rights: *
-- params: RA_ID integer default -1
SELECT RA_ID, RA_CODE, RA_OMSCHRIJVING, RA_SAMENSTELLING, RA_RAPPORTMEMOTYPE_FKP,
       RF_ID, RF_TYPE, RF_FORMULIER, RF_KOLOMBESCHRIJVING, RF_OPTIES
FROM WEBRAPPORT
LEFT JOIN RAPPORTAFDRUKSJABLOON ON RAS_ID = RA_RAPPORTAFDRUKSJABLOON_FK
LEFT JOIN RAPPORTFORMULIER ON RF_ID = COALESCE(RAS_RAPPORTFORMULIER_FK, RA_RAPPORTFORMULIER_FK)
WHERE RA_ID = :RA_ID

-- Pupil-information types of the roles in the mask (-1: every role).
-- provider: DSPLVSSelectInterventieType
-- rights: *
-- params: ROLMASK integer default -1
SELECT LVT_ID, LVT_CODE, LVT_OMSCHRIJVING, LVT_PARENT_FK, LVT_ROLLEN, LVT_COMBINATIES
FROM LVSTYPE
WHERE LVT_SOORT = 'I' AND (:ROLMASK = -1 OR (LVT_ROLLEN & :ROLMASK) <> 0)
ORDER BY LVT_ID

-- Guidance types of the roles in the mask.
-- provider: DSPLVSSelectBegeleidingType
-- rights: *
-- params: ROLMASK integer default -1
SELECT LVT_ID, LVT_CODE, LVT_OMSCHRIJVING, LVT_PARENT_FK, LVT_ROLLEN, LVT_COMBINATIES
FROM LVSTYPE
WHERE LVT_SOORT = 'B' AND (:ROLMASK = -1 OR (LVT_ROLLEN & :ROLMASK) <> 0)
ORDER BY LVT_ID

-- Guidance subtypes of the roles in the mask.
-- provider: DSPLVSSelectBegeleidingSubType
-- rights: *
-- params: ROLMASK integer default -1
SELECT LVT_ID, LVT_PARENT_FK, LVT_CODE, LVT_OMSCHRIJVING, LVT_ROLLEN, LVT_COMBINATIES
FROM LVSTYPE
WHERE LVT_SOORT = 'S' AND (:ROLMASK = -1 OR (LVT_ROLLEN & :ROLMASK) <> 0)
ORDER BY LVT_ID
