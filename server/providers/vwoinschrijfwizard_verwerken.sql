-- The execution page of the adult-education enrolment wizard (job 347): the
-- participant and course rows as the execution left them, the invoice rows
-- of the job (record type 7), the photo and enrolment flags it writes, the
-- invoices job 338 made, and the questionnaires of the institution with the
-- person test of an enrolment. Job rows are their own session's only.

-- J_INTEGER1 the participant, J_INTEGER2 his stay, IS_ID the institution;
-- J_EXTRALONGTEXT1 the photo taken on the participant page.
-- provider: DSPIWSelectCursist
-- params: J_JOBID integer default -1
-- rights: *
-- fields: IS_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3 AS IS_ID, J_TEXT1, J_TEXT2,
       J_EXTRALONGTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 0
ORDER BY J_ID

-- The course rows: J_INTEGER3 the enrolment, VL_ID the career (made by the
-- execution, or the waiting-list career), J_INTEGER8 the kind of leave.
-- provider: DSPIWSelectCurricula
-- params: J_JOBID integer default -1
-- rights: *
-- fields: VL_ID integer readonly
SELECT J_ID, J_JOBID, J_INTEGER1, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER8, J_DATE1,
       COALESCE(J_INTEGER19, J_INTEGER17) AS VL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 1
ORDER BY J_ID

-- provider: DSPIWSelectFactuur
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_JOBID, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7,
       J_INTEGER8, J_INTEGER9, J_INTEGER10, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 7
ORDER BY J_ID

-- The invoice row the page writes for every invoice made.
-- provider: DSPIWFactuur
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5,
       J_TEXT6
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 7
ORDER BY J_ID

-- provider: DSPIWLeerlingFoto
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TVWOInschrijfWizardForm
-- scope: LL_ID IS NOT NULL
SELECT LL_ID, LL_FOTO
FROM LEERLING
WHERE LL_ID = :LL_ID

-- The invoices job 338 made for its job id, with what the print needs of
-- their book.
-- provider: DSPAfdrukFacturen
-- params: J_JobId integer default -1
-- rights: *
-- fields: OVERSCHRIJVING varchar(20) readonly, BF_ACCOUNT varchar(50) readonly
SELECT J_ID, J_TYPERECORD, J_INTEGER1, CD_ID, CD_DOCUMENT, CD_YEAR, CD_MONTH, CD_SUMTOTAL, CD_OGM, DB_ID, DB_CODE,
       TR.P_CODE AS OVERSCHRIJVING, BF_ACCOUNT, DB_CREDITOR, DB_CREDITORSTREET, DB_CREDITORTOWN, DB_NAMEWRP
FROM JOBDATA
JOIN COMMDOC ON CD_ID = J_INTEGER1
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
LEFT JOIN PARMTAB TR ON TR.P_ID = DB_TRANSFER_FKP
LEFT JOIN BANKREKENINGFIRMA ON BF_ID = DB_BANKACCOUNTFIRM_FK
WHERE J_JOBID = :J_JobId AND J_JOBTYPE = 338
ORDER BY J_TYPERECORD, J_INTEGER1

-- provider: DSPVWOIWUpdateBEV
-- params: VWI_ID integer default -1
-- table: VWOINSCHRIJVING   key: VWI_ID   generator: GEN_VWOINSCHRIJVING   rights: TVWOInschrijfWizardForm
-- scope: VWI_ID IS NOT NULL
SELECT VWI_ID, VWI_FLAGS, VWI_VERANDERDDOOR, VWI_VERANDERDOP
FROM VWOINSCHRIJVING
WHERE VWI_ID = :VWI_ID

-- The questionnaires of an institution (owner type 2) valid today.
-- provider: DSPVWOIWSelectEvaluatieDefinitie
-- params: IS_ID integer default -1
-- rights: *
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_VAN, VD_TOT
FROM EVALUATIEDEFINITIE
JOIN EVALUATIEVOOR ON EVO_EVALUATIEDEFINITIE_FK = VD_ID AND EVO_VOORTYPE = 2
WHERE EVO_VOOR_FK = :IS_ID AND (VD_VAN IS NULL OR VD_VAN <= CURRENT_DATE) AND (VD_TOT IS NULL OR VD_TOT >= CURRENT_DATE)
ORDER BY VD_CODE, VD_ID

-- The person test of an enrolment's questionnaire (person type 2: the
-- enrolment).
-- provider: DSPVWOIWPersoonTest
-- params: OI_ID integer default -1
-- table: PERSONEELEVALUATIETEST   key: PET_ID   generator: GEN_PERSONEELEVALUATIETEST   rights: TVWOInschrijfWizardForm
-- scope: PET_PERSOONTYPE = 2
SELECT PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE, PET_VERANDERDDOOR,
       PET_VERANDERDOP
FROM PERSONEELEVALUATIETEST
WHERE PET_PERSOON_FK = :OI_ID AND PET_PERSOONTYPE = 2
ORDER BY PET_ID

-- The enrolled participant the wizard's links open.
-- provider: DSPIWZoekFormlink
-- params: LL_ID integer default -1
-- rights: *
SELECT LL_ID, LL_NAAM, LL_VOORNAAM
FROM LEERLING
WHERE LL_ID = :LL_ID
