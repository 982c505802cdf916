-- The course-participant statistics of adult education: one row per
-- enrolment of an institution in a date range, counted by the screens; the
-- classes and reference periods they describe and choose by; the job rows
-- (type -1) their prints read.

-- The curricula of the older model whose class unit lies in the
-- institution and whose period overlaps the range (a curriculum without
-- its own dates takes its class unit's lesson dates).
-- provider: DSPOSPCursistStats
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TStatCursistenPerInstellingForm
-- fields: CU_FINANCIERBAARHEID varchar(10) readonly, LL_ID integer readonly, OO_ID integer readonly, OI_ID integer readonly
SELECT CU_ID, IU_LEERLING_FK AS LL_ID, AG_ID, OE_ID,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = CU_FINANCIERBAARHEID_FKP) AS CU_FINANCIERBAARHEID,
       CU_FINANCIERBAARHEID_FKP, LL_GESLACHT, KH_ID, KL_ID, AG_OFFOSPOPLEIDING_FK AS OO_ID, AG_STUDIEGEBIED_FKP,
       CU_OSPVRIJSTELLINGIG_FK, CU_AANVRAAGKREDIETUREN, LL_FLAGS, IU_ID, CU_OSPINSCHRIJVING_FK AS OI_ID,
       EE_LESTIJDEN, OE_DEFAULTLESTIJDEN, KL_VESTIGINGSPLAATS_FK, KL_MATRIXLESPLAATS
FROM CURRICULUM
JOIN INUIT ON IU_ID = CU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK
JOIN KLAS ON KL_ID = KH_KLAS_FK
LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = CU_EENHEID_FK
LEFT JOIN ADMGROEP ON AG_ID = CU_ADMGROEP_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND COALESCE(CU_VAN, KH_LESVAN, KL_LESVAN) <= :EindDatum
  AND COALESCE(CU_TOT, KH_LESTOT, KL_LESTOT) >= :BeginDatum
ORDER BY IU_LEERLING_FK, CU_ID

-- The classes of the older model of a school whose lessons overlap the
-- range.
-- provider: DSPBrowseOSPKlas
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TStatCursistenPerInstellingForm
SELECT KL_ID, KL_TRAJECTCODE, KL_CODE, KL_OMSCHRIJVING, KL_TRAJECT_FK
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND (KL_LESVAN IS NULL OR KL_LESVAN <= :EindDatum)
  AND (KL_LESTOT IS NULL OR KL_LESTOT >= :BeginDatum)
ORDER BY KL_TRAJECTCODE, KL_CODE, KL_ID

-- The print rows of the older model's statistics under the screen's job.
-- provider: DSPOSPPrintStats
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = -1
ORDER BY J_ID

-- The careers of the institution's participants whose period overlaps the
-- range, with what they are counted by; a career is financeable (8) by its
-- own code or else as its organised module variant.
-- provider: DSPVWOCursistStats
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TStatVWOCursistenPerInstellingForm
-- fields: LL_ID integer readonly, IU_ID integer readonly, VO_ID integer readonly, VOO_ID integer readonly, VOM_ID integer readonly, FINANCIERBAARHEID integer readonly
SELECT VL_ID, VWI_LEERLING_FK AS LL_ID, IMV_ID, VWK_ID, VWI_INUIT_FK AS IU_ID, VWI_ID,
       VOO_VWOOPLEIDING_FK AS VO_ID, CIO_VWOOPLEIDINGSVARIANT_FK AS VOO_ID, VMV_VWOMODULE_FK AS VOM_ID, VL_FLAGS,
       VL_VWOTARIEF_FK, LL_FLAGS, LL_GESLACHT, VMV_LESTIJDENORGANISATIE, VWK_VESTIGINGSPLAATS_FK,
       COALESCE(VL_FINANCIERBAARHEID, CASE WHEN IMV_FINANCIERBAAR = 'J' THEN 8 ELSE 0 END) AS FINANCIERBAARHEID,
       IMV_LESPLAATS_FK, VLP_OMSCHRIJVING, VMV_ID
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOLESPLAATS ON VLP_ID = IMV_LESPLAATS_FK
WHERE VWI_INSTELLING_FK = :IS_ID AND VL_VAN <= :EindDatum AND VL_TOT >= :BeginDatum
ORDER BY VWI_LEERLING_FK, VL_ID

-- The reference periods in their order.
-- provider: DSPSelectVWORefertePeriode
-- rights: *
SELECT OR_ID, OR_OMSCHRIJVING, OR_VAN, OR_TOT
FROM VWOREFERTEPERIODE
ORDER BY OR_VAN, OR_ID

-- The print rows of the newer model's statistics under the screen's job.
-- provider: DSPVWOPrintStats
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = -1
ORDER BY J_ID
