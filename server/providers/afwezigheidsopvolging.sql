-- The follow-up of problematic absences and the consultation of one
-- pupil's absences: the pupils of an institution with their half days of
-- a code (job 19), the follow-up actions taken for a pupil and the codes
-- collected per half day. (The staff who take the actions come from
-- "DSPSelectPersoneelIndienst", uurverdeling.sql.)

-- The rows of job 19: one per enrolment of the institution in the school
-- year up to the date asked, with the half days counted
-- (jobs/attendance/Opvolgingcodesjobs.h).
-- provider: DSPSelectOpvolgingCodes
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
-- fields: LL_ID integer readonly, KL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, KL_CODE varchar(10) readonly, KG_CODE varchar(10) readonly, LB_KLASNUMMER integer readonly, AANTALHALVEDAGEN integer readonly, IU_ID integer readonly, SC_ID integer readonly, AANTALEIGEN integer readonly, AANTALANDERE integer readonly, AANTALT integer readonly, AANTALU integer readonly, UITSCHRIJFDATUM date readonly
SELECT J_ID, J_INTEGER1 AS LL_ID, J_INTEGER2 AS KL_ID, J_TEXT1 AS LL_NAAM, J_TEXT2 AS LL_VOORNAAM,
       J_SHORTTEXT1 AS KL_CODE, J_SHORTTEXT2 AS KG_CODE, J_INTEGER3 AS LB_KLASNUMMER,
       J_INTEGER4 AS AANTALHALVEDAGEN, J_INTEGER5 AS IU_ID, J_INTEGER6 AS SC_ID, J_INTEGER7 AS AANTALEIGEN,
       J_INTEGER8 AS AANTALANDERE, J_INTEGER9 AS AANTALT, J_INTEGER10 AS AANTALU, J_DATE1 AS UITSCHRIJFDATUM
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 19 AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- Every pupil of the institution in the school year of the work date up to
-- it, without counts, in the shape of the rows of job 19 (J_ID the
-- enrolment): the enrolments of the institution's school that run at some
-- time then, with the class of their last career line in the institution.
-- provider: DSPproblAfwOpvolgingAlleLL
-- params: IS_ID integer default -1, WERKDATUM date
-- rights: TTBrowseBCodeLeerlingForm
-- fields: J_ID integer readonly, LL_ID integer readonly, KL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, KL_CODE varchar(10) readonly, KG_CODE varchar(10) readonly, LB_KLASNUMMER integer readonly, AANTALHALVEDAGEN integer readonly, IU_ID integer readonly, SC_ID integer readonly, AANTALEIGEN integer readonly, AANTALANDERE integer readonly, AANTALT integer readonly, AANTALU integer readonly, UITSCHRIJFDATUM date readonly
SELECT IU_ID AS J_ID, LL_ID, KL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LB_KLASNUMMER,
       0 AS AANTALHALVEDAGEN, IU_ID, IU_SCHOOL_FK AS SC_ID, 0 AS AANTALEIGEN, 0 AS AANTALANDERE,
       0 AS AANTALT, 0 AS AANTALU, IU_DATUMUITSCHRIJVING AS UITSCHRIJFDATUM
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK
JOIN SCHOOLJAAR ON SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGEXT >= :WERKDATUM
JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                           JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                           JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
                          WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = IS_ID
                            AND L.LB_VAN <= :WERKDATUM AND L.LB_TOT >= SJ_GELDIGVAN
                          ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE IU_DATUMINSCHRIJVING <= :WERKDATUM AND IU_DATUMUITSCHRIJVING >= SJ_GELDIGVAN
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID

-- The follow-up actions taken for a pupil, newest first.
-- provider: DSPLeerlingAfwActies
-- params: LL_ID integer default -1, WERKDATUM date
-- table: LEERLINGAFWACTIE   key: AO_ID   generator: GEN_LEERLINGAFWACTIE   rights: TLeerlingAfwezigActiesForm
-- fields: LL_ID integer readonly
SELECT AO_ID, AO_LEERLING_FK, AO_DATUM, AO_ACTIE, AO_PERSOON, AO_VERANDERDDOOR, AO_VERANDERDOP,
       AO_LEERLING_FK + 0 AS LL_ID
FROM LEERLINGAFWACTIE
WHERE AO_LEERLING_FK = :LL_ID
ORDER BY AO_DATUM DESC, AO_ID DESC

-- The codes collected per half day of an enrolment from VanDatum to
-- TotDatum, one row a day: the Zerozu, Discimus and own codes of the
-- morning and the afternoon.
-- provider: DSPAfwezigVerzamelJaar
-- params: LL_ID integer, IU_ID integer default -1, VANDATUM date, TOTDATUM date
-- rights: TConsultLeerlingAfwezigForm
-- fields: DATUM date, CODEVM varchar(1), CODENM varchar(1), DISCIMUSVM varchar(2), DISCIMUSNM varchar(2), EIGENVM varchar(5), EIGENNM varchar(5)
SELECT LAF_DATUM AS DATUM,
       MAX(CASE WHEN LAF_DAGDEEL = 'V' THEN LAF_CODE END) AS CODEVM,
       MAX(CASE WHEN LAF_DAGDEEL = 'N' THEN LAF_CODE END) AS CODENM,
       MAX(CASE WHEN LAF_DAGDEEL = 'V' THEN LAF_CODEDISCIMUS END) AS DISCIMUSVM,
       MAX(CASE WHEN LAF_DAGDEEL = 'N' THEN LAF_CODEDISCIMUS END) AS DISCIMUSNM,
       MAX(CASE WHEN LAF_DAGDEEL = 'V' THEN LAF_CODEEIGEN END) AS EIGENVM,
       MAX(CASE WHEN LAF_DAGDEEL = 'N' THEN LAF_CODEEIGEN END) AS EIGENNM
FROM LEERLINGAFWEZIGHEID
WHERE LAF_INUIT_FK = :IU_ID AND LAF_DATUM >= :VANDATUM AND LAF_DATUM <= :TOTDATUM
  AND (:LL_ID IS NULL OR LAF_LEERLING_FK = :LL_ID)
GROUP BY LAF_DATUM
ORDER BY LAF_DATUM
