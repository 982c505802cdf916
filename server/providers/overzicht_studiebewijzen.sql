-- The certificates awarded to the pupils of an institution's classes in a
-- period (a school year), optionally of one class and one certificate type,
-- with the flags of the document they were offered for signing as.

-- provider: DSPSelOverzichtStudiebewijzen
-- params: IS_ID integer default -1, van date, tot date, KL_ID integer default -1, AT_ID integer default -1
-- rights: TOverzichtStudiebewijzenForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, KL_CODE,
       LB_ID, LB_VAN, LB_TOT, AT_ID, AT_CODE, LL_GEBOORTEDATUM, GT_ID, GT_DSD_FLAGS, GT_DIGISIGNED
FROM GETUIGSCHRIFT
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND LB_VAN <= :tot AND (LB_TOT IS NULL OR LB_TOT >= :van)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
ORDER BY KL_CODE, AT_CODE, LL_NAAM, LL_VOORNAAM, GT_ID
