-- The check lists of an arts school before its certificates are awarded
-- (the course lines without points or without teacher) and its
-- statistical documents A, D, E and F: the counts job 244 stored and the
-- pupils behind each count.

-- The course lines of the school in the period whose teacher's points
-- (checkleraar = 1) or jury's points (checkjury = 1) are missing, by
-- teacher and pupil.
-- provider: DSPDKOLeerlingenZonderPunten
-- params: SC_ID integer default -1, begindatum date, einddatum date, checkjury integer default 0, checkleraar integer default 0
-- rights: *
SELECT PS_NAAM, PS_VOORNAAM, PS_CODE, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, IV_CODE, IV_NAAMGEBRUIKER,
       OPT.P_CODE AS AG_OPTIECODE, OPT.P_OMSCHRIJVING AS AG_OPTIEOMSCHRIJVING, IU_ID, LL_ID, LL_NAAMSORT,
       LL_VOORNAAMSORT, DKB_ID, PS_ID
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB OPT ON OPT.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK
LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK
WHERE IU_SCHOOL_FK = :SC_ID AND DKB_VAN <= :einddatum AND DKB_TOT >= :begindatum
  AND ((:checkleraar = 1 AND DKB_PUNTLERAAR IS NULL) OR (:checkjury = 1 AND DKB_PUNTJURY IS NULL))
ORDER BY PS_NAAM, PS_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID

-- The course lines of the school in the period that have no teacher, by
-- pupil.
-- provider: DSPDKOLeerlingenZonderLeerkracht
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date
-- rights: *
SELECT LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, IV_CODE, IV_NAAMGEBRUIKER, AG_OMSCHRIJVING,
       OPT.P_CODE AS AG_OPTIECODE, OPT.P_OMSCHRIJVING AS AG_OPTIEOMSCHRIJVING, VP_NAAM, IU_ID, LL_ID,
       LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID, LL_GEBOORTEDATUM
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB OPT ON OPT.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK
WHERE IU_SCHOOL_FK = :SC_ID AND DKB_VAN <= :EindDatum AND DKB_TOT >= :BeginDatum
  AND DKB_LEERKRACHT_FK IS NULL
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID
