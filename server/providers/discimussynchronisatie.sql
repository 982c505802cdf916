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
