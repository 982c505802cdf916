-- The actions on an arts-school pupil's courses: the pupils of a class on
-- the day a course moves into it, and the evaluation sheet a course has.

-- The pupils following a class on a date, with the class's maximum.
-- provider: DSPDKOGetAantalLeerlingenKlas
-- params: KL_ID integer default -1, WISSELDATUM date
-- rights: *
-- fields: KL_AANTALLEERLINGEN integer
SELECT KL_ID, KL_CODE, KL_MAXLEERLINGEN,
       (SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM DKOLOOPBAAN
        JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
        JOIN INUIT ON IU_ID = DKV_INUIT_FK
        WHERE DKB_KLAS_FK = KL_ID AND DKB_VAN <= :WISSELDATUM AND DKB_TOT >= :WISSELDATUM) AS KL_AANTALLEERLINGEN
FROM KLAS
WHERE KL_ID = :KL_ID

-- The evaluation sheet of a course: of the option enrolment, the teacher
-- and the organised subject.
-- provider: DSPDKOSelectLBEvaluatiefiche
-- params: DKV_ID integer default -1, PS_ID integer default -1, IV_ID integer default -1
-- rights: *
SELECT DEF_ID, DEF_MODEL_FK, DEF_DKOVERIFICATIE_FK, DEF_LEERKRACHT_FK, DEF_INGERICHTVAK_FK, DEM_CODE,
       DEM_OMSCHRIJVING
FROM DKOEVALUATIEFICHE
LEFT JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK
WHERE DEF_DKOVERIFICATIE_FK = :DKV_ID AND DEF_LEERKRACHT_FK = :PS_ID AND DEF_INGERICHTVAK_FK = :IV_ID
ORDER BY DEF_ID
