-- What the extended pupil import compares the lines of a CSV file with.
-- The import reads each list once per file and searches it locally, so
-- the lists of one pupil also give every pupil's rows with LL_ID -1.

-- Every pupil with the numbers, names and birth data he is recognised by,
-- and his official address (address type "O" of the code type "TPAD").
-- provider: DSPSelectLeerlingAdres
-- rights: TImportLeerlingenUitgebreidForm
SELECT LL_ID, LL_RIJKSREGISTERNR, LL_BISNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, LL_NATIONALITEIT_FK,
       LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                     WHERE A.LA_LEERLING_FK = LL_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O')
ORDER BY LL_ID

-- The enrolments of a pupil (of every pupil with LL_ID -1), once for each
-- institution of this database that the enrolment's school is (IS_ID
-- empty for another school).
-- provider: DSPSelectInschrijving
-- params: LL_ID integer default -1
-- rights: TImportLeerlingenUitgebreidForm
SELECT IU_ID, IU_LEERLING_FK AS LL_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_SCHOOL_FK AS SC_ID,
       SC_INSTELLINGSNUMMER, SC_NAAM, IS_ID
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK AND IS_ID <> 0
WHERE :LL_ID = -1 OR IU_LEERLING_FK = :LL_ID
ORDER BY IU_LEERLING_FK, IU_DATUMINSCHRIJVING, IU_ID, IS_ID

-- The class groups of an institution in a school year (RECORDTYPE 0), each
-- with its subject package and that package's administrative group, and
-- the administrative group with the code given (RECORDTYPE 1).
-- provider: DSPSelectKGVKAG
-- params: IS_ID integer default -1, SJ_ID integer default -1, AG_CODE varchar(6)
-- rights: TImportLeerlingenUitgebreidForm
-- fields: RECORDTYPE integer readonly, KG_ID integer readonly, VK_ID integer readonly, AG_ID integer readonly, KL_CODE varchar(10) readonly, KG_CODE varchar(5) readonly, AG_CODE varchar(6) readonly
SELECT 1 AS RECORDTYPE, CAST(NULL AS INTEGER) AS KG_ID, CAST(NULL AS INTEGER) AS VK_ID, AG_ID,
       CAST(NULL AS VARCHAR(10)) AS KL_CODE, CAST(NULL AS VARCHAR(5)) AS KG_CODE, AG_CODE
FROM ADMGROEP
WHERE AG_CODE = :AG_CODE
UNION ALL
SELECT 0 AS RECORDTYPE, KG_ID, VK_ID, AG_ID, KL_CODE, KG_CODE, AG_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY RECORDTYPE DESC, KG_CODE, KL_CODE, KG_ID

-- The pupils that have an address of the type with the code given (of the
-- code type "TPAD").
-- provider: DSPSelectLLMetAdresType
-- params: TPADCODE varchar(10)
-- rights: TImportLeerlingenUitgebreidForm
SELECT DISTINCT LA_LEERLING_FK
FROM LEERLINGADRES
JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE P_TYPE = 'TPAD' AND P_CODE = :TPADCODE
ORDER BY LA_LEERLING_FK

-- The result rows of the central-registration import (job 482): one per
-- file row, with the pupil found or created (LL_ID empty when the row was
-- skipped).
-- provider: DSPSelectImportLeerlingen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TImportLeerlingenForm
-- fields: LL_ID integer readonly
SELECT J_ID, J_TEXT1, J_TEXT2, J_TEXT3, J_EXTRALONGTEXT1, J_INTEGER1 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 482
ORDER BY J_ID

-- The log rows of one run of the extended pupil import's job (491), in the
-- order they were written: the time, insert (1) or edit (2), the table
-- (0 the pupil) and the message.
-- provider: DSPCSVImportLogs
-- params: J_JOBID integer default -1 alias JobID
-- rights: TImportLeerlingenUitgebreidForm
-- fields: LOGTIMESTAMP varchar(50) readonly, EDITORINSERT integer readonly, CSVIMPORTTABLE integer readonly, LOGMESSAGE varchar(255) readonly
SELECT J_ID, J_TEXT1 AS LOGTIMESTAMP, J_INTEGER1 AS EDITORINSERT, J_INTEGER2 AS CSVIMPORTTABLE,
       J_EXTRALONGTEXT1 AS LOGMESSAGE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 491
ORDER BY J_ID
