-- The class lists of collecting grades and printing report cards (the rows
-- of jobs 89 and 91, whose tick and chosen print model the screens write
-- back), the print models a class may print with, and the pupils of a
-- class for the per-pupil print.

-- The classes of job 89 with the reason they need collecting.
-- provider: DSPPuntenVerzamelen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_DATE1, J_DATE2, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_INTEGER5, J_INTEGER6, J_LONGTEXT1, J_LONGTEXT2, J_SHORTTEXT1, J_SHORTTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 89
ORDER BY J_SHORTTEXT1, J_ID

-- The classes (or class groups) of job 89 or 91 with the print model
-- chosen for each and the class's titular.
-- provider: DSPAfdrukKlassen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: PS_ID integer readonly, PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_USER_FK integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER2,
       J_INTEGER3, J_SHORTTEXT2, J_LONGTEXT2, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_DATE1, J_DATE2, J_INTEGER7,
       J_SHORTTEXT3, J_LONGTEXT3, J_INTEGER8, J_SHORTTEXT4, J_LONGTEXT4,
       PS_CODE, PS_NAAM, PS_VOORNAAM, PS_ID, PS_USER_FK
FROM JOBDATA
LEFT JOIN KLAS ON KL_ID = J_INTEGER1
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (89, 91)
ORDER BY J_SHORTTEXT1, J_SHORTTEXT4, J_ID

-- Per class of a job: the print models of its points model valid on the
-- date.
-- provider: DSPKlasAfdrukModellen
-- params: J_JOBID integer default -1 alias JOBID, WerkDatum date
-- rights: *
SELECT DISTINCT MR_ID, MR_CODE, MR_OMSCHRIJVING, MR_PUNTENMODEL_FK, J_INTEGER1 AS KLASID, MR_RAPPORTMEMOTYPE_FKP,
       MR_TYPE
FROM JOBDATA
JOIN MODELRAPPORT ON MR_PUNTENMODEL_FK = J_INTEGER3
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (89, 91)
  AND (MR_VAN IS NULL OR MR_VAN <= :WerkDatum) AND (MR_TOT IS NULL OR MR_TOT >= :WerkDatum)
ORDER BY KLASID, MR_CODE, MR_ID

-- The print models of a class's points model valid on the date.
-- provider: DSPSelectAfdrukModelVanKlas
-- params: KL_ID integer default -1, WerkDatum date
-- rights: *
SELECT MR_CODE, MR_ID, MR_OMSCHRIJVING, MR_PUNTENMODEL_FK, MR_TYPE, MR_RAPPORTMEMOTYPE_FKP
FROM KLAS
JOIN MODELRAPPORT ON MR_PUNTENMODEL_FK = KL_PUNTENMODEL_FK
WHERE KL_ID = :KL_ID
  AND (MR_VAN IS NULL OR MR_VAN <= :WerkDatum) AND (MR_TOT IS NULL OR MR_TOT >= :WerkDatum)
ORDER BY MR_CODE, MR_ID

-- The pupils of a class on the date, by class number, with the tick the
-- screen keeps (LB_SELECTED).
-- provider: DSPKlasPuntenLeerlingen
-- params: KL_ID integer default -1, WerkDatum date
-- rights: *
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, IU_ID, IU_STAMBOEKNUMMER, LB_ID, LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT,
       CAST('-' AS CHAR(1)) AS LB_SELECTED
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :WerkDatum AND LB_TOT >= :WerkDatum
ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID
