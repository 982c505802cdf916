-- Cancelling reports of an earlier Zerozu pupil submission
-- (TSchrappenZendingForm, job 67). The job checks the screen's right; the
-- job rows, like those of every job, belong to no screen.

-- The earlier submissions of an institution in a period: its documents
-- with lines, with the code and description of their type.
-- provider: DSPSelectSchrapZending
-- params: BeginDatum date, EindDatum date, IS_ID integer default -1
-- rights: TSchrappenZendingForm
-- fields: P_CODE varchar(10) readonly, P_OMSCHRIJVING varchar(80) readonly
SELECT DC_ID, DC_DATUM, DC_OMSCHRIJVING, P_CODE, P_OMSCHRIJVING
FROM INSTELLINGDOCUMENT
LEFT JOIN PARMTAB ON P_ID = DC_TYPE_FKP
WHERE DC_INSTELLING_FK = :IS_ID AND DC_DATUM >= :BeginDatum AND DC_DATUM <= :EindDatum
  AND EXISTS (SELECT 1 FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = DC_ID)
ORDER BY DC_DATUM, DC_ID

-- The reports of the chosen submission (the rows of job 67); only the tick
-- is edited.
-- provider: DSPSelectSchrapMeldingen
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER4, J_INTEGER3, J_LONGTEXT1, J_DATE1, J_DATE2,
       J_TEXT1, J_TEXT2, J_LONGTEXT2, J_LONGTEXT3, J_INTEGER1, J_INTEGER2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 67
ORDER BY J_INTEGER4, J_ID
