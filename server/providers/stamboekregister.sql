-- The register numbers of an institution's enrolments (jobs 312 and 85),
-- the removal of a pupil's or an enrolment's records from the department's
-- pupil register (jobs 446 and 484) and the disciplinary reports of a
-- pupil with the calls about them.

-- The enrolments job 312 prepared for an institution, with the numbers and
-- actions its execution left; the screen changes only the tick J_BOOLEAN1.
-- provider: DSPDiscimusStamboekSelectLeerlingen
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 312 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_LONGTEXT1 varchar(80) readonly, J_LONGTEXT2 varchar(80) readonly, J_DATE1 date readonly, J_DATE2 date readonly, J_DATE3 date readonly, J_DATE4 date readonly, J_SHORTTEXT2 varchar(10) readonly, J_EXTRALONGTEXT1 varchar(255) readonly, J_INTEGER1 integer readonly, J_INTEGER4 integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_LONGTEXT1, J_LONGTEXT2, J_DATE1, J_DATE4, J_DATE2, J_DATE3,
       J_SHORTTEXT2, J_EXTRALONGTEXT1, J_INTEGER1, J_INTEGER4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The enrolments job 85 found suspicious for an institution.
-- provider: DSPStamboekControle
-- params: J_JOBID integer default -1 alias jobid, JobID2 integer default -1, IS_ID integer default -1, IS_ID2 integer default -1
-- rights: TStamboekControleForm
SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       IU_STAMBOEKNUMMER
FROM JOBDATA
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE J_JOBID = :J_JOBID AND J_JOBID = :JobID2 AND J_JOBTYPE = 85
  AND J_INTEGER1 = :IS_ID AND J_INTEGER1 = :IS_ID2
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER, IU_ID

-- The records of the department's register that job 446 or 484 found for
-- removal, one row per record.
-- provider: DSPDiscnewDelWiz
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_BIGINT1, J_BIGINT2, J_SHORTTEXT1, J_SHORTTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (446, 484)
ORDER BY J_TYPERECORD, J_ID

-- One enrolment as the removal of an enrolment shows it: the pupil, the
-- school and the school's first institution.
-- provider: DSPDelInuitData
-- params: IU_ID integer default -1
-- rights: TInuitUitDiscimusWizardForm
-- fields: IS_ID integer readonly, SchoolOmschrijving varchar(200) readonly
SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, SC_ID, LL_NAAM, LL_VOORNAAM,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_ID,
       SC_INSTELLINGSNUMMER || ' - ' || SC_NAAM AS SchoolOmschrijving
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE IU_ID = :IU_ID

-- The disciplinary reports of a pupil, in every school, with the school of
-- the enrolment they belong to and its first institution.
-- provider: DSPTuchtmelding
-- params: LL_ID integer default -1
-- table: LEERLINGTUCHTMELDING   key: LTM_ID   generator: GEN_LEERLINGTUCHTMELDING   rights: TLLDiscimusTuchtmeldingForm
-- fields: IS_ID integer readonly, IS_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, SC_NAAM varchar(80) readonly
SELECT LTM_ID, LTM_CODE_FKP, LTM_BEGINDATUM, LTM_EINDDATUM, LTM_INUIT_FK, LTM_VERANDERDDOOR, LTM_VERANDERDOP,
       I.IS_ID, I.IS_CODE, I.IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, SC_NAAM
FROM LEERLINGTUCHTMELDING
JOIN INUIT ON IU_ID = LTM_INUIT_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN INSTELLING I ON I.IS_ID = (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK)
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY LTM_BEGINDATUM, LTM_ID

-- The department calls about the disciplinary reports of a pupil in one
-- school and school year.
-- provider: DSPDiscimusTucht
-- params: SC_ID integer default -1, LL_ID integer default -1, SJ_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM,
       LTM_BEGINDATUM, LTM_EINDDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
JOIN LEERLINGTUCHTMELDING ON ID_TYPE = 7 AND LTM_ID = ID_DATA_FK
JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
WHERE ID_LEERLING_FK = :LL_ID
  AND WC_SCHOOL_FK = :SC_ID
  AND LTM_BEGINDATUM >= SJ_GELDIGVAN AND LTM_BEGINDATUM <= SJ_GELDIGEXT
ORDER BY WC_ID
