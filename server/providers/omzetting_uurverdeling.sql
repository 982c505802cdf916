-- Turning the approved hour-allocation fiches of a school year into
-- assignments (job 514): the active fiches, the prepared fiches and what
-- the trial run and the run stored per fiche.

-- The active fiches of a school year across institutions. UF_SELECTED is
-- the screen's mark; the screen writes back only the fiche's flags.
-- provider: DSPActieveFicheSJ
-- params: SJ_ID integer default -1
-- table: UURVERDELINGFICHE   key: UF_ID   rights: TPSOmzettingUurverdelingToOpdracht   owner: TUurverdelingFicheForm
-- fields: IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SJ_CODE varchar(5) readonly, SJ_OMSCHRIJVINGKORT varchar(20) readonly, UF_SELECTED char(1) readonly
SELECT UF_ID, UF_CODE, UF_OMSCHRIJVING, UF_CHECKRESULT, UF_SCHOOLJAAR_FK, UF_INSTELLING_FK, IS_ID, IS_CODE,
       IS_NAAMGEBRUIKER, SJ_CODE, SJ_OMSCHRIJVINGKORT, UF_FLAGS, UF_VERANDERDDOOR, UF_VERANDERDOP,
       CAST('-' AS CHAR(1)) AS UF_SELECTED
FROM UURVERDELINGFICHE
JOIN INSTELLING ON IS_ID = UF_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = UF_SCHOOLJAAR_FK
WHERE UF_SCHOOLJAAR_FK = :SJ_ID AND (UF_FLAGS & 2) <> 0
ORDER BY IS_CODE, UF_CODE, UF_ID

-- The fiches step 1 of the job prepared.
-- provider: DSPPreparedFiches
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TPSOmzettingUurverdelingToOpdracht
-- fields: UF_SELECTED char(1)
SELECT J_ID, UF_ID, UF_CODE, UF_OMSCHRIJVING, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, UF_FLAGS, SJ_OMSCHRIJVINGKORT,
       CAST('-' AS CHAR(1)) AS UF_SELECTED
FROM JOBDATA
JOIN UURVERDELINGFICHE ON UF_ID = J_INTEGER1
JOIN INSTELLING ON IS_ID = UF_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = UF_SCHOOLJAAR_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 514 AND J_TYPERECORD = 1
ORDER BY IS_CODE, UF_CODE, UF_ID

-- The trial run's assignments and conflicts per fiche (JSON texts).
-- provider: DSPSelectJSNVerwerk
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TPSOmzettingUurverdelingToOpdracht
-- fields: UF_ID integer, RESULT text, CONFLICT text
SELECT R.J_INTEGER1 AS UF_ID, R.J_MEMO AS RESULT, C.J_MEMO AS CONFLICT
FROM JOBDATA R
LEFT JOIN JOBDATA C ON C.J_JOBID = R.J_JOBID AND C.J_JOBTYPE = 514 AND C.J_TYPERECORD = 3
                   AND C.J_INTEGER1 = R.J_INTEGER1
WHERE R.J_JOBID = :J_JOBID AND R.J_JOBTYPE = 514 AND R.J_TYPERECORD = 2
ORDER BY R.J_INTEGER1

-- The run's problems per fiche (a JSON text).
-- provider: DSPSelectJSNProblems
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TPSOmzettingUurverdelingToOpdracht
-- fields: UF_ID integer
SELECT J_INTEGER1 AS UF_ID, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 514 AND J_TYPERECORD = 4
ORDER BY J_INTEGER1
