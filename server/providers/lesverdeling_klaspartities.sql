-- The class partitions of an institution, their details and the pupils of
-- a class divided over the lesson units of a partition.

-- The partitions of an institution.
-- provider: DSPKlasPartities
-- params: IS_ID integer default -1
-- table: KLASPARTITIE   key: KR_ID   generator: GEN_KLASPARTITIE   rights: TKlasPartitiesForm
-- scope: KR_INSTELLING_FK IS NOT NULL
SELECT KR_ID, KR_CODE, KR_OMSCHRIJVING, KR_INSTELLING_FK, KR_FLAGS, KR_VERANDERDDOOR, KR_VERANDERDOP
FROM KLASPARTITIE
WHERE KR_INSTELLING_FK = :IS_ID
ORDER BY KR_CODE, KR_ID

-- The details of a partition.
-- provider: DSPKlasPartitieDetails
-- params: KR_ID integer default -1
-- table: KLASPARTITIEDETAIL   key: KRD_ID   generator: GEN_KLASPARTITIEDETAIL   rights: TKlasPartitieDetailsForm
SELECT KRD_ID, KRD_KLASPARTITIE_FK, KRD_CODE, KRD_OMSCHRIJVING, KRD_LEVENSBESCHOUWING_FKP, KRD_VERANDERDDOOR,
       KRD_VERANDERDOP
FROM KLASPARTITIEDETAIL
WHERE KRD_KLASPARTITIE_FK = :KR_ID
ORDER BY KRD_CODE, KRD_ID

-- The lesson units of the classes of an institution in a school year.
-- provider: DSPSelectKlasLeseenheden
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: TLeerlingInLeseenheidForm
SELECT LE_ID, LE_CODE, LE_OMSCHRIJVING, KL_ID, LE_KLASPARTITIE_FK
FROM LESEENHEID
JOIN KLAS ON KL_ID = LE_KLAS_FK
WHERE KL_SCHOOLJAAR_FK = :SJ_ID AND KL_INSTELLING_FK = :IS_ID
ORDER BY KL_ID, LE_CODE, LE_ID

-- The lesson units of the careers of a class on a work date, one row per
-- career and partition.
-- provider: DSPKlasLoopbaanEenheden
-- params: KL_ID integer default -1, WerkDatum date
-- table: LOOPBAANLESEENHEID   key: LH_ID   generator: GEN_LOOPBAANLESEENHEID   rights: TLeerlingInLeseenheidForm
-- scope: LH_LOOPBAAN_FK IS NOT NULL
SELECT LH_ID, LH_KLASPARTITIE_FK, LH_LESEENHEID_FK, LH_LOOPBAAN_FK, LH_VERANDERDDOOR, LH_VERANDERDOP
FROM LOOPBAANLESEENHEID
WHERE LH_LOOPBAAN_FK IN (SELECT LB_ID FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                         WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :WerkDatum AND LB_TOT >= :WerkDatum)
ORDER BY LH_LOOPBAAN_FK, LH_ID
