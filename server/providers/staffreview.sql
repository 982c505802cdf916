-- The evaluation of subsidised staff: the staff of an institution or of a
-- governing body in service during a period, and the evaluation forms
-- (tests and questionnaires) of a governing body.

-- The service relations of an institution's school that run during the
-- period (one row per relation), with the institution and governing body.
-- provider: DSPPSEvalPersoneelIS
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date
-- rights: *
-- fields: IM_ID integer readonly, IS_ID integer readonly
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM,
       DV_ID, DV_VAN, DV_TOT, SC_INRICHTENDEMACHT_FK AS IM_ID,
       COALESCE(DV_INSTELLING_FK, (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = DV_SCHOOL_FK)) AS IS_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID, DV_VAN, DV_ID

-- The same for every school of a governing body, with the institution
-- number of the relation's school.
-- provider: DSPPSEvalPersoneelIM
-- params: IM_ID integer default -1, BeginDatum date, EindDatum date
-- rights: *
-- fields: IM_ID integer readonly, IS_ID integer readonly
SELECT SC_INSTELLINGSNUMMER, PS_ID, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_STAMBOEKNUMMER,
       PS_GEBOORTEDATUM, DV_ID, DV_VAN, DV_TOT, SC_INRICHTENDEMACHT_FK AS IM_ID,
       COALESCE(DV_INSTELLING_FK, (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = DV_SCHOOL_FK)) AS IS_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
WHERE SC_INRICHTENDEMACHT_FK = :IM_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID, SC_INSTELLINGSNUMMER, DV_VAN, DV_ID

-- The evaluation forms of a governing body.
-- provider: DSPTestDefinities
-- params: IM_ID integer default -1
-- table: EVALUATIEDEFINITIE   key: VD_ID   generator: GEN_EVALUATIEDEFINITIE   rights: TPersoneelTestForm
-- scope: VD_INRICHTENDEMACHT_FK IS NOT NULL
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER, VD_INRICHTENDEMACHT_FK,
       VD_VERANDERDDOOR, VD_VERANDERDOP
FROM EVALUATIEDEFINITIE
WHERE VD_INRICHTENDEMACHT_FK = :IM_ID
ORDER BY VD_CODE, VD_ID

-- The function definitions of a function type (1: the job profiles).
-- provider: DSPFunctieDefinitie
-- params: FunctieType integer default 1
-- table: FUNCTIEBESCHRIJVING   key: FB_ID   generator: GEN_FUNCTIEBESCHRIJVING   rights: TFunctieDefinitiesForm
SELECT FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE, FB_FORMULIER, FB_GEPERSONALISEERDFORMULIER,
       FB_NIVEAU_FKP, FB_GRAAD_FKP, FB_SCHAAL_FK, FB_RANG_FK, FB_EXTRA_FK, FB_VERANDERDDOOR, FB_VERANDERDOP
FROM FUNCTIEBESCHRIJVING
WHERE FB_TYPE = :FunctieType
ORDER BY FB_CODE, FB_ID

-- The detail lines of a definition, with the code and description of
-- their section (code table "FBTS").
-- provider: DSPFunctieDefinitieDetails
-- params: FB_ID integer default -1
-- table: FUNCTIEBESCHRIJVINGDETAIL   key: FBD_ID   generator: GEN_FUNCTIEBESCHRIJVINGDETAIL   rights: TFunctieDefinitieDetailsForm
-- fields: SECTIE_CODE varchar(10) readonly, SECTIE_OMSCHRIJVING varchar(80) readonly
SELECT FBD_ID, FBD_FUNCTIE_FK, FBD_SECTIENIVEAU, FBD_SECTIETYPE_FKP, FBD_CODE, FBD_OMSCHRIJVING, FBD_TYPERECORD,
       FBD_FLAGS, FBD_VERANDERDDOOR, FBD_VERANDERDOP, P_CODE AS SECTIE_CODE, P_OMSCHRIJVING AS SECTIE_OMSCHRIJVING
FROM FUNCTIEBESCHRIJVINGDETAIL
LEFT JOIN PARMTAB ON P_ID = FBD_SECTIETYPE_FKP
WHERE FBD_FUNCTIE_FK = :FB_ID
ORDER BY FBD_SECTIENIVEAU, FBD_SECTIETYPE_FKP, FBD_ID

-- The sections a definition's lines use, in the order of their first line.
-- provider: DSPGetFunctieBeschrijvingSections
-- params: FB_ID integer default -1
-- rights: *
SELECT P_ID, P_CODE, P_EXTRA, P_OMSCHRIJVING
FROM PARMTAB
JOIN FUNCTIEBESCHRIJVINGDETAIL ON FBD_SECTIETYPE_FKP = P_ID
WHERE FBD_FUNCTIE_FK = :FB_ID
GROUP BY P_ID, P_CODE, P_EXTRA, P_OMSCHRIJVING
ORDER BY MIN(FBD_SECTIENIVEAU), P_ID

-- The print templates of a definition.
-- provider: DSPGetFunctieReports
-- params: FB_ID integer default -1
-- rights: *
SELECT FB_FORMULIER, FB_GEPERSONALISEERDFORMULIER
FROM FUNCTIEBESCHRIJVING
WHERE FB_ID = :FB_ID

-- The working rows of job 195: one per service relation of the scope with
-- its current evaluators; only the mark J_BOOLEAN1 is written back.
-- provider: DSPPSSelectPersoneelMetEvaluator
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: TPSEvaluatorInGroepISForm|TPSEvaluatorInGroepIMForm
-- scope: J_JOBTYPE = 195
-- fields: J_JOBID integer readonly, J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, J_BOOLEAN2 char(1) readonly, J_SHORTTEXT1 varchar(10) readonly, J_LONGTEXT1 varchar(80) readonly, J_TEXT1 varchar(50) readonly, J_SHORTTEXT2 varchar(10) readonly, J_LONGTEXT2 varchar(80) readonly, J_TEXT2 varchar(50) readonly, J_SHORTTEXT3 varchar(10) readonly, J_LONGTEXT3 varchar(80) readonly, J_TEXT3 varchar(50) readonly, J_SHORTTEXT4 varchar(10) readonly, J_SHORTTEXT5 varchar(10) readonly, J_LONGTEXT4 varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_BOOLEAN1, J_BOOLEAN2,
       J_SHORTTEXT1, J_LONGTEXT1, J_TEXT1, J_SHORTTEXT2, J_LONGTEXT2, J_TEXT2, J_SHORTTEXT3, J_LONGTEXT3, J_TEXT3,
       J_SHORTTEXT4, J_SHORTTEXT5, J_LONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 195
ORDER BY J_LONGTEXT1, J_SHORTTEXT4, J_ID

-- The evaluators of a governing body: its staff in service on the date who
-- may evaluate (DV_FLAGS bit 0).
-- provider: DSPSelectEvaluatorenPerIM
-- params: IM_ID integer default -1, WERKDATUM date
-- rights: TPSEvaluatorInGroepIMForm
SELECT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER,
       SC_ID, IS_ID, DV_ID, DV_ACTIEF
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
JOIN INSTELLING ON IS_SCHOOL_FK = SC_ID
WHERE SC_INRICHTENDEMACHT_FK = :IM_ID AND (DV_FLAGS & 1) <> 0
  AND (:WERKDATUM IS NULL OR (DV_VAN <= :WERKDATUM AND (DV_TOT IS NULL OR DV_TOT >= :WERKDATUM)))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID
