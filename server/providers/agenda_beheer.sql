-- The agenda management of an institution: its agenda administrators
-- (staff members with the role "BEHAG", owner of the agendas, or "BEHLA",
-- not owner), the agendas an administrator manages and the rights
-- a user holds, and the queues of the agenda scheduler.
--
-- The agendas an administrator manages are the institution's agendas of
-- the kinds an administrator gets rights on (every kind but the agendas of
-- a pupil, a teacher's own, the institution's and the website's). The
-- school-year parameters: Schooljaar the calendar year of 1 September with
-- AlleSchooljaren -1, or AlleSchooljaren 1 for every year; agendas that hold
-- for every year (A_SCHOOLJAAR 0) always count. StartSchooljaar is the
-- first day of the chosen year (1 January 1900 for all). The agendas come
-- in the order the screen shows them: by the name of their kind
-- (alphabetically: Instelling, Klas, Klasgroep, ...), then by description.

-- provider: DSPSelectBEHAG
-- params: IP_CODE varchar(20), IS_ID integer default -1
-- rights: TBeheerAgendaForm
SELECT DISTINCT PS_NAAM, PS_VOORNAAM, PS_USER_FK, PS_ID, PS_NAAMSORT, PS_VOORNAAMSORT
FROM AGENDABEHEERDER
JOIN INSTELLINGPARMTAB ROL ON ROL.IP_ID = ABH_ROL_FKP
JOIN PERSONEEL ON PS_ID = ABH_PERSONEEL_FK
WHERE ABH_INSTELLING_FK = :IS_ID AND ROL.IP_CODE = :IP_CODE
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- provider: DSPSelectBEHAGAgendas
-- params: StartSchooljaar date, AlleSchooljaren integer default 1, Schooljaar integer default -1, IPCODE varchar(20), IS_ID integer default -1, UID integer
-- rights: TBeheerAgendaForm
SELECT A_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_SCHOOLJAAR, AU_RECHTEN
FROM AGENDA
LEFT JOIN AGENDAUSER ON AU_AGENDA_FK = A_ID AND AU_USER_FK = :UID
WHERE A_INSTELLING_FK = :IS_ID
  AND A_TYPEAGENDA IN (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14)
  AND (:AlleSchooljaren = 1 OR A_SCHOOLJAAR = 0 OR A_SCHOOLJAAR = :Schooljaar)
ORDER BY CASE A_TYPEAGENDA WHEN 12 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 8 THEN 4 WHEN 11 THEN 5 WHEN 14 THEN 6
              WHEN 10 THEN 7 WHEN 5 THEN 8 WHEN 1 THEN 9 WHEN 6 THEN 10 WHEN 7 THEN 11 WHEN 2 THEN 12
              WHEN 0 THEN 13 WHEN 9 THEN 14 WHEN 13 THEN 15 END,
         A_OMSCHRIJVING, A_ID

-- The agendas on which a user has rights; IS_ID -1 also those of other
-- institutions (agendas of no institution always count).
-- provider: DSPSelectMijnAgendas
-- params: StartSchooljaar date, AlleSchooljaren integer default 1, Schooljaar integer default -1, IS_ID integer default -1, UID integer
-- rights: TBeheerAgendaForm
SELECT A_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_SCHOOLJAAR, AU_RECHTEN
FROM AGENDAUSER
JOIN AGENDA ON A_ID = AU_AGENDA_FK
WHERE AU_USER_FK = :UID
  AND (:IS_ID = -1 OR A_INSTELLING_FK IS NULL OR A_INSTELLING_FK = :IS_ID)
  AND (:AlleSchooljaren = 1 OR A_SCHOOLJAAR = 0 OR A_SCHOOLJAAR = :Schooljaar)
ORDER BY CASE A_TYPEAGENDA WHEN 12 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 8 THEN 4 WHEN 11 THEN 5 WHEN 14 THEN 6
              WHEN 10 THEN 7 WHEN 5 THEN 8 WHEN 1 THEN 9 WHEN 6 THEN 10 WHEN 7 THEN 11 WHEN 2 THEN 12
              WHEN 0 THEN 13 WHEN 9 THEN 14 WHEN 13 THEN 15 END,
         A_OMSCHRIJVING, A_ID

-- The agendas an administrator becomes owner of: only a "BEHAG" is.
-- provider: DSPSelectBEHAGOwner
-- params: StartSchooljaar date, AlleSchooljaren integer default 1, Schooljaar integer default -1, IPCODE varchar(20), IS_ID integer default -1, UID integer
-- rights: TBeheerAgendaForm
SELECT A_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_SCHOOLJAAR
FROM AGENDA
WHERE :IPCODE = 'BEHAG' AND A_INSTELLING_FK = :IS_ID
  AND A_TYPEAGENDA IN (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14)
  AND (:AlleSchooljaren = 1 OR A_SCHOOLJAAR = 0 OR A_SCHOOLJAAR = :Schooljaar)
ORDER BY CASE A_TYPEAGENDA WHEN 12 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 8 THEN 4 WHEN 11 THEN 5 WHEN 14 THEN 6
              WHEN 10 THEN 7 WHEN 5 THEN 8 WHEN 1 THEN 9 WHEN 6 THEN 10 WHEN 7 THEN 11 WHEN 2 THEN 12
              WHEN 0 THEN 13 WHEN 9 THEN 14 WHEN 13 THEN 15 END,
         A_OMSCHRIJVING, A_ID

-- The agendas a user owns.
-- provider: DSPSelectMijnEigenaarAgendas
-- params: StartSchooljaar date, AlleSchooljaren integer default 1, Schooljaar integer default -1, IS_ID integer default -1, UID integer
-- rights: TBeheerAgendaForm
SELECT A_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_SCHOOLJAAR
FROM AGENDA
WHERE A_EIGENAAR_FK = :UID
  AND (:IS_ID = -1 OR A_INSTELLING_FK IS NULL OR A_INSTELLING_FK = :IS_ID)
  AND (:AlleSchooljaren = 1 OR A_SCHOOLJAAR = 0 OR A_SCHOOLJAAR = :Schooljaar)
ORDER BY CASE A_TYPEAGENDA WHEN 12 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 8 THEN 4 WHEN 11 THEN 5 WHEN 14 THEN 6
              WHEN 10 THEN 7 WHEN 5 THEN 8 WHEN 1 THEN 9 WHEN 6 THEN 10 WHEN 7 THEN 11 WHEN 2 THEN 12
              WHEN 0 THEN 13 WHEN 9 THEN 14 WHEN 13 THEN 15 END,
         A_OMSCHRIJVING, A_ID

-- The agenda scheduler's actions as the management screen adds them: the
-- rights of an administrator. The list opens empty.
-- provider: DSPInsertAgendaAction
-- params: SQA_ID integer default -1
-- table: SYNCQUEUEACTION   key: SQA_ID   generator: GEN_SYNCQUEUEACTION   rights: TBeheerAgendaForm
-- scope: SQA_SCHEDULERTYPE = 16 AND SQA_SOURCETYPE IN (14, 21)
SELECT SQA_ID, SQA_ACTION, SQA_CHANGES, SQA_CREATETIMESTAMP, SQA_EXTRA1, SQA_EXTRA2, SQA_EXTRA3, SQA_EXTRAINT1,
       SQA_EXTRAINT2, SQA_EXTRAINT3, SQA_OLDVALUES, SQA_PROCESSTIMESTAMP, SQA_SCHEDULERTYPE, SQA_SOURCE_FK,
       SQA_SOURCETYPE
FROM SYNCQUEUEACTION
WHERE SQA_ID = :SQA_ID

-- The scheduler's queue as the management screen adds to it: the agendas
-- and rights of an institution after its distribution. The list opens
-- empty.
-- provider: DSPInsertAgendaQueuelog
-- params: SQL_ID integer default -1
-- table: SYNCQUEUELOG   key: SQL_ID   generator: GEN_SYNCQUEUELOG   rights: TBeheerAgendaForm
-- scope: SQL_SOURCETYPE = 10 AND SQL_SCHEDULERS = 8
SELECT SQL_CHANGES, SQL_ID, SQL_OLDVALUES, SQL_SCHEDULERS, SQL_SOURCE_FK, SQL_SOURCETYPE, SQL_TIMESTAMP, SQL_TYPE
FROM SYNCQUEUELOG
WHERE SQL_ID = :SQL_ID
