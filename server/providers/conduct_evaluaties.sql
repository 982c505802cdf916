-- The attitude scores of the pupils: what the entry screens per attitude
-- and per pupil choose from and the rows of their jobs (158, 194), and what
-- the attitude reports per class read (the classes and attitude periods of
-- an institution, the counts, the rows of job 163).

-- The attitude groups (code table "ARGR") an attitude model uses.
-- provider: DSPSelectPeriodes
-- rights: TIngaveAttitudesForm
-- params: DM_ID integer default -1
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'ARGR'
  AND P_ID IN (SELECT OT_GROEP_FKP FROM INGERICHTEATTITUDE
               JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK
               WHERE IA_ATTITUDEMODEL_FK = :DM_ID)
ORDER BY P_CODE, P_ID

-- The configured attitudes of an attitude model with their official
-- attitude.
-- provider: DSPSelectIngAttitudes
-- rights: TIngaveAttitudesForm
-- params: DM_ID integer default -1
SELECT OT_CODE, OT_TITEL, OT_DESCRIPTION, IA_ID, OT_GROEP_FKP, OT_ID, IA_VOLGORDE
FROM INGERICHTEATTITUDE
JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK
WHERE IA_ATTITUDEMODEL_FK = :DM_ID
ORDER BY IA_VOLGORDE, IA_ID

-- The rows of job 158: one per pupil of the class, for one configured
-- attitude, with the stored quotation and motivation.
-- GEWIJZIGD is the screen's own mark of a changed row (never stored).
-- provider: DSPIngaveAttitudes
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: GEWIJZIGD char(1)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_SHORTTEXT1, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3,
       J_LONGTEXT4, J_BOOLEAN1, '-' AS GEWIJZIGD
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 158
ORDER BY J_INTEGER9, J_LONGTEXT3, J_LONGTEXT4, J_ID

-- The rows of job 194: one per configured attitude of the class's model,
-- for one pupil, with the stored quotation and motivation.
-- provider: DSPIngAttitudesLeerlingen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_BOOLEAN1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 194
ORDER BY J_ID

-- The motivations a model configured for one of its attitudes (the
-- official sentences with their quotation).
-- provider: DSPSelectIngMotivatie
-- rights: TIngaveAttitudesForm
-- params: DM_ID integer default -1, IA_ID integer default -1
SELECT OM_ID, OM_OFFATTITUDE_FK, OM_MOTIVATIE, OM_QUOTERING
FROM INGERICHTEATTITUDE
JOIN INGERICHTEMOTIVATIE ON NM_ATTITUDEMODEL_FK = IA_ATTITUDEMODEL_FK
JOIN OFFICIELEMOTIVATIE ON OM_ID = NM_OFFMOTIVATIE_FK AND OM_OFFATTITUDE_FK = IA_OFFATTITUDE_FK
WHERE IA_ID = :IA_ID AND (:DM_ID = -1 OR IA_ATTITUDEMODEL_FK = :DM_ID)
ORDER BY OM_QUOTERING, OM_ID

-- The same for the entry per pupil, whose rows each name their attitude.
-- provider: DSPSelectIngerichteMotivatie
-- rights: TIngaveAttitudesLeerlingenForm
-- params: IA_ID integer default -1
SELECT OM_ID, OM_OFFATTITUDE_FK, OM_MOTIVATIE, OM_QUOTERING
FROM INGERICHTEATTITUDE
JOIN INGERICHTEMOTIVATIE ON NM_ATTITUDEMODEL_FK = IA_ATTITUDEMODEL_FK
JOIN OFFICIELEMOTIVATIE ON OM_ID = NM_OFFMOTIVATIE_FK AND OM_OFFATTITUDE_FK = IA_OFFATTITUDE_FK
WHERE IA_ID = :IA_ID
ORDER BY OM_QUOTERING, OM_ID

-- The official attitudes, to name the attitude of an entry row.
-- provider: DSPSelectOffAttitude
-- rights: TIngaveAttitudesLeerlingenForm
SELECT OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP
FROM OFFICIELEATTITUDE
ORDER BY OT_CODE, OT_ID

-- The classes of an institution and school year that have an attitude
-- model (through their points model), with the tick and the chosen period
-- the print screens keep per class (the client's own, never stored).
-- provider: DSPAttitudeKlassen
-- rights: TAfdrukAttitudeIndividueelForm|TAfdrukAttitudeInGroepForm
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- fields: KL_SELECTED char(1), KL_PERIODEID integer, KL_PERIODECODE varchar(5)
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, MU_ID, MU_PERIODEMODEL_FK AS MP_ID, MU_ATTITUDEMODEL_FK AS DM_ID,
       '-' AS KL_SELECTED, CAST(NULL AS INTEGER) AS KL_PERIODEID, CAST(NULL AS VARCHAR(5)) AS KL_PERIODECODE
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND MU_ATTITUDEMODEL_FK IS NOT NULL
ORDER BY KL_CODE, KL_ID

-- The attitude periods (bit 0x20 of PE_OPTIES) of every class of an
-- institution and school year, one row per class and period.
-- provider: DSPAttitudePeriodes
-- rights: TAfdrukAttitudeIndividueelForm|TAfdrukAttitudeInGroepForm
-- params: IS_ID integer default -1, SJ_ID integer default -1
SELECT PE_ID, PE_CODE, PE_OMSCHRIJVING, KL_ID
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
JOIN PERIODEMODELPERIODE ON PE_PERIODEMODEL_FK = MU_PERIODEMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND (PE_OPTIES & 32) <> 0
ORDER BY KL_ID, PE_VOLGORDE, PE_ID

-- The number of attitude evaluations of a class in a period.
-- provider: DSPGetAantalAEKlas
-- rights: TAfdrukAttitudeIndividueelForm
-- params: KL_ID integer default -1, PE_ID integer default -1
-- fields: AANTAL integer
SELECT COUNT(*) AS AANTAL
FROM ATTITUDEEVALUATIE
WHERE AE_KLAS_FK = :KL_ID AND AE_PERIODE_FK = :PE_ID

-- The number of rows job 163 left for the summary of a class.
-- provider: DSPGetAantalAttitudeEvaluaties
-- rights: TAfdrukAttitudeInGroepForm
-- params: J_JOBID integer default -1 alias JOBID
-- fields: AANTAL integer
SELECT COUNT(*) AS AANTAL
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 163

-- The attitude evaluations of a class in a period, pupil by pupil in the
-- print order of the attitudes: the individual attitude reports and the
-- list of every attitude entered print them. The quotation's text is the
-- school's (code table "ATTQ"), else the standard word.
-- provider: DSPAttitudeEvaluatiesKlas
-- rights: TAfdrukAttitudeIndividueelForm|TIngaveAttitudesForm
-- params: KL_ID integer default -1, PE_ID integer default -1
-- fields: AE_TEKSTQUOTERING varchar(1024), PS_NAAMVOLLEDIG varchar(101)
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KL_OMSCHRIJVING, PE_CODE, PE_OMSCHRIJVING, P_CODE AS GROEP_CODE,
       P_OMSCHRIJVING AS GROEP_OMSCHRIJVING, IA_VOLGORDE, OT_CODE, OT_TITEL, OT_DESCRIPTION, AE_ID, AE_QUOTERING,
       COALESCE((SELECT MIN(Q.P_OMSCHRIJVING) FROM PARMTAB Q
                 WHERE Q.P_TYPE = 'ATTQ' AND Q.P_CODE = 'A' || CAST(AE_QUOTERING / 10 - 1 AS VARCHAR(2))),
                CASE AE_QUOTERING WHEN 10 THEN 'Onvoldoende' WHEN 20 THEN 'Matig' WHEN 30 THEN 'Goed'
                                  WHEN 40 THEN 'Zeer goed' END) AS AE_TEKSTQUOTERING,
       OM_MOTIVATIE, PS_NAAM || ' ' || PS_VOORNAAM AS PS_NAAMVOLLEDIG
FROM ATTITUDEEVALUATIE
JOIN LEERLING ON LL_ID = AE_LEERLING_FK
JOIN KLAS ON KL_ID = AE_KLAS_FK
JOIN PERIODEMODELPERIODE ON PE_ID = AE_PERIODE_FK
JOIN INGERICHTEATTITUDE ON IA_ID = AE_INGATTITUDE_FK
JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK
LEFT JOIN PARMTAB ON P_ID = OT_GROEP_FKP
LEFT JOIN OFFICIELEMOTIVATIE ON OM_ID = AE_OFFMOTIVATIE_FK
LEFT JOIN PERSONEEL ON PS_ID = AE_PERSONEEL_FK
WHERE AE_KLAS_FK = :KL_ID AND AE_PERIODE_FK = :PE_ID
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, P_CODE, IA_VOLGORDE, IA_ID

-- The rows job 163 left for the summary of a class: per pupil and
-- attitude the quotation, its text and what the options asked for.
-- provider: DSPAttitudeSamenvatting
-- rights: TAfdrukAttitudeInGroepForm
-- params: J_JOBID integer default -1 alias JOBID
SELECT J_ID, J_JOBID, J_INTEGER1 AS LL_ID, J_INTEGER2 AS KL_ID, J_INTEGER3 AS PE_ID, J_INTEGER4 AS IA_ID,
       J_INTEGER5 AS AE_QUOTERING, J_INTEGER6 AS IA_VOLGORDE, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM,
       J_LONGTEXT3 AS OT_TITEL, J_LONGTEXT4 AS AE_TEKSTQUOTERING, J_LONGTEXT5 AS PS_NAAMVOLLEDIG,
       J_SHORTTEXT1 AS KL_CODE, J_EXTRALONGTEXT1 AS OM_MOTIVATIE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 163
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_INTEGER1, J_INTEGER6, J_ID
