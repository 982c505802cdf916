-- The register's answers to the support, certificate, CLB, refusal and
-- school-career queries as the server jobs 475, 479, 480, 489 and 504
-- wrote them, the refusals a refusal query can ask about and the pupils a
-- school-career query is chosen from (job 503).

-- The pupils with support (job 475); InDB tells whether the school knows
-- the pupil.
-- provider: DSPBrowseLLOndersteuning
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegLLOndersteuningForm
-- fields: LL_ID integer, LL_NAAM varchar(80), LL_VOORNAAM varchar(80), InDB boolean
-- fields: GEWSC_INSTELLINGSNUMMER varchar(10), Gew_Naam varchar(80), BUOSC_INSTELLINGSNUMMER varchar(10), BuO_Naam varchar(80)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_DATE1, J_DATE2,
       LL_ID, COALESCE(LL_NAAM, J_LONGTEXT3) AS LL_NAAM, COALESCE(LL_VOORNAAM, J_LONGTEXT4) AS LL_VOORNAAM,
       CASE WHEN LL_ID IS NULL THEN 0 ELSE 1 END AS InDB,
       J_SHORTTEXT1 AS GEWSC_INSTELLINGSNUMMER, J_LONGTEXT1 AS Gew_Naam,
       J_SHORTTEXT2 AS BUOSC_INSTELLINGSNUMMER, J_LONGTEXT2 AS BuO_Naam
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 475
ORDER BY J_ID

-- The pupils of a certificate or CLB answer (jobs 479 and 480).
-- provider: DSPBrowseDJLeerlingen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegEigenStudiebewijzenForm|TRaadpleegVorigeStudiebewijzenForm|TRaadpleegCLBForm
-- fields: LL_ID integer, LL_NAAM varchar(80), LL_VOORNAAM varchar(80)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1 AS LL_ID,
       COALESCE(LL_NAAM, J_LONGTEXT1) AS LL_NAAM, COALESCE(LL_VOORNAAM, J_LONGTEXT2) AS LL_VOORNAAM,
       J_EXTRALONGTEXT1
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (479, 480) AND J_TYPERECORD = 1
ORDER BY COALESCE(LL_NAAMSORT, LOWER(J_LONGTEXT1)), COALESCE(LL_VOORNAAMSORT, LOWER(J_LONGTEXT2)), J_ID

-- The certificates or CLB reports of those pupils, J_INTEGER1 the pupil.
-- provider: DSPBrowseDJDetails
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegEigenStudiebewijzenForm|TRaadpleegVorigeStudiebewijzenForm|TRaadpleegCLBForm
-- fields: SC_INSTELLINGSNUMMER varchar(10), SC_NAAM varchar(80), SC_OMSCHRIJVING varchar(100)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_DATE1, J_SHORTTEXT1, J_LONGTEXT1, J_SHORTTEXT2,
       J_LONGTEXT2, J_TEXT1, J_EXTRALONGTEXT1,
       J_SHORTTEXT3 AS SC_INSTELLINGSNUMMER, COALESCE(SC_NAAM, J_LONGTEXT3) AS SC_NAAM,
       J_SHORTTEXT3 || ' ' || COALESCE(SC_NAAM, J_LONGTEXT3, '') AS SC_OMSCHRIJVING
FROM JOBDATA
LEFT JOIN SCHOOL ON SC_ID = (SELECT MIN(S2.SC_ID) FROM SCHOOL S2 WHERE S2.SC_INSTELLINGSNUMMER = J_SHORTTEXT3)
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (479, 480) AND J_TYPERECORD = 2
ORDER BY J_INTEGER1, J_DATE1, J_ID

-- The refused registrations of an institution in a school year that a
-- refusal query can ask about; DWE_SELECTED is the tick of the list.
-- provider: DSPWeigering
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDiscimusJobWizardForm
-- fields: DWE_SELECTED char(1)
SELECT DWE_ID, '-' AS DWE_SELECTED, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, DWE_TIJDSTIP
FROM GEWEIGERDEINSCHRIJVING
JOIN LEERLING ON LL_ID = DWE_LEERLING_FK
WHERE DWE_INSTELLING_FK = :IS_ID AND DWE_SCHOOLJAAR_FK = :SJ_ID
ORDER BY DWE_TIJDSTIP, DWE_ID

-- The refusals the register holds (job 489).
-- provider: DSPBrowseDJWeigeringen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegWeigeringenForm
-- fields: J_INTEGER6 varchar(20)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_DATE1, J_INTEGER4, J_INTEGER5,
       J_SHORTTEXT4, J_EXTRALONGTEXT1, J_LONGTEXT1, J_LONGTEXT2, CAST(J_BIGINT1 AS VARCHAR(20)) AS J_INTEGER6,
       J_DATE2, J_TEXT1, J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_LONGTEXT3, J_INTEGER7, J_EXTRALONGTEXT2,
       J_DATE3, J_LONGTEXT4, J_INTEGER8, J_EXTRALONGTEXT3, J_INTEGER9, J_EXTRALONGTEXT4, J_DATE4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 489
ORDER BY J_DATE1, J_ID

-- The pupils a school-career query is chosen from (job 503): record type
-- 0 current pupils, 1 written out; the tick is saved at once.
-- provider: DSPSelectLLRplgSchoolloopbanen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: CHECKED char(1) column J_BOOLEAN1, LL_ID integer readonly, LL_VOORNAAM varchar(80) readonly, LL_NAAM varchar(80) readonly
-- fields: KL_ID integer readonly, KL_CODE varchar(50) readonly, IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1 AS CHECKED, J_INTEGER1 AS LL_ID, J_LONGTEXT1 AS LL_VOORNAAM,
       J_LONGTEXT2 AS LL_NAAM, J_INTEGER2 AS KL_ID, J_TEXT1 AS KL_CODE, J_DATE1 AS IU_DATUMINSCHRIJVING,
       J_DATE2 AS IU_DATUMUITSCHRIJVING
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 503
ORDER BY J_TEXT1, J_LONGTEXT2, J_LONGTEXT1, J_ID

-- The pupils of a school-career answer (job 504).
-- provider: DSPBrowseDJLLSchoolloopbanen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegSchoolloopbanenForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2, J_TEXT1, J_DATE1, J_DATE2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 504 AND J_TYPERECORD = 0
ORDER BY J_TEXT1, J_LONGTEXT2, J_LONGTEXT1, J_ID

-- The career lines the register holds for those pupils, J_INTEGER1 the
-- pupil.
-- provider: DSPBrowseDJLBSchoolloopbanen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegSchoolloopbanenForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_SHORTTEXT1, J_INTEGER2, J_SHORTTEXT2, J_SHORTTEXT3,
       J_DATE1, J_DATE2, J_SHORTTEXT4, J_LONGTEXT1, J_EXTRALONGTEXT1, J_LONGTEXT2, J_EXTRALONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 504 AND J_TYPERECORD = 1
ORDER BY J_INTEGER1, J_DATE1, J_ID

-- What the answer was about: the institution number (record type 2) and
-- the choice of pupils (record type 3).
-- provider: DSPBrowseDJSchoolloopbanen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegSchoolloopbanenForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_SHORTTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 504 AND J_TYPERECORD IN (2, 3)
ORDER BY J_TYPERECORD, J_ID
