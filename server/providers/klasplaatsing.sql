-- Placing pupils in class groups and subject packages, the class-wide
-- change of pupil data and the class numbers: the lists the screens choose
-- from and the rows of their jobs (2, 3, 13).

-- The pupils enrolled in a school of the institution on the date, with the
-- career line they have on the date in the institution (empty when none)
-- and, for carrying a subject package over to a new school year, the
-- package code and the administrative group of their last career line
-- that began before the date.
-- provider: DSPSelectLeerlingInJaar
-- params: STARTDAT2 date, IS_ID integer, STARTDAT date
-- rights: *
-- fields: KL_CODE varchar(10) readonly, KG_CODE varchar(5) readonly, LB_KLASNUMMER integer readonly, LB_ID integer readonly, VK_CODE varchar(10) readonly, KG_ID integer readonly, LB_LEVENSBESCHOUWING varchar(10) readonly, LB_VAKKENPAKKET_FK integer readonly, VK_CODE1 varchar(10) readonly, AG_CODE varchar(10) readonly, IS_ID integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, KL.KL_CODE, KG.KG_CODE, LB.LB_KLASNUMMER, VK.VK_CODE, LL_GESLACHT,
       LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER, CAST(:IS_ID AS INTEGER) AS IS_ID, LB.LB_ID, KG.KG_ID,
       LV.P_CODE AS LB_LEVENSBESCHOUWING,
       COALESCE(LB.LB_VAKKENPAKKET_FK, 0) AS LB_VAKKENPAKKET_FK,
       (SELECT V1.VK_CODE FROM LOOPBAAN L1 JOIN VAKKENPAKKET V1 ON V1.VK_ID = L1.LB_VAKKENPAKKET_FK
         WHERE L1.LB_INUIT_FK = IU_ID AND L1.LB_VAN < :STARTDAT ORDER BY L1.LB_VAN DESC LIMIT 1) AS VK_CODE1,
       (SELECT A1.AG_CODE FROM LOOPBAAN L2 JOIN ADMGROEP A1 ON A1.AG_ID = L2.LB_ADMGROEP_FK
         WHERE L2.LB_INUIT_FK = IU_ID AND L2.LB_VAN < :STARTDAT ORDER BY L2.LB_VAN DESC LIMIT 1) AS AG_CODE
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING INS ON INS.IS_ID = :IS_ID AND INS.IS_SCHOOL_FK = IU_SCHOOL_FK
LEFT JOIN LOOPBAAN LB ON LB.LB_INUIT_FK = IU_ID AND LB.LB_VAN <= :STARTDAT2 AND LB.LB_TOT >= :STARTDAT2
LEFT JOIN KLASGROEP KG ON KG.KG_ID = LB.LB_KLASGROEP_FK
LEFT JOIN KLAS KL ON KL.KL_ID = KG.KG_KLAS_FK
LEFT JOIN VAKKENPAKKET VK ON VK.VK_ID = LB.LB_VAKKENPAKKET_FK
LEFT JOIN PARMTAB LV ON LV.P_ID = LB.LB_LEVENSBESCHOUWING_FKP
WHERE IU_DATUMINSCHRIJVING <= :STARTDAT AND IU_DATUMUITSCHRIJVING >= :STARTDAT
  AND (LB.LB_ID IS NULL OR KL.KL_INSTELLING_FK = :IS_ID)
ORDER BY LL_NAAM, LL_VOORNAAM, IU_ID

-- The rows of job 2 "Leerling in klas plaatsen" that a placement or
-- package screen collects; the server fills J_DATE2 and J_LONGTEXT4.
-- provider: DSPTempInKlas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER10, J_INTEGER12, J_INTEGER13, J_INTEGER14, J_BOOLEAN1,
       J_BOOLEAN2, J_BOOLEAN3, J_SHORTTEXT1, J_SHORTTEXT2, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_DATE1, J_DATE2,
       J_DATE3, J_DATE4, J_LONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (2, 160)
ORDER BY J_ID

-- The pupils in a class group on a date.
-- provider: DSPLeerlingVanKlasgroepOpDatum
-- params: KG_ID integer, STARTDAT date
-- rights: *
SELECT LL_ID, LB_ID, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE LB_KLASGROEP_FK = :KG_ID AND LB_VAN <= :STARTDAT AND LB_TOT >= :STARTDAT
ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM

-- The subject packages of an institution in the school year that begins in
-- the calendar year SJ_CODE, with the code of their administrative group.
-- provider: DSPNieuwVakkenpakket
-- params: SJ_CODE varchar(9), IS_ID integer
-- rights: *
SELECT VK_ID, VK_CODE, AG_CODE
FROM VAKKENPAKKET
JOIN SCHOOLJAAR ON SJ_ID = VK_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
WHERE SJ_CODE = :SJ_CODE AND VK_INSTELLING_FK = :IS_ID
ORDER BY VK_CODE, VK_ID

-- The class-group selection list of job 13; only the tick is changed by
-- screens.
-- provider: DSPKlasgroepSelector
-- params: J_JOBID integer default -1 alias JOBID, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: VP_CODE varchar(3) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_SHORTTEXT1, J_SHORTTEXT2, J_LONGTEXT1,
       J_LONGTEXT2, J_SHORTTEXT3 AS VP_CODE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 13
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_SHORTTEXT1, J_SHORTTEXT2

-- The class numbers job 3 gave, for one class (all classes when the class
-- code is empty).
-- provider: DSPKlasNummerResult
-- params: J_JOBID integer default -1 alias JOBID, J_SHORTTEXT1 varchar(10)
-- rights: *
-- fields: LL_ID integer readonly
SELECT J_ID, J_LONGTEXT1, J_LONGTEXT2, J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_INTEGER1, J_INTEGER2 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 3
  AND (:J_SHORTTEXT1 IS NULL OR :J_SHORTTEXT1 = '' OR J_SHORTTEXT1 = :J_SHORTTEXT1)
ORDER BY J_SHORTTEXT1, J_INTEGER1, J_LONGTEXT1
