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
