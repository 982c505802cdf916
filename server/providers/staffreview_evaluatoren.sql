-- The evaluators' own lists: the persons an evaluator evaluates in a
-- school, the institutions where a staff member evaluates and those of the
-- signed-in user, the signed-in user's own conversations with their
-- questionnaires, and the conversations of a governing body or of an
-- evaluator planned or held in a period.

-- The service relations of a school running on the work date whose first
-- (Eval1) or second (Eval2) evaluator is the staff member; -1 leaves that
-- role out.
-- provider: DSPMijnTeEvaluerenPersonen
-- params: SC_ID integer default -1, WERKDATUM date, Eval1 integer default -1, Eval2 integer default -1
-- rights: TTeEvaluerenPersonenForm|TBrowseTeEvaluerenPersonenForm
SELECT DV_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND ((:Eval1 > 0 AND DV_EVALUATOR1_FK = :Eval1) OR (:Eval2 > 0 AND DV_EVALUATOR2_FK = :Eval2))
  AND (:WERKDATUM IS NULL OR ((DV_VAN IS NULL OR DV_VAN <= :WERKDATUM) AND (DV_TOT IS NULL OR DV_TOT >= :WERKDATUM)))
ORDER BY PS_NAAM, PS_VOORNAAM, DV_ID

-- The institutions where a staff member is an evaluator.
-- provider: DSPSelectEvaluatorSchool
-- params: PS_ID integer default -1
-- rights: *
SELECT DV_ID, SC_ID, SC_INSTELLINGSNUMMER, IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM DIENSTVERBAND
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
JOIN INSTELLING ON IS_SCHOOL_FK = SC_ID
WHERE DV_PERSONEEL_FK = :PS_ID AND (DV_FLAGS & 1) <> 0
ORDER BY IS_CODE, IS_ID, DV_ID

-- The institutions of the signed-in user's service relations (with
-- FilterDatum 1 those running on the work date). The user is the session's:
-- U_ID is accepted for the callers that send it and chooses nothing.
-- provider: DSPSelectMijnInstellingenPS
-- params: U_ID integer default -1, WerkDatum date, FilterDatum integer default 0
-- rights: *
SELECT DV_ID, SC_ID, SC_INSTELLINGSNUMMER, IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
JOIN INSTELLING ON IS_SCHOOL_FK = SC_ID
WHERE PS_USER_FK = :QUMO_USERID
  AND (:FilterDatum <> 1 OR ((DV_VAN IS NULL OR DV_VAN <= :WerkDatum) AND (DV_TOT IS NULL OR DV_TOT >= :WerkDatum)))
ORDER BY IS_CODE, IS_ID, DV_ID

-- The signed-in user's own conversations. The user is the session's: U_ID
-- is accepted for the callers that send it and chooses nothing.
-- provider: DSPMijnEvaluaties
-- params: U_ID integer default -1
-- rights: *
-- fields: EV_TYPEGESPREK varchar(10) readonly, EV_RESULTAAT varchar(10) readonly
SELECT EV_ID, EV_DATUMGEPLAND, EV_DATUMWERKELIJK, EV_DATUMWEIGERING, EV_NAAMEVALUATOR1, EV_NAAMEVALUATOR2,
       EV_REDENUITSTEL, EV_OPMERKING, EV_EINDBEOORDELING, EV_PERIODEVAN, EV_PERIODETOT, EV_FLAGS, IS_ID, IS_CODE,
       IS_NAAMGEBRUIKER, EV_ONDERWERP, EV_TYPEGESPREK_FKP, EV_RESULTAAT_FKP, T.P_CODE AS EV_TYPEGESPREK,
       R.P_CODE AS EV_RESULTAAT
FROM PERSONEELEVALUATIE
JOIN PERSONEEL ON PS_ID = EV_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = EV_INSTELLING_FK
LEFT JOIN PARMTAB T ON T.P_ID = EV_TYPEGESPREK_FKP
LEFT JOIN PARMTAB R ON R.P_ID = EV_RESULTAAT_FKP
WHERE PS_USER_FK = :QUMO_USERID
ORDER BY EV_DATUMGEPLAND, EV_ID

-- The questionnaires of a conversation with their form.
-- provider: DSPBrowseVragenlijstenPerEvaluatie
-- params: EV_ID integer default -1
-- rights: *
SELECT PET_ID, PET_AFGELEGDOP, VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_FLAGS, VD_FORMULIER
FROM PERSONEELEVALUATIETEST
JOIN EVALUATIEDEFINITIE ON VD_ID = PET_EVALUATIEDEFINITIE_FK
WHERE PET_PERSOON_FK = :EV_ID AND PET_PERSOONTYPE = 0
ORDER BY PET_AFGELEGDOP, PET_ID
