-- Remunerations and allowances a school pays its staff (PERSONEELBEZOLDIGING).

-- The remunerations of one type of a service contract: those of a period
-- from the given date on, or paid from it on, or without either date.
-- provider: DSPPersoneelBezoldigingPerSchool
-- params: DV_ID integer default -1, P_ID integer default -1, BetaalDatum date, BeginDatum date
-- table: PERSONEELBEZOLDIGING   key: PB_ID   generator: GEN_PERSONEELBEZOLDIGING   rights: TPersoneelBezoldigingPerSchoolForm   owner: TPersoneelBezoldigingPerSchoolForm
-- fields: PS_ID integer readonly
SELECT PB_ID, PB_DIENSTVERBAND_FK, PB_TYPE_FKP, PB_VAN, PB_TOT, PB_BETAALDOP, PB_EENHEDEN, PB_EENHEIDSPRIJS,
       PB_AANTALDAGEN, PB_BEDRAG, PB_BEDRAG2, PB_BEDRAG3, PB_OPMERKING, PB_FLAGS, PB_LEERLING_FK, PB_VERMELDING_FKP,
       DV_PERSONEEL_FK AS PS_ID, PB_VERANDERDDOOR, PB_VERANDERDOP
FROM PERSONEELBEZOLDIGING
JOIN DIENSTVERBAND ON DV_ID = PB_DIENSTVERBAND_FK
WHERE PB_DIENSTVERBAND_FK = :DV_ID AND PB_TYPE_FKP = :P_ID
  AND (PB_VAN >= :BeginDatum OR PB_BETAALDOP >= :BetaalDatum OR (PB_VAN IS NULL AND PB_BETAALDOP IS NULL))
ORDER BY PB_ID

-- The remunerations of one type of all contracts of a staff member.
-- provider: DSPPersoneelBezoldigingAlleScholen
-- params: PS_ID integer default -1, P_ID integer default -1, BeginDatum date, BetaalDatum date
-- table: PERSONEELBEZOLDIGING   key: PB_ID   generator: GEN_PERSONEELBEZOLDIGING   rights: TPersoneelBezoldigingAlleScholenForm   owner: TPersoneelBezoldigingPerSchoolForm
-- fields: SC_NAAM varchar(125) readonly, PB_TYPE varchar(10) readonly
SELECT PB_ID, PB_DIENSTVERBAND_FK, PB_TYPE_FKP, PB_VAN, PB_TOT, PB_BETAALDOP, PB_EENHEDEN, PB_EENHEIDSPRIJS,
       PB_AANTALDAGEN, PB_BEDRAG, PB_BEDRAG2, PB_BEDRAG3, PB_OPMERKING, PB_FLAGS, PB_LEERLING_FK, PB_VERMELDING_FKP,
       SC_NAAM, P_CODE AS PB_TYPE, PB_VERANDERDDOOR, PB_VERANDERDOP
FROM PERSONEELBEZOLDIGING
JOIN DIENSTVERBAND ON DV_ID = PB_DIENSTVERBAND_FK
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
LEFT JOIN PARMTAB ON P_ID = PB_TYPE_FKP
WHERE DV_PERSONEEL_FK = :PS_ID AND PB_TYPE_FKP = :P_ID
  AND (PB_VAN >= :BeginDatum OR PB_BETAALDOP >= :BetaalDatum OR (PB_VAN IS NULL AND PB_BETAALDOP IS NULL))
ORDER BY PB_ID

-- The mention already used by the expense allowances of a contract in a
-- payment year, the record itself left out.
-- provider: DSPCheckVermeldingBezoldiging
-- params: PB_DIENSTVERBAND_FK integer default -1, Betalingsjaar integer default 0, PB_ID integer default 0
-- rights: *
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_ID = (SELECT MIN(B.PB_VERMELDING_FKP) FROM PERSONEELBEZOLDIGING B
               JOIN PARMTAB T ON T.P_ID = B.PB_TYPE_FKP AND T.P_CODE = 'KEAW'
              WHERE B.PB_DIENSTVERBAND_FK = :PB_DIENSTVERBAND_FK AND B.PB_ID <> :PB_ID
                AND B.PB_VERMELDING_FKP IS NOT NULL
                AND CAST(SUBSTR(CAST(B.PB_VAN AS VARCHAR(10)), 1, 4) AS INTEGER) = :Betalingsjaar)

-- The expense allowances of a contract in a payment year, whose mention
-- the dialog sets.
-- provider: DSPKEAWBezoldigingen
-- params: PB_DIENSTVERBAND_FK integer default -1, Betalingsjaar integer default 0
-- table: PERSONEELBEZOLDIGING   key: PB_ID   rights: TPersoneelBezoldigingPerSchoolForm   owner: TPersoneelBezoldigingPerSchoolForm
SELECT PB_ID, PB_VERMELDING_FKP
FROM PERSONEELBEZOLDIGING
JOIN PARMTAB ON P_ID = PB_TYPE_FKP AND P_CODE = 'KEAW'
WHERE PB_DIENSTVERBAND_FK = :PB_DIENSTVERBAND_FK
  AND CAST(SUBSTR(CAST(PB_VAN AS VARCHAR(10)), 1, 4) AS INTEGER) = :Betalingsjaar
ORDER BY PB_ID

-- The staff member and organising body of a contract.
-- provider: DSPGetPSInIMFromDV
-- params: DV_ID integer default -1
-- rights: *
-- fields: PS_Omschrijving varchar(110)
SELECT PS_NAAM || ' ' || PS_VOORNAAM AS PS_Omschrijving, IM_NAAMGEBRUIKER
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
LEFT JOIN INRICHTENDEMACHT ON IM_ID = SC_INRICHTENDEMACHT_FK
WHERE DV_ID = :DV_ID

-- The pupils enrolled on the work date in the schools of the staff
-- member's contracts, for the transport allowances of pupils.
-- provider: DSPSelectLLperPSROAH
-- params: PS_ID integer default -1, werkdatum date
-- rights: TPersoneelBezoldigingPerSchoolForm
SELECT DISTINCT LL_ID, LL_NAAM, LL_VOORNAAM, SC_NAAM, DV_PERSONEEL_FK AS PS_ID
FROM DIENSTVERBAND
JOIN INUIT ON IU_SCHOOL_FK = DV_SCHOOL_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE DV_PERSONEEL_FK = :PS_ID
  AND IU_DATUMINSCHRIJVING <= :werkdatum AND IU_DATUMUITSCHRIJVING >= :werkdatum
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID

-- The contracts job 150 proposes, with the tick (J_BOOLEAN1) and the values
-- the user adjusts before the remunerations are made.
-- provider: DSPVergoedingInGroep
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 150 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_SHORTTEXT1, J_LONGTEXT1, J_LONGTEXT2, J_TEXT1, J_FLOAT3, J_FLOAT2,
       J_INTEGER5, J_FLOAT1, J_FLOAT4, J_FLOAT5, J_DATE1, J_LONGTEXT3, J_DATE2, J_DATE3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID
