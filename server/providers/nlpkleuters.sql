-- Reporting the presence of toddlers not of compulsory school age (jobs
-- 353 and 376, jobs/attendance/Nlpkleuterjobs.h).

-- The classes of an institution in a school year with a career line of a
-- nursery main structure (code beginning with "1"); KL_KALENDER_FK null
-- when the class has no calendar.
-- provider: DSPSelectKlassenNietLPKleuters
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_KALENDER_FK
FROM KLAS
WHERE KL_SCHOOLJAAR_FK = :SJ_ID AND KL_INSTELLING_FK = :IS_ID
  AND EXISTS (SELECT 1 FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
              JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP
              WHERE KG_KLAS_FK = KL_ID AND P_CODE LIKE '1%')
ORDER BY KL_CODE

-- The toddlers job 353 prepared (type 0) and the errors of its execution
-- (type 1); only the tick is changed by the screen.
-- provider: DSPNietLPKleuters
-- params: J_JOBID integer default -1 alias JOBID, TYPERECORD integer default 0 alias J_TYPERECORD
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_SHORTTEXT1, J_DATE1, J_SHORTTEXT2,
       J_SHORTTEXT3, J_SHORTTEXT4, J_EXTRALONGTEXT1, J_INTEGER1, J_INTEGER2, J_INTEGER3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 353 AND J_TYPERECORD = :TYPERECORD
ORDER BY J_SHORTTEXT1, J_TEXT1, J_TEXT2, J_ID

-- The half days the week screen hands to job 376 (type 0) and the errors
-- the job writes (type 1).
-- provider: DSPInsertJobdataNLPKleutersWeek
-- params: J_JOBID integer default -1 alias JOBID, J_TYPERECORD integer default 0 alias TYPERECORD
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_DATE1, J_BIGINT1,
       J_EXTRALONGTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 376 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_ID
