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

-- The counts of job 244 per administrative group (document A on 1 October,
-- F on 1 February), or per age group (document E): the rows of the record
-- type asked.
-- provider: DSPDKOStatistiekAF
-- params: J_JOBID integer default -1 alias Jobid, typerecord integer default 1
-- rights: TDKOStatistiekForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_SHORTTEXT2, J_INTEGER3, J_SHORTTEXT3,
       J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER4, J_INTEGER5, J_INTEGER8, J_INTEGER6, J_INTEGER7
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 244 AND J_TYPERECORD = :typerecord
ORDER BY J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT1, J_ID

-- provider: DSPDKOStatistiekE
-- params: J_JOBID integer default -1 alias Jobid, typerecord integer default 2
-- rights: TDKOStatistiekForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 244 AND J_TYPERECORD = :typerecord
ORDER BY J_INTEGER1, J_ID

-- The enrolment fees of job 244: per tariff and per reduction attest, of
-- the official fees (record types 3, 4) and of the temporary projects (5,
-- 6), in their order.
-- provider: DSPDKOStatistiekD
-- params: J_JOBID integer default -1 alias Jobid
-- rights: TDKOStatistiekForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, J_INTEGER1, J_INTEGER2,
       J_INTEGER3, J_INTEGER4, J_INTEGER8, J_INTEGER5, J_INTEGER6, J_INTEGER7
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 244 AND J_TYPERECORD BETWEEN 3 AND 6
ORDER BY J_TYPERECORD, J_INTEGER6, J_ID

-- The pupils behind a count of document A: the official options in the
-- administrative group of the school's enrolments running on the date.
-- provider: DSPDKOLLDocA
-- params: sc_id integer default -1, werkdatum date, ag_id integer default -1
-- rights: TDKOStatistiekForm
SELECT DISTINCT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOVERIFICATIE
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKV_ADMGROEP_FK = :ag_id AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
  AND (DKV_FLAGS & 2) = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils behind a count of document F: the options in the group whose
-- fundability is fundable ("02", "09") or half fundable ("04"); every
-- group's (the names list of document F) for a group of -1.
-- provider: DSPDKOLLDocF
-- params: sc_id integer default -1, werkdatum date, ag_id integer default -1
-- rights: TDKOStatistiekForm
SELECT DISTINCT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, AG_CODE,
       AG_OMSCHRIJVING, F.P_CODE AS FIN_CODE
FROM DKOVERIFICATIE
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN PARMTAB F ON F.P_ID = DKV_FINANCIERBAARHEID_FKP
WHERE IU_SCHOOL_FK = :sc_id AND (DKV_ADMGROEP_FK = :ag_id OR :ag_id = -1) AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
  AND F.P_CODE IN ('02', '04', '09')
ORDER BY AG_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils behind a tariff of document D: the official fees of that
-- amount of the school's enrolments running on the date.
-- provider: DSPDKOLLDocDTariefMetGeld
-- params: sc_id integer default -1, werkdatum date, bedrag currency default 0
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 0 AND DKT_BEDRAG = :bedrag AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID

-- The free enrolments of document D: the official fees of 0.
-- provider: DSPDKOLLDocDTariefZG
-- params: sc_id integer default -1, werkdatum date
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 0 AND DKT_BEDRAG = 0 AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID

-- The pupils behind a reduction attest of document D.
-- provider: DSPDKOLLDocDInschrVT
-- params: sc_id integer default -1, werkdatum date, attest_id integer default -1
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 0 AND DKT_ATTEST_FKP = :attest_id AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID

-- The same three lists of the experiment fees of the temporary projects.
-- provider: DSPDKOLLDocDTariefExpMetGeld
-- params: sc_id integer default -1, werkdatum date, bedrag currency default 0
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 4 AND DKT_BEDRAG = :bedrag AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID

-- provider: DSPDKOLLDocDTariefExpZG
-- params: sc_id integer default -1, werkdatum date
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 4 AND DKT_BEDRAG = 0 AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID

-- provider: DSPDKOLLDocDInschrExpVT
-- params: sc_id integer default -1, werkdatum date, attest_id integer default -1
-- rights: TDKOStatistiekForm
SELECT DKT_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM DKOTEBETALEN
JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :sc_id AND DKT_TYPE = 4 AND DKT_ATTEST_FKP = :attest_id AND IU_DATUMINSCHRIJVING <= :werkdatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKT_ID
