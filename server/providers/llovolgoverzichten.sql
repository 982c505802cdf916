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

-- The school years, the test periods of an institution's period models
-- that touch a school year, the learning areas it set up and its symbols,
-- for the tests view (IS_ID -1: of every institution).
-- provider: DSPLLOSelectPeriodesPerMP
-- params: IS_ID integer default -1, DatumVan date, DatumTot date
-- rights: TLLOToetsenForm
SELECT PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE
FROM PERIODEMODELPERIODE
JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK
WHERE (:IS_ID = -1 OR MP_INSTELLING_FK = :IS_ID) AND PE_TYPEPERIODE = 0
  AND MP_VAN <= :DatumTot AND MP_TOT >= :DatumVan
ORDER BY PE_VOLGORDE, PE_ID

-- provider: DSPLLOSelectIngLeergebied
-- params: IS_ID integer default -1
-- rights: TLLOToetsenForm
SELECT OLG_ID, OLG_CODE, OLG_OMSCHRIJVING
FROM OFFLEERGEBIED
WHERE EXISTS (SELECT 1 FROM INGLEERGEBIED WHERE ILG_OFFLEERGEBIED_FK = OLG_ID
                 AND (:IS_ID = -1 OR ILG_INSTELLING_FK = :IS_ID))
ORDER BY OLG_CODE, OLG_ID

-- provider: DSPLLOSelectToetsSymbool
-- params: IS_ID integer default -1
-- rights: TLLOToetsenForm
SELECT TS_ID, TS_QUOTERING, TS_SYMBOOL
FROM TOETSSYMBOOL
WHERE :IS_ID = -1 OR TS_INSTELLING_FK = :IS_ID
ORDER BY TS_QUOTERING, TS_ID

-- The test results of a pupil in a school year (PE_ID and OLG_ID -1: of
-- every period and learning area). TE_PUNT is the result as the view
-- shows it: hundredths of points, the character code of a letter, or the
-- quotation value of the symbol (the lowest bit of the mask above bit 0);
-- TT_GEMIDDELDE and TT_MEDIAAN are the test's average and median points
-- over its results, in hundredths.
-- provider: DSPLLOSelectToetsenLeerling
-- params: SJ_ID integer default -1, LL_ID integer default -1, PE_ID integer default -1, OLG_ID integer default -1
-- rights: TLLOToetsenForm
-- fields: TT_GEMIDDELDE integer readonly, TT_MEDIAAN integer readonly, TE_PUNT integer readonly, TE_TEKST varchar(125) readonly, TL_LEERJAAR integer readonly, ILM_TYPEQUOTERING integer readonly, ILM_LETTERS varchar(26) readonly, ILG_VOLGORDE integer readonly, PE_ID integer readonly, PE_OMSCHRIJVING varchar(50) readonly, PE_VOLGORDE integer readonly, OLG_ID integer readonly, OLG_OMSCHRIJVING varchar(80) readonly, OLM_ID integer readonly, OLM_CODE varchar(10) readonly, OLM_OMSCHRIJVING varchar(80) readonly, OTD_ID integer readonly, OTD_OMSCHRIJVING varchar(255) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly
SELECT TT_ID, TT_OMSCHRIJVING, TT_DATUM, TT_TIJD, TT_GEWICHT, TT_INGAVEMAX, TT_GEWENSTESCORE,
       (SELECT CAST(AVG(A.TR_PUNTEN) / 100 AS INTEGER) FROM TOETSRESULTAAT A
         WHERE A.TR_TOETS_FK = TT_ID AND A.TR_PUNTEN IS NOT NULL) AS TT_GEMIDDELDE,
       (SELECT CAST(AVG(DISTINCT M.TR_PUNTEN) / 100 AS INTEGER) FROM TOETSRESULTAAT M
         WHERE M.TR_TOETS_FK = TT_ID AND M.TR_PUNTEN IS NOT NULL
           AND 2 * (SELECT COUNT(*) FROM TOETSRESULTAAT L WHERE L.TR_TOETS_FK = TT_ID AND L.TR_PUNTEN < M.TR_PUNTEN)
               <= (SELECT COUNT(*) FROM TOETSRESULTAAT N WHERE N.TR_TOETS_FK = TT_ID AND N.TR_PUNTEN IS NOT NULL)
           AND 2 * (SELECT COUNT(*) FROM TOETSRESULTAAT G WHERE G.TR_TOETS_FK = TT_ID AND G.TR_PUNTEN > M.TR_PUNTEN)
               <= (SELECT COUNT(*) FROM TOETSRESULTAAT N WHERE N.TR_TOETS_FK = TT_ID AND N.TR_PUNTEN IS NOT NULL))
         AS TT_MEDIAAN,
       CASE ILM_TYPEQUOTERING
           WHEN 0 THEN CAST(TR_PUNTEN / 100 AS INTEGER)
           WHEN 1 THEN CASE UPPER(TR_LETTER)
                  WHEN 'A' THEN 65
                  WHEN 'B' THEN 66
                  WHEN 'C' THEN 67
                  WHEN 'D' THEN 68
                  WHEN 'E' THEN 69
                  WHEN 'F' THEN 70
                  WHEN 'G' THEN 71
                  WHEN 'H' THEN 72
                  WHEN 'I' THEN 73
                  WHEN 'J' THEN 74
                  WHEN 'K' THEN 75
                  WHEN 'L' THEN 76
                  WHEN 'M' THEN 77
                  WHEN 'N' THEN 78
                  WHEN 'O' THEN 79
                  WHEN 'P' THEN 80
                  WHEN 'Q' THEN 81
                  WHEN 'R' THEN 82
                  WHEN 'S' THEN 83
                  WHEN 'T' THEN 84
                  WHEN 'U' THEN 85
                  WHEN 'V' THEN 86
                  WHEN 'W' THEN 87
                  WHEN 'X' THEN 88
                  WHEN 'Y' THEN 89
                  WHEN 'Z' THEN 90
               END
           ELSE CASE
                  WHEN (TR_SYMBOOL & 2) <> 0 THEN 1
                  WHEN (TR_SYMBOOL & 4) <> 0 THEN 2
                  WHEN (TR_SYMBOOL & 8) <> 0 THEN 3
                  WHEN (TR_SYMBOOL & 16) <> 0 THEN 4
                  WHEN (TR_SYMBOOL & 32) <> 0 THEN 5
                  WHEN (TR_SYMBOOL & 64) <> 0 THEN 6
                  WHEN (TR_SYMBOOL & 128) <> 0 THEN 7
                  WHEN (TR_SYMBOOL & 256) <> 0 THEN 8
                  WHEN (TR_SYMBOOL & 512) <> 0 THEN 9
                  WHEN (TR_SYMBOOL & 1024) <> 0 THEN 10
                  WHEN (TR_SYMBOOL & 2048) <> 0 THEN 11
                  WHEN (TR_SYMBOOL & 4096) <> 0 THEN 12
                  WHEN (TR_SYMBOOL & 8192) <> 0 THEN 13
                  WHEN (TR_SYMBOOL & 16384) <> 0 THEN 14
                  WHEN (TR_SYMBOOL & 32768) <> 0 THEN 15
               END
       END AS TE_PUNT,
       TR_APPRECIATIE AS TE_TEKST, TL_LEERJAAR, ILM_TYPEQUOTERING, ILM_LETTERS, ILG_VOLGORDE, PE_ID, PE_OMSCHRIJVING,
       PE_VOLGORDE, OLG_ID, OLG_OMSCHRIJVING, OLM_ID, OLM_CODE, OLM_OMSCHRIJVING, OTD_ID, OTD_OMSCHRIJVING, PS_NAAM,
       PS_VOORNAAM
FROM TOETSRESULTAAT
JOIN INUIT ON IU_ID = TR_INUIT_FK
JOIN TOETS ON TT_ID = TR_TOETS_FK
JOIN TOETSLEERLINGGROEP ON TL_ID = TT_LEERLINGGROEP_FK
JOIN PERIODEMODELPERIODE ON PE_ID = TT_PERIODE_FK
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN INGLEERGEBIED ON ILG_ID = TT_INGLEERGEBIED_FK
JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
LEFT JOIN OFFDOELSTELLING ON OTD_ID = TT_DOELSTELLING_FK
LEFT JOIN DIENSTVERBAND ON DV_ID = TL_DIENSTVERBAND_FK
LEFT JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE IU_LEERLING_FK = :LL_ID AND TL_SCHOOLJAAR_FK = :SJ_ID
  AND (:PE_ID = -1 OR PE_ID = :PE_ID) AND (:OLG_ID = -1 OR OLG_ID = :OLG_ID)
ORDER BY TT_DATUM, TT_ID
