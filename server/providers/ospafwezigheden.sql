-- The absences of a curriculum of the older course-participant module,
-- one letter per lesson moment of its class unit, kept in rows of ten slots.

-- The absence rows of one curriculum, in their order.
-- provider: DSPCurriculumAfwezigheden
-- params: CU_ID integer default -1
-- table: CURRICULUMAFWEZIG   key: CF_ID   generator: GEN_CURRICULUMAFWEZIG   rights: TCurriculumAfwezighedenForm
SELECT CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL,
       CF_MOMENT1, CF_MOMENT2, CF_MOMENT3, CF_MOMENT4, CF_MOMENT5,
       CF_MOMENT6, CF_MOMENT7, CF_MOMENT8, CF_MOMENT9, CF_MOMENT10,
       CF_CODE1, CF_CODE2, CF_CODE3, CF_CODE4, CF_CODE5,
       CF_CODE6, CF_CODE7, CF_CODE8, CF_CODE9, CF_CODE10,
       CF_VERANDERDDOOR, CF_VERANDERDOP
FROM CURRICULUMAFWEZIG
WHERE CF_CURRICULUM_FK = :CU_ID
ORDER BY CF_VOLGORDE, CF_ID

-- Every lesson moment of one class unit, lapsed ones included.
-- provider: DSPSelectEenheidAlleLesMomenten
-- params: KH_ID integer default -1
-- rights: TCurriculumAfwezighedenForm
SELECT KM_ID, KM_KLASEENHEID_FK, KM_DATUM, KM_VANUUR, KM_TOTUUR, KM_LESUREN, KM_LESMOMENT, KM_TRIMESTER,
       KM_VERVALT
FROM KLASEENHEDENLESMOMENTEN
WHERE KM_KLASEENHEID_FK = :KH_ID
ORDER BY KM_DATUM, KM_VANUUR, KM_ID
