-- The synchronisation of the arts schools with Discimus DKO (job 458) and
-- the removal of a pupil from it (job 462).

-- The pupils of step 1 (the registered person) with the state of the last
-- call; only the tick (J_BOOLEAN1) is written.
-- provider: DSPDiscimusDKOSyncGRP
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: TDiscimusDKOSyncForm
-- scope: J_JOBTYPE = 458
-- fields: LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, IU_STAMBOEKNUMMER varchar(50) readonly
-- fields: IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly, LL_GEBOORTEDATUM date readonly
-- fields: CALLSTATUS varchar(10) readonly, CALLFOUTCODE varchar(10) readonly, STATUSOBJECT integer readonly
-- fields: FOUTBOODSCHAP varchar(255) readonly, DETAILS text readonly, LL_ID integer readonly, DDI_ID integer readonly
-- fields: IS_ID integer readonly, SC_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM,
       J_TEXT1 AS IU_STAMBOEKNUMMER, J_DATE1 AS IU_DATUMINSCHRIJVING, J_DATE2 AS IU_DATUMUITSCHRIJVING,
       J_SHORTTEXT1 AS CALLSTATUS, J_SHORTTEXT2 AS CALLFOUTCODE, J_INTEGER5 AS STATUSOBJECT,
       J_EXTRALONGTEXT1 AS FOUTBOODSCHAP, J_MEMO AS DETAILS, J_INTEGER1 AS LL_ID, J_INTEGER2 AS DDI_ID,
       J_INTEGER3 AS IS_ID, J_INTEGER6 AS SC_ID, J_DATE3 AS LL_GEBOORTEDATUM
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 458 AND J_TYPERECORD = 0
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The enrolments of step 2 with the state of the last call and the change
-- flags (J_INTEGER4, bit 0: changed since the last call); only the tick is
-- written.
-- provider: DSPDiscimusDKOSyncINS
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: TDiscimusDKOSyncForm
-- scope: J_JOBTYPE = 458
-- fields: LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, IU_STAMBOEKNUMMER varchar(50) readonly
-- fields: IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly, LL_GEBOORTEDATUM date readonly
-- fields: CALLSTATUS varchar(10) readonly, CALLFOUTCODE varchar(10) readonly, STATUSOBJECT integer readonly
-- fields: FOUTBOODSCHAP varchar(255) readonly, DETAILS text readonly, LL_ID integer readonly, DDI_ID integer readonly
-- fields: IS_ID integer readonly, SC_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM,
       J_TEXT1 AS IU_STAMBOEKNUMMER, J_DATE1 AS IU_DATUMINSCHRIJVING, J_DATE2 AS IU_DATUMUITSCHRIJVING,
       J_SHORTTEXT1 AS CALLSTATUS, J_SHORTTEXT2 AS CALLFOUTCODE, J_INTEGER5 AS STATUSOBJECT,
       J_EXTRALONGTEXT1 AS FOUTBOODSCHAP, J_MEMO AS DETAILS, J_INTEGER1 AS LL_ID, J_INTEGER2 AS DDI_ID,
       J_INTEGER3 AS IS_ID, J_INTEGER6 AS SC_ID, J_DATE3 AS LL_GEBOORTEDATUM, J_INTEGER4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 458 AND J_TYPERECORD = 1
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The pupils of an institution's school enrolled in a school year, for the
-- removal from Discimus DKO.
-- provider: DSPDKOLLinISperSJ
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TLeerlingUitDiscimusDKOWizardForm
SELECT DISTINCT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING,
       IU_DATUMUITSCHRIJVING
FROM INSTELLING
JOIN INUIT ON IU_SCHOOL_FK = IS_SCHOOL_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID
WHERE IS_ID = :IS_ID AND IU_DATUMINSCHRIJVING <= SJ_GELDIGTOT
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= SJ_GELDIGVAN)
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID

-- The register's objects of a pupil that job 462 listed: 3000 the
-- registered person, 3001 an enrolment of a school year (SCHOOLJAAR).
-- provider: DSPDiscimusDKODelWizard
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TLeerlingUitDiscimusDKOWizardForm
SELECT J_ID, J_JOBID, J_TYPERECORD, J_TEXT1, J_SHORTTEXT1, J_SHORTTEXT2, J_BIGINT1, J_BIGINT2,
       J_INTEGER1 AS SCHOOLJAAR
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 462
ORDER BY J_TYPERECORD, J_ID
