-- The follow-up conversations of a staff member in an institution: the
-- conversations with their type, result and function, their questionnaires,
-- the evaluators to choose from and the staff member's standard evaluators,
-- the competences of the conversation's function with their indicators and
-- evaluations, the assessment of the personalised function description,
-- and the addressees of an invitation.

-- The conversations of a staff member in an institution.
-- provider: DSPPersoneelOpvolging
-- params: PS_ID integer default -1, IS_ID integer default -1
-- table: PERSONEELEVALUATIE   key: EV_ID   generator: GEN_PERSONEELEVALUATIE   rights: TPersoneelOpvolgingForm
-- fields: EV_TYPEGESPREK varchar(10) readonly, EV_TYPEGESPREKEXTRA varchar(10) readonly, EV_RESULTAAT varchar(10) readonly, EV_FUNCTIE varchar(80) readonly, DU_FUNCTIE_FK integer readonly, DU_ID integer readonly, DV_ID integer readonly
SELECT T.P_CODE AS EV_TYPEGESPREK, EV_DATUMGEPLAND, EV_DATUMWERKELIJK, EV_PERIODEVAN, EV_PERIODETOT,
       EV_EINDBEOORDELING, R.P_CODE AS EV_RESULTAAT, EV_ONDERWERP, FB_TITEL AS EV_FUNCTIE, EV_VANUUR, EV_TOTUUR,
       EV_ID, EV_VERANDERDDOOR, EV_VERANDERDOP, EV_PERSONEEL_FK, EV_INSTELLING_FK, EV_TYPEGESPREK_FKP, EV_FUNCTIE_FK,
       EV_EVALUATOR1_FK, EV_EVALUATOR2_FK, EV_NAAMEVALUATOR1, EV_NAAMEVALUATOR2, EV_FUNCTIONERINGSGESPREK_FK,
       EV_DATUMWEIGERING, EV_REDENUITSTEL, EV_RESULTAAT_FKP, EV_OPMERKING, EV_FLAGS, EV_EXTRA1, EV_EXTRA2,
       EV_UITERSTEDATUMFUNCTIONERING, T.P_EXTRA AS EV_TYPEGESPREKEXTRA, DU_FUNCTIE_FK, DU_ID,
       COALESCE(DU_DIENSTVERBAND_FK,
                (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D
                 JOIN INSTELLING I ON I.IS_SCHOOL_FK = D.DV_SCHOOL_FK
                 WHERE D.DV_PERSONEEL_FK = EV_PERSONEEL_FK AND I.IS_ID = EV_INSTELLING_FK)) AS DV_ID
FROM PERSONEELEVALUATIE
LEFT JOIN PARMTAB T ON T.P_ID = EV_TYPEGESPREK_FKP
LEFT JOIN PARMTAB R ON R.P_ID = EV_RESULTAAT_FKP
LEFT JOIN DIENSTVERBANDFUNCTIE ON DU_ID = EV_FUNCTIE_FK
LEFT JOIN FUNCTIEBESCHRIJVING ON FB_ID = DU_FUNCTIE_FK
WHERE EV_PERSONEEL_FK = :PS_ID AND EV_INSTELLING_FK = :IS_ID
ORDER BY EV_DATUMGEPLAND, EV_ID

-- The questionnaires of a conversation (person type 0: the conversation).
-- provider: DSPPersoneelOpvolgingTests
-- params: EV_ID integer default -1
-- table: PERSONEELEVALUATIETEST   key: PET_ID   generator: GEN_PERSONEELEVALUATIETEST   rights: TPersoneelOpvolgingForm
-- scope: PET_PERSOONTYPE = 0
-- fields: PET_TESTDEFINITIE varchar(50) readonly
SELECT PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE, PET_VERANDERDDOOR,
       PET_VERANDERDOP, VD_OMSCHRIJVING AS PET_TESTDEFINITIE
FROM PERSONEELEVALUATIETEST
LEFT JOIN EVALUATIEDEFINITIE ON VD_ID = PET_EVALUATIEDEFINITIE_FK
WHERE PET_PERSOON_FK = :EV_ID AND PET_PERSOONTYPE = 0
ORDER BY PET_AFGELEGDOP, PET_ID

-- The evaluation forms of the institution's governing body valid on the
-- work date.
-- provider: DSPSelectTestDefinities
-- params: WerkDatum date, IS_ID integer default -1
-- rights: *
SELECT VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_VAN, VD_TOT, VD_FLAGS
FROM EVALUATIEDEFINITIE
WHERE VD_INRICHTENDEMACHT_FK = (SELECT SC_INRICHTENDEMACHT_FK FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
                                WHERE IS_ID = :IS_ID)
  AND (VD_VAN IS NULL OR VD_VAN <= :WerkDatum) AND (VD_TOT IS NULL OR VD_TOT >= :WerkDatum)
ORDER BY VD_CODE, VD_ID

-- The functions a staff member holds through his service relations in the
-- institution's school.
-- provider: DSPSelectPersoneelFunctiePerIS
-- params: PS_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT DV_ID, DU_ID, DU_VAN, DU_TOT, FB_ID, FB_CODE, FB_TITEL
FROM DIENSTVERBANDFUNCTIE
JOIN DIENSTVERBAND ON DV_ID = DU_DIENSTVERBAND_FK
JOIN FUNCTIEBESCHRIJVING ON FB_ID = DU_FUNCTIE_FK
WHERE DV_PERSONEEL_FK = :PS_ID
  AND DV_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
ORDER BY DU_VAN, DU_ID

-- The earlier conversations a conversation can follow on.
-- provider: DSPSelectPersoneelFunctionering
-- params: PS_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT EV_ID, EV_DATUMGEPLAND, EV_NAAMEVALUATOR1
FROM PERSONEELEVALUATIE
WHERE EV_PERSONEEL_FK = :PS_ID AND EV_INSTELLING_FK = :IS_ID
ORDER BY EV_DATUMGEPLAND, EV_ID

-- The standard evaluators of a staff member: his service relations in the
-- institution's school that run on the work date.
-- provider: DSPSelectPersoneelEvaluatoren
-- params: IS_ID integer default -1, PS_ID integer default -1, WerkDatum date
-- rights: *
SELECT DV_ID, DV_VAN, DV_TOT, DV_EVALUATOR1_FK, DV_EVALUATOR2_FK
FROM DIENSTVERBAND
WHERE DV_PERSONEEL_FK = :PS_ID
  AND DV_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
  AND (DV_VAN IS NULL OR DV_VAN <= :WerkDatum) AND (DV_TOT IS NULL OR DV_TOT >= :WerkDatum)
ORDER BY DV_VAN, DV_ID

-- The competences of a staff member's function, with their cluster.
-- provider: DSPDienstVerbandFunctieCompetenties
-- params: DU_ID integer default -1
-- rights: *
SELECT PSC_ID, CP_ID, CP_CODE, CP_NAAM, CP_VOLGORDE, CP_CLUSTER_FKP, CP_DEFINITIE, P_OMSCHRIJVING AS CP_CLUSTER
FROM PERSONEELCOMPETENTIE
JOIN COMPETENTIE ON CP_ID = PSC_COMPETENTIE_FK
LEFT JOIN PARMTAB ON P_ID = CP_CLUSTER_FKP
WHERE PSC_DIENSTVERBANDFUNCTIE_FK = :DU_ID
ORDER BY CP_VOLGORDE, CP_ID, PSC_ID

-- The indicators of the competences of a staff member's function.
-- provider: DSPSelectPersoneelCompetentieIndicatoren
-- params: DU_ID integer default -1
-- rights: *
SELECT CPD_ID, CPD_OMSCHRIJVING, CPD_VOLGORDE, CP_ID, PSC_ID
FROM PERSONEELCOMPETENTIE
JOIN COMPETENTIE ON CP_ID = PSC_COMPETENTIE_FK
JOIN COMPETENTIEDETAIL ON CPD_COMPETENTIE_FK = CP_ID
WHERE PSC_DIENSTVERBANDFUNCTIE_FK = :DU_ID
ORDER BY PSC_ID, CPD_VOLGORDE, CPD_ID

-- The evaluations of the competences in a conversation.
-- provider: DSPCompetentieEvaluatie
-- params: EV_ID integer default -1
-- table: COMPETENTIEEVALUATIE   key: CEV_ID   generator: GEN_COMPETENTIEEVALUATIE   rights: TPersoneelOpvolgingForm
SELECT CEV_ID, CEV_PERSONEELEVALUATIE_FK, CEV_PERSONEELCOMPETENTIE_FK, CEV_BEOORDELING, CEV_AANDACHTSPUNTEN,
       CEV_BEHAALDNIVEAU_FKP, CEV_VERANDERDDOOR, CEV_VERANDERDOP
FROM COMPETENTIEEVALUATIE
WHERE CEV_PERSONEELEVALUATIE_FK = :EV_ID
ORDER BY CEV_ID

-- The staff member and the evaluators an invitation goes to.
-- provider: DSPGetEvaluatiePersoonData
-- params: Personeel integer default -1, Evaluator1 integer, Evaluator2 integer
-- rights: TPersoneelOpvolgingForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_EMAIL, PS_GSM
FROM PERSONEEL
WHERE PS_ID = :Personeel OR PS_ID = :Evaluator1 OR PS_ID = :Evaluator2
ORDER BY PS_ID

-- The items of a staff member's personalised function description, section
-- by section; lines marked not applicable are not evaluated.
-- provider: DSPSelectFBVragenlijst
-- params: DU_ID integer default -1
-- rights: *
SELECT DUD_ID, DUD_VOLGORDE, P_CODE AS DUD_SECTIE_CODE, P_OMSCHRIJVING AS DUD_SECTIE_OMSCHR, DUD_CODE,
       DUD_OMSCHRIJVING, DUD_FLAGS
FROM DIENSTVERBANDFUNCTIEDETAIL
LEFT JOIN PARMTAB ON P_ID = DUD_SECTIE_FKP
WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :DU_ID AND (DUD_FLAGS & 1) = 0
ORDER BY P_CODE, DUD_SECTIE_FKP, DUD_VOLGORDE, DUD_ID

-- The assessments of the items of a function description in a conversation.
-- provider: DSPFBEvaluatieVragen
-- params: EV_ID integer default -1
-- table: FUNCTIEBESCHRIJVINGEVALUATIE   key: FBE_ID   generator: GEN_FUNCTIEBESCHRIJVINGEVALUATIE   rights: TFunctieBeschrijvingEvaluatieForm
SELECT FBE_ID, FBE_PERSONEELEVALUATIE_FK, FBE_FUNCTIEDETAIL_FK, FBE_EVALUATIE_FKP, FBE_DUIDING, FBE_FLAGS,
       FBE_VERANDERDDOOR, FBE_VERANDERDOP
FROM FUNCTIEBESCHRIJVINGEVALUATIE
WHERE FBE_PERSONEELEVALUATIE_FK = :EV_ID
ORDER BY FBE_ID

-- The items of a function description with their assessment in a
-- conversation, as the print of the evaluation lists them.
-- provider: DSPFBEvaluatieResultaat
-- params: DU_ID integer default -1, EV_ID integer default -1
-- rights: TFunctieBeschrijvingEvaluatieForm
SELECT DUD_ID, DUD_VOLGORDE, S.P_CODE AS DUD_SECTIE_CODE, S.P_OMSCHRIJVING AS DUD_SECTIE_OMSCHR, DUD_CODE,
       DUD_OMSCHRIJVING, E.P_CODE AS FBE_EVALUATIECODE, E.P_OMSCHRIJVING AS FBE_EVALUATIE, FBE_DUIDING
FROM DIENSTVERBANDFUNCTIEDETAIL
LEFT JOIN PARMTAB S ON S.P_ID = DUD_SECTIE_FKP
LEFT JOIN FUNCTIEBESCHRIJVINGEVALUATIE ON FBE_FUNCTIEDETAIL_FK = DUD_ID AND FBE_PERSONEELEVALUATIE_FK = :EV_ID
LEFT JOIN PARMTAB E ON E.P_ID = FBE_EVALUATIE_FKP
WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :DU_ID AND (DUD_FLAGS & 1) = 0
ORDER BY S.P_CODE, DUD_SECTIE_FKP, DUD_VOLGORDE, DUD_ID

-- One conversation with the staff member and its type, as its report prints
-- it.
-- provider: DSPPersoneelOpvolgingVerslag
-- params: EV_ID integer default -1
-- rights: TPersoneelOpvolgingForm
SELECT EV_ID, EV_DATUMGEPLAND, EV_DATUMWERKELIJK, EV_PERIODEVAN, EV_PERIODETOT, EV_ONDERWERP, EV_NAAMEVALUATOR1,
       EV_NAAMEVALUATOR2, EV_EXTRA1, EV_EXTRA2, PS_NAAM, PS_VOORNAAM, T.P_OMSCHRIJVING AS EV_TYPEOMSCHRIJVING
FROM PERSONEELEVALUATIE
JOIN PERSONEEL ON PS_ID = EV_PERSONEEL_FK
LEFT JOIN PARMTAB T ON T.P_ID = EV_TYPEGESPREK_FKP
WHERE EV_ID = :EV_ID
