-- The evaluation of arts-school pupils: models, subject parts, criteria
-- per period and the period dates of an institution and school year.

-- The models of an institution in a school year.
-- provider: DSPDKOEvaluatieModellen
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: DKOEVALUATIEMODEL   key: DEM_ID   generator: GEN_DKOEVALUATIEMODEL   rights: TDKOEvaluatieModelForm
-- fields: DEM_SELECTIE text
SELECT DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK, DEM_AANTALPERIODES, DEM_FLAGS,
       DEM_SELECTIE, DEM_VERANDERDDOOR, DEM_VERANDERDOP
FROM DKOEVALUATIEMODEL
WHERE DEM_INSTELLING_FK = :IS_ID AND DEM_SCHOOLJAAR_FK = :SJ_ID
ORDER BY DEM_CODE, DEM_ID

-- The subject parts of a model.
-- provider: DSPDKOEvaluatieOnderdelen
-- params: DEM_ID integer default -1
-- table: DKOEVALUATIEVAK   key: DEV_ID   generator: GEN_DKOEVALUATIEVAK   rights: TDKOEvaluatieModelOnderdelenForm
SELECT DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE, DEV_VERANDERDDOOR, DEV_VERANDERDOP
FROM DKOEVALUATIEVAK
WHERE DEV_MODEL_FK = :DEM_ID
ORDER BY DEV_CODE, DEV_ID

-- The criteria of one subject part, every period.
-- provider: DSPDKOEvaluatieCriteria
-- params: DEV_ID integer default -1
-- table: DKOEVALUATIECRITERIUM   key: DEC_ID   generator: GEN_DKOEVALUATIECRITERIUM   rights: TDKOEvaluatieCriteriaForm
-- owner: TDKOEvaluatieCriteriaForm
SELECT DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT,
       DEC_FLAGS, DEC_VERANDERDDOOR, DEC_VERANDERDOP
FROM DKOEVALUATIECRITERIUM
WHERE DEC_VAK_FK = :DEV_ID
ORDER BY DEC_CODE, DEC_ID

-- The criteria of every subject part of a model, with the part's code and
-- order.
-- provider: DSPDKOEvaluatieModelCriteria
-- params: DEM_ID integer default -1
-- table: DKOEVALUATIECRITERIUM   key: DEC_ID   generator: GEN_DKOEVALUATIECRITERIUM
-- rights: TDKOEvaluatieModelCriteriaForm|TDKOEvaluatieModelOnderdelenForm   owner: TDKOEvaluatieCriteriaForm
-- fields: DEV_CODE varchar(5) readonly, DEV_VOLGORDE integer readonly
SELECT DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT,
       DEC_FLAGS, DEC_VERANDERDDOOR, DEC_VERANDERDOP, DEV_CODE, DEV_VOLGORDE
FROM DKOEVALUATIECRITERIUM
JOIN DKOEVALUATIEVAK ON DEV_ID = DEC_VAK_FK
WHERE DEV_MODEL_FK = :DEM_ID
ORDER BY DEV_CODE, DEC_VOLGORDE, DEC_ID

-- The models of an institution in a school year, to choose from or tick.
-- provider: DSPDKOSelectEvaluatieModel
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
-- fields: DEM_SELECTED varchar(1)
SELECT DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, '-' AS DEM_SELECTED
FROM DKOEVALUATIEMODEL
WHERE DEM_INSTELLING_FK = :IS_ID AND DEM_SCHOOLJAAR_FK = :SJ_ID
ORDER BY DEM_CODE, DEM_ID

-- The subject parts of a model, to choose from or tick.
-- provider: DSPDKOSelectEvaluatieVakUitModel
-- params: DEM_ID integer default -1
-- rights: *
-- fields: DEV_SELECTED varchar(1)
SELECT DEV_ID, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE, '-' AS DEV_SELECTED
FROM DKOEVALUATIEVAK
WHERE DEV_MODEL_FK = :DEM_ID
ORDER BY DEV_CODE, DEV_ID

-- The days between which teachers enter the results of each period.
-- provider: DSPDKOPeriodeData
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: DKOPERIODEDATA   key: DPD_ID   generator: GEN_DKOPERIODEDATA   rights: TDKOEvaluatiePeriodeDataForm
-- fields: DPD_PERIODE_CODE varchar(10) readonly, DPD_PERIODE_OMS varchar(1024) readonly
SELECT DPD_ID, DPD_INSTELLING_FK, DPD_SCHOOLJAAR_FK, DPD_PERIODE_FKP, DPD_VAN, DPD_TOT, DPD_VERANDERDDOOR,
       DPD_VERANDERDOP, P_CODE AS DPD_PERIODE_CODE, P_OMSCHRIJVING AS DPD_PERIODE_OMS
FROM DKOPERIODEDATA
LEFT JOIN PARMTAB ON P_ID = DPD_PERIODE_FKP
WHERE DPD_INSTELLING_FK = :IS_ID AND DPD_SCHOOLJAAR_FK = :SJ_ID
ORDER BY P_OMSCHRIJVING, DPD_ID

-- The open days of one period of an institution and school year.
-- provider: DSPDKOCheckPeriode
-- params: is_id integer default -1, sj_id integer default -1, p_id integer default -1
-- rights: *
SELECT DPD_VAN, DPD_TOT
FROM DKOPERIODEDATA
WHERE DPD_INSTELLING_FK = :is_id AND DPD_SCHOOLJAAR_FK = :sj_id AND DPD_PERIODE_FKP = :p_id
