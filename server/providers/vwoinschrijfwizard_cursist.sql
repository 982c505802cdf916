-- The participant page of the adult-education enrolment wizard (job 347):
-- the job's participant row, which the page inserts for a new person or
-- the job prepares from the stored participant, with the texts of its
-- look-ups. Job rows are their own session's only.

-- provider: DSPIWCursist
-- params: J_JOBID integer default -1 alias jobid
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: POSTNRGEBGEMEENTE varchar(10) readonly, GEBGEMEENTE varchar(80) readonly, POSTNRGEMEENTE varchar(10) readonly, GEMEENTE varchar(80) readonly, NATIONALITEIT varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_INTEGER12, J_INTEGER13, J_INTEGER14, J_INTEGER15,
       J_INTEGER16, J_INTEGER17, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_TEXT8, J_TEXT9,
       J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, J_SHORTTEXT5, J_LONGTEXT1, J_LONGTEXT3,
       J_EXTRALONGTEXT1, J_DATE1, J_DATE2,
       GB.GM_POSTNUMMER AS POSTNRGEBGEMEENTE, GB.GM_DEELGEMEENTE AS GEBGEMEENTE,
       AD.GM_POSTNUMMER AS POSTNRGEMEENTE, AD.GM_DEELGEMEENTE AS GEMEENTE, NA_OMSCHRIJVING AS NATIONALITEIT
FROM JOBDATA
LEFT JOIN GEMEENTE GB ON GB.GM_ID = J_INTEGER5
LEFT JOIN GEMEENTE AD ON AD.GM_ID = J_INTEGER10
LEFT JOIN NATIONALITEIT ON NA_ID = J_INTEGER6
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 0
ORDER BY J_ID

-- The identity card read for the enrolment (record type 6), one per job:
-- the execution stores it as the participant's card record.
-- provider: DSPIWLeerlingEID
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7,
       J_DATE1, J_DATE2, J_DATE3, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, J_LONGTEXT5,
       J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4, J_SHORTTEXT1, J_SHORTTEXT2,
       J_SHORTTEXT3, J_SHORTTEXT4, J_SHORTTEXT5, J_INTEGER19, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 6
ORDER BY J_ID

-- The municipalities a birth place on an identity card may be: the
-- sub-municipalities of that name, or of the merged municipality of that
-- name (the name in upper case).
-- provider: DSPselectGeboortegemeente
-- params: gebgemeente varchar(80)
-- rights: *
SELECT GM_ID, GM_FUSIEGEMEENTE, GM_DEELGEMEENTE, GM_POSTCODE, GM_POSTNUMMER, GM_NISCODE, GM_RECORDTYPE
FROM GEMEENTE
WHERE UPPER(GM_DEELGEMEENTE) = :gebgemeente OR UPPER(GM_FUSIEGEMEENTE) = :gebgemeente
ORDER BY GM_DEELGEMEENTE, GM_POSTNUMMER, GM_ID

-- The answer of the unique-person register (job 415): its items in J_MEMO.
-- provider: DSPIWVWOSelectUP
-- params: J_JOBID integer default -1, J_JOBTYPE integer default 415
-- rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE
ORDER BY J_ID
