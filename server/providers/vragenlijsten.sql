-- Tests and questionnaires: the definitions, their rubrics and questions,
-- the answered tests of persons and the answer rows of job 258.

-- One definition.
-- provider: DSPSelectTestDefinitie
-- params: VD_ID integer default -1
-- rights: *
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER, VD_INVULLEERAAR,
       VD_VERANDERDDOOR, VD_VERANDERDOP
FROM EVALUATIEDEFINITIE
WHERE VD_ID = :VD_ID

-- The definitions kept for an owner (EVO_VOORTYPE 2: an institution).
-- provider: DSPPersoonTestDefinities
-- params: EVO_VOOR_FK integer default -1, EVO_VOORTYPE integer default 2
-- rights: *
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER,
       EVO_VOOR_FK, EVO_VOORTYPE
FROM EVALUATIEDEFINITIE
JOIN EVALUATIEVOOR ON EVO_EVALUATIEDEFINITIE_FK = VD_ID
WHERE EVO_VOOR_FK = :EVO_VOOR_FK AND EVO_VOORTYPE = :EVO_VOORTYPE
ORDER BY VD_CODE

-- The questions of a definition, to edit; VDD_Rubriek is the code of the
-- question's rubric ("-?-" when the definition has no such rubric).
-- provider: DSPTestDefinitieVragen
-- params: VD_ID integer default -1
-- table: EVALUATIEDEFINITIEDETAILS   key: VDD_ID   generator: GEN_EVALUATIEDEFINITIEDETAILS   rights: TPersoonTestVragenForm|TPersoneelTestVragenForm   owner: TPersoonTestVragenForm|TPersoneelTestVragenForm
-- fields: VDD_Rubriek varchar(10) readonly
SELECT VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG,
       VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, VDD_GROEP, VDD_VERANDERDDOOR, VDD_VERANDERDOP,
       COALESCE((SELECT R.VDD_CODE FROM EVALUATIEDEFINITIEDETAILS R
                 WHERE R.VDD_EVALUATIEDEFINITIE_FK = EVALUATIEDEFINITIEDETAILS.VDD_EVALUATIEDEFINITIE_FK
                   AND R.VDD_CRITERIUM = EVALUATIEDEFINITIEDETAILS.VDD_CRITERIUM AND R.VDD_VRAAG = 0
                 ORDER BY R.VDD_ID LIMIT 1), '-?-') AS VDD_Rubriek
FROM EVALUATIEDEFINITIEDETAILS
WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID AND VDD_VRAAG > 0
ORDER BY VDD_CRITERIUM, VDD_VRAAG, VDD_ID

-- Rubrics and questions of a definition, as the answering screen reads them.
-- provider: DSPSelectTestDefinitieVragenlijst
-- params: VD_ID integer default -1
-- rights: *
SELECT VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG,
       VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, VDD_GROEP
FROM EVALUATIEDEFINITIEDETAILS
WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID
ORDER BY VDD_CRITERIUM, VDD_VRAAG, VDD_GROEP, VDD_ID

-- The rubrics of a definition.
-- provider: DSPSelectTestRubrieken
-- params: VD_ID integer default -1
-- rights: *
SELECT VDD_ID, VDD_CRITERIUM, VDD_CODE, VDD_OMSCHRIJVING
FROM EVALUATIEDEFINITIEDETAILS
WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID AND VDD_VRAAG = 0
ORDER BY VDD_CRITERIUM

-- The answered tests of a definition, with the staff member or enrolment
-- they are of.
-- provider: DSPPersoonTestenPerDefinitie
-- params: VD_ID integer default -1
-- rights: *
-- fields: PET_PERSOON varchar(101) readonly
SELECT PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE,
       CASE WHEN PET_PERSOONTYPE = 1
            THEN (SELECT TRIM(PS_NAAM || ' ' || COALESCE(PS_VOORNAAM, '')) FROM PERSONEEL WHERE PS_ID = PET_PERSOON_FK)
            ELSE CAST(PET_PERSOON_FK AS VARCHAR(20)) END AS PET_PERSOON
FROM PERSONEELEVALUATIETEST
WHERE PET_EVALUATIEDEFINITIE_FK = :VD_ID
ORDER BY PET_AFGELEGDOP DESC, PET_ID

-- The answer rows of job 258, one per question; only the answer (J_INTEGER3
-- the checked answers, J_MEMO the text) is written back.
-- provider: DSPPersoneeltestVragen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- scope: J_JOBTYPE = 258
-- fields: J_JOBID integer readonly, J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, VDD_CODE varchar(10) readonly, VDD_OMSCHRIJVING varchar(2048) readonly, VDD_TYPEVRAAG integer readonly, VDD_CRITERIUM integer readonly, VDD_VRAAG integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_MEMO,
       VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_CRITERIUM, VDD_VRAAG
FROM JOBDATA
LEFT JOIN EVALUATIEDEFINITIEDETAILS ON VDD_ID = J_INTEGER2
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 258
ORDER BY J_ID

-- The moment a person's test was taken.
-- command: DSPPersoneelTestUpdAfgelegdOp
-- params: PET_ID integer, PET_AFGELEGDOP datetime
-- rights: TPersoonVragenlijstForm|TPersoneelVragenlijstForm edit
UPDATE PERSONEELEVALUATIETEST
   SET PET_AFGELEGDOP = :PET_AFGELEGDOP, PET_VERANDERDDOOR = :QUMO_USER, PET_VERANDERDOP = :QUMO_NOW
 WHERE PET_ID = :PET_ID
