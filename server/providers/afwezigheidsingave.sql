-- Entering pupils' absences: per class for one date (the rows of job 17)
-- and per pupil (the absences of an enrolment), with what both screens
-- read around them: the class's calendar, its main structures and the
-- counts of the school year.

-- The rows of job 17: one per pupil of the class on the date, with the
-- stored morning and afternoon absence and the codes and remarks entered.
-- provider: DSPAfwezigIngave
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER12, J_TEXT1, J_TEXT2,
       J_TEXT3, J_TEXT4, J_DATE1, J_INTEGER13, J_INTEGER6, J_INTEGER7, J_INTEGER9, J_INTEGER10,
       J_SHORTTEXT2, J_SHORTTEXT3, J_INTEGER8, J_INTEGER11,
       J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 17
ORDER BY J_INTEGER12, J_TEXT3, J_TEXT4, J_ID

-- The calendar a class of the institution is tied to in the school year
-- of the date; no row when it has none.
-- provider: DSPCheckKlasKalender
-- params: WERKDATUM date, IS_ID integer default -1, KL_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_KALENDER_FK, KL_VERANDERDDOOR, KL_VERANDERDOP,
       AK_ID, AK_CODE, AK_OMSCHRIJVING
FROM KLAS
JOIN SCHOOLKALENDER ON AK_ID = KL_KALENDER_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_ID = :KL_ID AND KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGEXT >= :WERKDATUM

-- The rows of a class's calendar that still hold on the date or later.
-- provider: DSPKalenderDetailsOfKlas
-- params: KL_ID integer default -1, WERKDATUM date
-- rights: *
SELECT KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, KD_VANWEEKDAG, KD_TOTWEEKDAG,
       KD_VERANDERDDOOR, KD_VERANDERDOP
FROM KALENDERDETAIL
JOIN KLAS ON KL_KALENDER_FK = KD_KALENDER_FK
WHERE KL_ID = :KL_ID AND KD_TOT >= :WERKDATUM
ORDER BY KD_VAN, KD_VANUUR, KD_ID

-- The main structures of a class: those of the administrative groups of
-- its career lines.
-- provider: DSPHsInKlas
-- params: KL_ID integer default -1
-- rights: *
SELECT DISTINCT P_CODE
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP
WHERE KG_KLAS_FK = :KL_ID
ORDER BY P_CODE

-- The coded absences of a pupil in the school year of the work date: those of
-- the enrolment (SC_ID = EIGENSC_ID) and those another institution of the
-- pupil entered on its own enrolment (read-only: only the enrolment's own
-- absences are written).
-- provider: DSPLeerlingAfwezig
-- params: IU_ID integer default -1, WERKDATUM date
-- table: AFWEZIGHEID   key: AF_ID   generator: GEN_AFWEZIGHEID   rights: TLeerlingAfwezigForm|TTelaatRegistratieForm
-- scope: AF_INUIT_FK = :IU_ID
-- fields: AC_CODE varchar(5) readonly, AC_ZEROZU varchar(1) readonly, AC_DISCIMUS varchar(2) readonly, SC_ID integer readonly, EIGENSC_ID integer readonly
SELECT AF_ID, AF_INUIT_FK, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_CODE_FKP,
       AF_REFERENTIE, AF_BRIEFJEVAN_FKP, AF_COMMENTAAR, AF_VERANDERDOP, AF_VERANDERDDOOR,
       AC_CODE, AC_ZEROZU, AC_DISCIMUS, A.IU_SCHOOL_FK AS SC_ID, E.IU_SCHOOL_FK AS EIGENSC_ID
FROM INUIT E
JOIN INUIT A ON A.IU_LEERLING_FK = E.IU_LEERLING_FK
JOIN AFWEZIGHEID ON AF_INUIT_FK = A.IU_ID
JOIN SCHOOLJAAR ON SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGEXT >= :WERKDATUM
LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE E.IU_ID = :IU_ID AND AF_CODE_FKP IS NOT NULL
  AND (A.IU_ID = E.IU_ID OR A.IU_SCHOOL_FK <> E.IU_SCHOOL_FK)
  AND AF_TOT >= SJ_GELDIGVAN AND AF_VAN <= SJ_GELDIGEXT
ORDER BY AF_VAN, AF_VANUUR, AF_ID

-- The half days of an enrolment from Van to Tot whose collected code is
-- Code: by the Zerozu code (Telwijze 0), the institution's own code (1) or
-- the Discimus code (2).
-- provider: DSPTelAfwezigheden
-- params: CODE varchar(5), TELWIJZE integer default 0, VAN date, TOT date, IU_ID integer default -1
-- rights: *
-- fields: AANTAL integer
SELECT COUNT(*) AS AANTAL
FROM LEERLINGAFWEZIGHEID
WHERE LAF_INUIT_FK = :IU_ID AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT
  AND ((:TELWIJZE = 0 AND LAF_CODE = :CODE)
       OR (:TELWIJZE = 1 AND LAF_CODEEIGEN = :CODE)
       OR (:TELWIJZE = 2 AND LAF_CODEDISCIMUS = :CODE))

-- The absences of an enrolment from Van to Tot whose code has the Zerozu
-- code "Z".
-- provider: DSPTelZPeriodes
-- params: VAN date, TOT date, IU_ID integer default -1
-- rights: *
-- fields: AANTAL integer
SELECT COUNT(*) AS AANTAL
FROM AFWEZIGHEID
JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE AF_INUIT_FK = :IU_ID AND AC_ZEROZU = 'Z' AND AF_TOT >= :VAN AND AF_VAN <= :TOT
