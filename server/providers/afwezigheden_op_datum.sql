-- The absences that cover one date, of the pupils who are in a class of the
-- institution on that date, by class and name (absences parents reported
-- count once the school gave them a code); the screen narrows them by
-- code and part of the day. The date is one parameter, used wherever the
-- query needs it.
-- provider: DSPSelectAfwDag
-- params: IS_ID integer default -1, AFDATUM date
-- rights: TConsultAfwDagForm
-- fields: KL_CODE varchar(10), AC_ZEROZU varchar(1)
SELECT LL_ID, KL_CODE, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR,
       AF_CODE_FKP, AC_ZEROZU
FROM AFWEZIGHEID
JOIN INUIT ON IU_ID = AF_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :AFDATUM AND LB_TOT >= :AFDATUM
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE KL_INSTELLING_FK = :IS_ID AND AF_CODE_FKP IS NOT NULL AND AF_VAN <= :AFDATUM AND AF_TOT >= :AFDATUM
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, AF_VAN, AF_VANUUR
