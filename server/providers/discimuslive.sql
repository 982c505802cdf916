-- What a live consultation of the department's pupil register (job 409)
-- answered. Every step leaves its rows under the consultation's job id with
-- the record type of the answer; the keys of the registered person are kept
-- under record type 1000 + the key's own type (0 person, 1 enrolment,
-- 2 enrolment in an administrative group, 4 pupil characteristics,
-- 17 certificates, 18 support), so they never mix with the answers and
-- leave with the job's other rows.

-- provider: DSPDiscimusLCGetData
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 409 alias JOBTYPE, J_TYPERECORD integer default -1 alias TYPERECORD RECORDTYPE
-- rights: *
SELECT *
FROM JOBDATA
WHERE J_JOBID = :J_JOBID
  AND J_JOBTYPE = :J_JOBTYPE
  AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_ID

-- provider: DSPDiscimusLCDumpGRPKEYS
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD - 1000 AS J_TYPERECORD, J_TEXT1, J_TEXT2, J_TEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID
  AND J_JOBTYPE = 409
  AND J_TYPERECORD >= 1000
ORDER BY J_ID

-- The official look-up lists the consultation names its codes by.
-- provider: DSPSelectLand
-- rights: *
SELECT LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM, LN_ISOCODE, LN_ACTIEF, LN_AANVANGSDATUM, LN_EINDDATUM, LN_FLAGS
FROM LANDEN
ORDER BY LN_NAAM

-- NA_STANDAARD "+" marks the nationality a new pupil gets.
-- provider: DSPSelectNationaliteit
-- rights: *
SELECT NA_ID, NA_NISCODE, NA_OMSCHRIJVING, NA_VLUCHTELING, NA_GELDIGVAN, NA_GELDIGTOT, NA_STANDAARD
FROM NATIONALITEIT
ORDER BY NA_OMSCHRIJVING

-- provider: DSPSelectSchool
-- rights: *
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_HOOFDSTRUCTUUR_FKP, SC_NAAM, GM_DEELGEMEENTE
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
ORDER BY SC_INSTELLINGSNUMMER

-- provider: DSPSelectAdmGroep
-- rights: *
SELECT AG_ID, AG_CODE, AG_RECORDTYPE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, P_CODE,
       AG_LEERJAAR_FKP, AG_GRAAD_FKP, AG_LEERJAARINGRAAD_FKP, AG_GELDIGVAN, AG_GELDIGTOT, AG_ONDERWIJSVORM_FKP,
       AG_OPLEIDINGSVORM_FKP, AG_AFDELING_FKP, AG_MODULE_FK, AG_SOORTLEERJAAR_FKP, AG_DKODOMEIN_FKP
FROM ADMGROEP
LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP
ORDER BY AG_CODE
