-- The overviews of a pupil's follow-up file. The career view: every
-- enrolment of the pupil (in every school) with its careers, the tasks,
-- advice and remarks recorded on them and the certificates obtained, each
-- with its long text read on demand; the lists take the period they show
-- (an enrolment, a career, an item or a certificate that touches it), and
-- SC_ID is accepted and not used: the history is the pupil's whole
-- history. The characteristics, the tests and the modules of the pupil.

-- provider: DSPBrowseLLOInuit
-- params: LL_ID integer default -1, BeginDatum date, EindDatum date, SC_ID integer default -1
-- rights: TLLOLoopbaanForm
-- fields: SC_HOOFDSTRUCTUUR varchar(10) readonly, IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM,
       H.P_CODE AS SC_HOOFDSTRUCTUUR, IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN PARMTAB H ON H.P_ID = SC_HOOFDSTRUCTUUR_FKP
LEFT JOIN INSTELLING ON IS_ID = (SELECT MIN(X.IS_ID) FROM INSTELLING X WHERE X.IS_SCHOOL_FK = SC_ID)
WHERE IU_LEERLING_FK = :LL_ID
  AND IU_DATUMINSCHRIJVING <= :EindDatum AND IU_DATUMUITSCHRIJVING >= :BeginDatum
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- provider: DSPBrowseLLOLoopbaan
-- params: LL_ID integer default -1, BeginDatum date, EindDatum date, SC_ID integer default -1
-- rights: TLLOLoopbaanForm
-- fields: KG_ID integer readonly, KL_ID integer readonly, KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(50) readonly, AG_ID integer readonly, AG_CODE varchar(6) readonly, AG_OMSCHRIJVING varchar(120) readonly, LB_LEERJAAR varchar(20) readonly, LB_GRAAD varchar(20) readonly
SELECT IU_ID, LB_ID, LB_VAN, LB_TOT, KG_ID, KL_ID, KL_CODE, KL_OMSCHRIJVING, AG_ID, AG_CODE, AG_OMSCHRIJVING,
       LJ.P_CODE AS LB_LEERJAAR, GR.P_CODE AS LB_GRAAD
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
LEFT JOIN PARMTAB LJ ON LJ.P_ID = LB_LEERJAAR_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = LB_GRAAD_FKP
WHERE IU_LEERLING_FK = :LL_ID AND LB_VAN <= :EindDatum AND LB_TOT >= :BeginDatum
ORDER BY LB_VAN, LB_ID

-- provider: DSPBrowseLLOGetuigschrift
-- params: LL_ID integer default -1, BeginDatum date, EindDatum date, SC_ID integer default -1
-- rights: TLLOLoopbaanForm
-- fields: IU_ID integer readonly, AT_ID integer readonly, AT_CODE varchar(20) readonly, AT_NAAMOFFICIEEL varchar(200) readonly
SELECT IU_ID, LB_ID, GT_ID, GT_DATUMUITGEREIKT, GT_COMMENTAAR, AT_ID, AT_CODE, AT_NAAMOFFICIEEL, GT_BEHAALDPERCENTAGE
FROM GETUIGSCHRIFT
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
WHERE IU_LEERLING_FK = :LL_ID AND GT_DATUMUITGEREIKT BETWEEN :BeginDatum AND :EindDatum
ORDER BY GT_DATUMUITGEREIKT, GT_ID

-- provider: DSPBrowseLLOLoopbaanInfo
-- params: LL_ID integer default -1, BeginDatum date, EindDatum date, SC_ID integer default -1
-- rights: TLLOLoopbaanForm
-- fields: IU_ID integer readonly, LB_ID integer readonly, IN_TYPE varchar(20) readonly, PS_ID integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, IV_ID integer readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly
SELECT IU_ID, LB_ID, IN_ID, IN_DATUM, IP_CODE AS IN_TYPE, IN_COMMENTAAR, PS_ID, PS_NAAM, PS_VOORNAAM, IV_ID, IV_CODE,
       IV_NAAMGEBRUIKER
FROM LOOPBAANINFO
JOIN LOOPBAAN ON LB_ID = IN_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
LEFT JOIN INSTELLINGPARMTAB ON IP_ID = IN_TYPE_FKP
LEFT JOIN PERSONEEL ON PS_ID = IN_LERAAR_FK
LEFT JOIN INGERICHTVAK ON IV_ID = IN_VAK_FK
WHERE IU_LEERLING_FK = :LL_ID AND IN_DATUM BETWEEN :BeginDatum AND :EindDatum
ORDER BY IN_DATUM, IN_ID

-- provider: DSPBrowseLLOLoopbaanMemo
-- params: LL_ID integer default -1, BeginDatum date, EindDatum date, SC_ID integer default -1
-- rights: TLLOLoopbaanForm
-- fields: IU_ID integer readonly, LB_ID integer readonly, BM_TYPE varchar(20) readonly
SELECT IU_ID, LB_ID, BM_ID, BM_DATUM, IP_CODE AS BM_TYPE, BM_OMSCHRIJVING
FROM LOOPBAANMEMO
JOIN LOOPBAAN ON LB_ID = BM_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
LEFT JOIN INSTELLINGPARMTAB ON IP_ID = BM_TYPE_FKP
WHERE IU_LEERLING_FK = :LL_ID AND BM_DATUM BETWEEN :BeginDatum AND :EindDatum
ORDER BY BM_DATUM, BM_ID

-- The long text of one remark.
-- provider: DSPLLOLoopbaanMemoDetails
-- params: BM_ID integer default -1
-- rights: TLLOLoopbaanForm
SELECT BM_ID, BM_MEMO
FROM LOOPBAANMEMO
WHERE BM_ID = :BM_ID

-- The clause of one certificate.
-- provider: DSPLLOGetuigschriftDetails
-- params: GT_ID integer default -1
-- rights: TLLOLoopbaanForm
SELECT GT_ID, GT_CLAUSULERING, GT_REEKS, GT_TYPECLAUSULERING
FROM GETUIGSCHRIFT
WHERE GT_ID = :GT_ID
ORDER BY GT_REEKS

-- The equal-opportunity indicators of a pupil and the characteristics of
-- his latest form.
-- provider: DSPLLOGOKData
-- params: LL_ID integer default -1
-- rights: TLLOGOKForm
-- fields: LLK_LEERLINGKENMERKEN integer readonly
SELECT LL_ID, LL_GOK, COALESCE(LLK_LEERLINGKENMERKEN, 0) AS LLK_LEERLINGKENMERKEN
FROM LEERLING
LEFT JOIN LEERLINGKENMERK ON LLK_ID = (SELECT MAX(K.LLK_ID) FROM LEERLINGKENMERK K
                                        WHERE K.LLK_LEERLING_FK = LL_ID
                                          AND K.LLK_FORMULIERDATUM = (SELECT MAX(F.LLK_FORMULIERDATUM)
                                                                        FROM LEERLINGKENMERK F
                                                                       WHERE F.LLK_LEERLING_FK = LL_ID))
WHERE LL_ID = :LL_ID
