-- Providers of the synchronisation with the Diddit learning platform: the
-- institutions active on it, the queue of pending changes, the log of the
-- calls and the log of the server's scheduled runs.

-- The institutions linked to Diddit, each with its active lesson
-- allocation in the school year of the synchronisation date.
-- provider: DSPDidditActiveInstellingen
-- rights: TDidditActieveInstellingenForm|TDidditBeheerForm
-- params: DidditSyncDatum date
-- fields: LT_ID integer readonly, LT_OMSCHRIJVING varchar(80) readonly, SJ_CODE varchar(9) readonly
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS, IS_KLEUR, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE, LT_ID, LT_OMSCHRIJVING, SJ_CODE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
LEFT JOIN SCHOOLJAAR ON SJ_GELDIGVAN <= :DidditSyncDatum AND SJ_GELDIGTOT >= :DidditSyncDatum
LEFT JOIN LESVERDELING ON LT_INSTELLING_FK = IS_ID AND LT_SCHOOLJAAR_FK = SJ_ID AND LT_ACTIEF = '+'
WHERE IS_ID <> 0 AND (IS_DIDDITKEY IS NOT NULL OR IS_DIDDITGUID IS NOT NULL)
ORDER BY IS_CODE

-- The queue rows of a scheduler (1 the Diddit queue) due before a date.
-- provider: DSPSelectSyncqueueOverview
-- rights: TDidditQueueForm
-- params: SchedulerType integer default 1, TheDate date
SELECT SQA_ID, SQA_ACTION, SQA_SOURCE_FK, SQA_SOURCETYPE, SQA_EXTRAINT1, SQA_PROCESSTIMESTAMP, IS_CODE
FROM SYNCQUEUEACTION
LEFT JOIN INSTELLING ON IS_ID = SQA_EXTRAINT1
WHERE :SchedulerType = 1 AND (SQA_PROCESSTIMESTAMP IS NULL OR SQA_PROCESSTIMESTAMP < :TheDate)
ORDER BY SQA_ID

-- provider: DSPSelectSyncqueueTotal
-- rights: TDidditQueueForm
-- params: SchedulerType integer default 1, TheDate date
SELECT COUNT(*) AS AANTAL
FROM SYNCQUEUEACTION
WHERE :SchedulerType = 1 AND (SQA_PROCESSTIMESTAMP IS NULL OR SQA_PROCESSTIMESTAMP < :TheDate)

-- The calls made to Diddit for an institution from a database, between
-- two moments.
-- provider: DSPDidditLogs
-- rights: TDidditLogsForm
-- params: ISID integer default -1, van datetime, tot datetime, DBName varchar(100)
SELECT CL_ID, CL_TIMESTAMP, CL_REQUEST, CL_REQUESTTYPE, CL_RESPONSE, CL_SOURCEID_FK, CL_SOURCETYPE,
       CL_STATUSDESCRIPTION, CL_VERANDERDDOOR
FROM COMMUNICATIONLOG
WHERE CL_SCHEDULERTYPE = 1 AND CL_INSTELLING_FK = :ISID AND CL_DATABASENAME = :DBName
  AND CL_TIMESTAMP >= :van AND CL_TIMESTAMP <= :tot
ORDER BY CL_ID

-- The scheduled runs on the Diddit queue of a database from a date on.
-- provider: DSPDidditSchedulerLog
-- rights: TDidditSchedulerLogboekForm
-- params: van date, DBName varchar(100)
SELECT SL_ID, SL_TIMESTAMP, SL_DESCRIPTION, SL_LOGTYPE, SL_REQUESTTYPE, SL_SOURCEID_FK, SL_SOURCETYPE
FROM SCHEDULERLOG
WHERE SL_SCHEDULERTYPE = 1 AND SL_DATABASENAME = :DBName AND SL_TIMESTAMP >= :van
ORDER BY SL_ID

-- The records of one kind of an institution with the state of their last
-- synchronisation (no DD_ row: never sent): the pupils with a class group
-- of the institution on the synchronisation date, the service relations
-- running in it then, the class groups of its school year and the study
-- groups of its lesson allocation's school year.
-- provider: DSPDidditOverzichtLL
-- rights: TDidditBeheerForm
-- params: IS_ID integer default -1, DidditSyncDatum date
SELECT DISTINCT LL_ID AS ID, LL_NAAM || ' ' || LL_VOORNAAM AS NAAM, DD_ID, DD_STATUS, DD_DIDDIT, DD_INSTELLING_FK,
       DD_TYPE, DD_SOURCE_FK
FROM LEERLING
JOIN INUIT ON IU_LEERLING_FK = LL_ID
JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN DIDDITSYNC ON DD_INSTELLING_FK = KL_INSTELLING_FK AND DD_TYPE = 1 AND DD_SOURCE_FK = LL_ID
WHERE KL_INSTELLING_FK = :IS_ID AND LB_VAN <= :DidditSyncDatum AND LB_TOT >= :DidditSyncDatum

-- provider: DSPDidditOverzichtPS
-- rights: TDidditBeheerForm
-- params: IS_ID integer default -1, DidditSyncDatum date
SELECT DV_ID AS ID, PS_NAAM || ' ' || PS_VOORNAAM AS NAAM, DD_ID, DD_STATUS, DD_DIDDIT, DD_INSTELLING_FK, DD_TYPE,
       DD_SOURCE_FK
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
LEFT JOIN DIDDITSYNC ON DD_INSTELLING_FK = DV_INSTELLING_FK AND DD_TYPE = 8 AND DD_SOURCE_FK = DV_ID
WHERE DV_INSTELLING_FK = :IS_ID AND (DV_VAN IS NULL OR DV_VAN <= :DidditSyncDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :DidditSyncDatum)

-- provider: DSPDidditOverzichtKG
-- rights: TDidditBeheerForm
-- params: IS_ID integer default -1, DidditSyncDatum date
SELECT KG_ID AS ID, COALESCE(KG_OMSCHRIJVING, KG_CODE) AS NAAM, DD_ID, DD_STATUS, DD_DIDDIT, DD_INSTELLING_FK,
       DD_TYPE, DD_SOURCE_FK
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN DIDDITSYNC ON DD_INSTELLING_FK = KL_INSTELLING_FK AND DD_TYPE = 4 AND DD_SOURCE_FK = KG_ID
WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :DidditSyncDatum AND SJ_GELDIGTOT >= :DidditSyncDatum

-- provider: DSPDidditOverzichtSG
-- rights: TDidditBeheerForm
-- params: IS_ID integer default -1, LT_ID integer default -1
SELECT LG_ID AS ID, LG_OMSCHRIJVING AS NAAM, DD_ID, DD_STATUS, DD_DIDDIT, DD_INSTELLING_FK, DD_TYPE, DD_SOURCE_FK
FROM LESGROEP
LEFT JOIN DIDDITSYNC ON DD_INSTELLING_FK = LG_INSTELLING_FK AND DD_TYPE = 15 AND DD_SOURCE_FK = LG_ID
WHERE LG_INSTELLING_FK = :IS_ID
  AND LG_SCHOOLJAAR_FK = (SELECT LT_SCHOOLJAAR_FK FROM LESVERDELING WHERE LT_ID = :LT_ID)
