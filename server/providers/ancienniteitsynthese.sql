-- The seniority calculation for the staff of a school community and the
-- community's seniority synthesis (job 100 fills ANCIENNITEITSYNTHESE).

-- The staff of the school community between two dates: a service contract
-- in one of its schools or an assignment there. PS_SELECTED is the tick of
-- the screen, never written back.
-- provider: DSPAncSelectPSinSG
-- params: SG_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TAncienniteitInGroepForm
-- fields: PS_SELECTED varchar(1)
SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, '+' AS PS_SELECTED
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM DIENSTVERBAND JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
              WHERE DV_PERSONEEL_FK = PS_ID AND SC_SCHOLENGEMEENSCHAP_FK = :SG_ID
                AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum) AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum))
   OR EXISTS (SELECT 1 FROM OPDRACHT JOIN SCHOOL ON SC_ID = OP_SCHOOL_FK
              WHERE OP_PERSONEEL_FK = PS_ID AND SC_SCHOLENGEMEENSCHAP_FK = :SG_ID
                AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :EindDatum)
                AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :BeginDatum))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The stored synthesis of a school community.
-- provider: DSPAncSynthese
-- params: SG_ID integer default -1
-- rights: TAncienniteitSyntheseForm
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, AS_PONDERATIE, AS_DIENSTANC, AS_REAFFVRIJVOLDOENDE,
       AM_CODE, AM_OMSCHRIJVING, AS_AMBTANC, AS_AMBTANCVOLDOENDE, AS_AMBTEFF, OV_CODE, OV_OMSCHRIJVING, IM_CODE,
       IM_NUMMER, AS_VAKANC, AS_VAKVOLDOENDE, AS_TBS, AS_VBANC, AS_VBVOLDOENDE, AS_WOONPLAATS, AS_ID,
       AS_PERSONEEL_FK, AS_SCHOLENGEMEENSCHAP_FK, AS_INRICHTENDEMACHT_FK, AS_AMBT_FK, AS_VAK_FK, AS_VERANDERDDOOR,
       AS_VERANDERDOP
FROM ANCIENNITEITSYNTHESE
JOIN PERSONEEL ON PS_ID = AS_PERSONEEL_FK
LEFT JOIN AMBT ON AM_ID = AS_AMBT_FK
LEFT JOIN OFFICIEELVAK ON OV_ID = AS_VAK_FK
LEFT JOIN INRICHTENDEMACHT ON IM_ID = AS_INRICHTENDEMACHT_FK
WHERE AS_SCHOLENGEMEENSCHAP_FK = :SG_ID
ORDER BY PS_CODE, AM_CODE, OV_CODE, AS_ID

-- The staff members who already hold the office by a permanent
-- appointment (administrative state 4) or a TADD (any code but "00").
-- provider: DSPAncHeeftATO4TADD
-- params: AmbtID integer default -1
-- rights: TAncienniteitSyntheseForm
SELECT DISTINCT OP_PERSONEEL_FK
FROM OPDRACHT
LEFT JOIN PARMTAB ATO ON ATO.P_ID = OP_ADMTOESTAND_FKP
LEFT JOIN PARMTAB TADD ON TADD.P_ID = OP_TADD_FKP
WHERE OP_AMBT_FK = :AmbtID AND (ATO.P_CODE = '4' OR (TADD.P_CODE IS NOT NULL AND TADD.P_CODE <> '00'))
ORDER BY OP_PERSONEEL_FK

-- The staff members whose permanent appointments (administrative state 4)
-- on the date add up to less than a full-time job: the sum of hours over
-- full hours of those assignments stays under one.
-- provider: DSPAncGetNietFulltime
-- params: werkdatum date
-- rights: TAncienniteitSyntheseForm
-- fields: OP_PERSONEEL_FK integer
SELECT PS_ID AS OP_PERSONEEL_FK
FROM PERSONEEL
WHERE COALESCE((SELECT SUM(CAST(OP_AANTALUREN AS FLOAT) / OP_VOLLEDIGEUREN)
                FROM OPDRACHT JOIN PARMTAB ATO ON ATO.P_ID = OP_ADMTOESTAND_FKP
                WHERE OP_PERSONEEL_FK = PS_ID AND ATO.P_CODE = '4' AND OP_VOLLEDIGEUREN > 0
                  AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :werkdatum)
                  AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :werkdatum)), 0) < 0.9999
ORDER BY PS_ID
