-- The test and questionnaire definitions of an owner (EVO_VOORTYPE 2: an
-- institution), to keep; a new definition is tied to its owner through
-- DSPPersoonTestVoor.
-- provider: DSPPersoonTestDefinitiesBeheer
-- params: EVO_VOOR_FK integer default -1, EVO_VOORTYPE integer default 2
-- table: EVALUATIEDEFINITIE   key: VD_ID   generator: GEN_EVALUATIEDEFINITIE   rights: TPersoonTestForm
-- fields: EVO_VOOR_FK integer readonly, EVO_VOORTYPE integer readonly
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER, VD_INVULLEERAAR,
       EVO_VOOR_FK, EVO_VOORTYPE, VD_VERANDERDDOOR, VD_VERANDERDOP
FROM EVALUATIEDEFINITIE
JOIN EVALUATIEVOOR ON EVO_EVALUATIEDEFINITIE_FK = VD_ID
WHERE EVO_VOOR_FK = :EVO_VOOR_FK AND EVO_VOORTYPE = :EVO_VOORTYPE
ORDER BY VD_CODE, VD_ID

-- The owners of a definition.
-- provider: DSPPersoonTestVoor
-- params: VD_ID integer default -1
-- table: EVALUATIEVOOR   key: EVO_ID   generator: GEN_EVALUATIEVOOR   rights: TPersoonTestForm
SELECT EVO_ID, EVO_EVALUATIEDEFINITIE_FK, EVO_VOOR_FK, EVO_VOORTYPE, EVO_VERANDERDDOOR, EVO_VERANDERDOP
FROM EVALUATIEVOOR
WHERE EVO_EVALUATIEDEFINITIE_FK = :VD_ID
ORDER BY EVO_ID

-- The rubrics (criteria) of a definition: its rows without question.
-- provider: DSPTestDefinitieRubriek
-- params: VD_ID integer default -1
-- table: EVALUATIEDEFINITIEDETAILS   key: VDD_ID   generator: GEN_EVALUATIEDEFINITIEDETAILS   rights: TPersoonTestForm|TPersoneelTestForm   owner: TPersoonTestVragenForm|TPersoneelTestVragenForm
-- scope: VDD_VRAAG = 0
SELECT VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_VERANDERDDOOR,
       VDD_VERANDERDOP
FROM EVALUATIEDEFINITIEDETAILS
WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID AND VDD_VRAAG = 0
ORDER BY VDD_CRITERIUM, VDD_ID
