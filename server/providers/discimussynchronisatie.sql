-- What the school sent to the department's pupil register per kind of
-- data (the rows of job 311) and the calls about a pupil's support.

-- The records of one kind with the state of their last call; only the
-- tick (J_BOOLEAN4, send again) is edited.
-- provider: DSPDiscimusSync
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, IS_ID integer readonly, SC_ID integer readonly
-- fields: LL_ID integer readonly, IU_ID integer readonly, LL_GEBOORTEDATUM date readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN4, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM,
       J_TEXT3, J_SHORTTEXT1, J_DATE5, J_DATE3, J_DATE4, J_SHORTTEXT2, J_SHORTTEXT3, J_TEXT8, J_EXTRALONGTEXT1, J_MEMO,
       J_BOOLEAN5, J_INTEGER3 AS IS_ID, J_INTEGER4 AS SC_ID, J_INTEGER1 AS LL_ID, J_INTEGER2 AS IU_ID,
       J_DATE6 AS LL_GEBOORTEDATUM, J_DATE7, J_SHORTTEXT5, J_SHORTTEXT4, J_BIGINT1, J_BIGINT2, J_INTEGER5,
       J_DATE1, J_TEXT1, J_TEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 311
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The calls about a pupil's support in the school in a school year.
-- provider: DSPDiscimusLLOndersteuning
-- params: SC_ID integer default -1, LL_ID integer default -1, SJ_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM,
       LLO_VAN, LLO_TOT
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
JOIN LEERLINGONDERSTEUNING ON ID_TYPE = 8 AND LLO_ID = ID_DATA_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
WHERE ID_LEERLING_FK = :LL_ID AND LLO_SCHOOLJAAR_FK = :SJ_ID
  AND (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
ORDER BY WC_ID

-- The department objects to cancel (the rows of job 412); only the tick
-- is edited.
-- provider: DSPDiscimusSyncDeletes
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BIGINT1, J_TEXT1, J_TEXT2, J_SHORTTEXT1, J_SHORTTEXT2,
       J_EXTRALONGTEXT3, J_MEMO, J_TEXT3, J_TEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 412
ORDER BY J_TEXT3, J_TEXT4, J_ID

-- The pupils whose certificates can be registered now (the rows of job 413
-- of record type 1); only the tick is edited.
-- provider: DSPDiscGetStudiebewijzenNuRegistreerbaar
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 413, VP_ID integer default -1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, LL_GEBOORTEDATUM date readonly
-- fields: KL_CODE varchar(50) readonly, STUDIEBEWIJZEN varchar(80) readonly, LL_ID integer readonly
-- fields: LL_NAAMSORT varchar(50) readonly, LL_VOORNAAMSORT varchar(50) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM,
       J_TEXT3 AS KL_CODE, J_LONGTEXT1 AS STUDIEBEWIJZEN, J_INTEGER1 AS LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 1
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The other pupils of job 413 by record type: 2 later, 3 not, 4 without
-- a certificate.
-- provider: DSPDiscGetStudiebewijzenOverig
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 413, J_TYPERECORD integer default -1, VP_ID integer default -1
-- rights: TDiscimusStudiebewijzenForm
-- fields: KL_CODE varchar(50), STUDIEBEWIJZEN varchar(80), LL_ID integer
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM,
       J_TEXT3 AS KL_CODE, J_LONGTEXT1 AS STUDIEBEWIJZEN, J_INTEGER1 AS LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT,
       J_TEXT1, J_TEXT2, J_SHORTTEXT1, J_LONGTEXT1
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = :J_TYPERECORD
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The calls already known about the certificates (record type 5 of job
-- 413).
-- provider: DSPSelectDiscSBVerzonden
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 413
-- rights: TDiscimusStudiebewijzenForm
-- fields: STATUS varchar(20), STATUSOBJECT integer, CALLSTATUS varchar(10), CALLFOUTCODE varchar(10)
-- fields: LAATSTECALL datetime, FOUTBOODSCHAP varchar(255), LL_ID integer, IS_ID integer, SC_ID integer
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER2 AS STATUSOBJECT,
       CAST(J_INTEGER2 AS VARCHAR(20)) AS STATUS, J_SHORTTEXT2 AS CALLSTATUS, J_SHORTTEXT3 AS CALLFOUTCODE,
       J_DATE1 AS LAATSTECALL, J_EXTRALONGTEXT1 AS FOUTBOODSCHAP, J_MEMO, J_INTEGER1 AS LL_ID, J_INTEGER3 AS IS_ID,
       J_INTEGER4 AS SC_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 5
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The pupils whose certificates could not be sent (record type 6 of job
-- 413).
-- provider: DSPDiscSBzendingFouten
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 413
-- rights: TDiscimusStudiebewijzenForm
-- fields: KL_CODE varchar(50), STUDIEBEWIJZEN varchar(80), LL_ID integer
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, LL_NAAM, LL_VOORNAAM, J_TEXT3 AS KL_CODE,
       J_LONGTEXT1 AS STUDIEBEWIJZEN, J_MEMO, J_INTEGER1 AS LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 6
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID
