-- Before the test report of a period: the learning-area results of the
-- tests of primary schools (the rows of their entry, job 186, and the test
-- results they are averaged from), the report comments per pupil (job 189)
-- with the pupil's results, and the two lists of the check (job 188).

-- The rows of the entry of the learning-area results of a group (job 186):
-- one per pupil with the stored result in J_CURRENCY1 (0 to 100).
-- provider: DSPIngaveToetsvakResultaten
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, IU_ID integer readonly, LB_KLASNUMMER integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, LL_GEBOORTEDATUM date readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_CURRENCY1, LL_ID, IU_ID, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT,
       LL_VOORNAAMSORT, LL_GEBOORTEDATUM
FROM JOBDATA
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = J_INTEGER4
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 186
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The test results of a group in a period and set-up learning area, one
-- row per member and test: TE_PUNT the points on the scale of 0 to 100
-- (points tests only), TE_PUNTDEC the points as entered, PUNTVOLLEDIG the
-- test's maximum.
-- provider: DSPPeriodeToetsResultaten
-- params: PE_ID integer default -1, LG_ID integer default -1, TL_ID integer default -1
-- rights: *
-- fields: TE_PUNT bigint, TE_PUNTDEC currency, TE_TEKST varchar(125), PUNTVOLLEDIG smallint
SELECT TLD_INUIT_FK, TLD_LOOPBAAN_FK,
       CASE WHEN ILM_TYPEQUOTERING = 0 AND TR_PUNTEN IS NOT NULL AND TT_INGAVEMAX > 0
            THEN (TR_PUNTEN + TT_INGAVEMAX * 50) / (TT_INGAVEMAX * 100) END AS TE_PUNT,
       TT_GEWICHT, TT_OMSCHRIJVING, TT_DATUM, TR_APPRECIATIE AS TE_TEKST, TR_PUNTEN AS TE_PUNTDEC,
       TT_INGAVEMAX AS PUNTVOLLEDIG, TT_ID
FROM TOETS
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TT_LEERLINGGROEP_FK
LEFT JOIN TOETSRESULTAAT ON TR_TOETS_FK = TT_ID AND TR_INUIT_FK = TLD_INUIT_FK
WHERE TT_PERIODE_FK = :PE_ID AND TT_INGLEERGEBIED_FK = :LG_ID AND TT_LEERLINGGROEP_FK = :TL_ID
ORDER BY TLD_INUIT_FK, TT_DATUM, TT_ID

-- The report comments of the pupils of a class in a period (job 189): one
-- row per pupil with the stored comment in J_MEMO.
-- provider: DSPToetsRapportOpmerkingen
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_NAAM varchar(50) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAM varchar(30) readonly, LL_VOORNAAMSORT varchar(80) readonly, LL_GEBOORTEDATUM date readonly, LB_KLASNUMMER integer readonly, IU_STAMBOEKNUMMER varchar(7) readonly, IU_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_MEMO, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT, LL_GEBOORTEDATUM,
       LB_KLASNUMMER, IU_STAMBOEKNUMMER, IU_ID
FROM JOBDATA
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = J_INTEGER4
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 189
ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The test results of the pupils of a class in a period, by learning area:
-- TE_PUNT the stored result (points in hundredths, a letter by its
-- character code, a symbol by its quotation value), TE_TEKST the
-- appreciation.
-- provider: DSPSelectToetsenKlasPeriode
-- params: KL_ID integer default -1, PE_ID integer default -1
-- rights: *
-- fields: TE_PUNT bigint, TE_TEKST varchar(125)
SELECT TR_INUIT_FK AS IU_ID, TT_DATUM, TT_OMSCHRIJVING,
       CASE ILM_TYPEQUOTERING
            WHEN 0 THEN TR_PUNTEN / 100
            WHEN 1 THEN CASE TR_LETTER WHEN 'A' THEN 65 WHEN 'B' THEN 66 WHEN 'C' THEN 67 WHEN 'D' THEN 68 WHEN 'E' THEN 69 WHEN 'F' THEN 70 WHEN 'G' THEN 71 WHEN 'H' THEN 72 WHEN 'I' THEN 73 WHEN 'J' THEN 74 WHEN 'K' THEN 75 WHEN 'L' THEN 76 WHEN 'M' THEN 77 WHEN 'N' THEN 78 WHEN 'O' THEN 79 WHEN 'P' THEN 80 WHEN 'Q' THEN 81 WHEN 'R' THEN 82 WHEN 'S' THEN 83 WHEN 'T' THEN 84 WHEN 'U' THEN 85 WHEN 'V' THEN 86 WHEN 'W' THEN 87 WHEN 'X' THEN 88 WHEN 'Y' THEN 89 WHEN 'Z' THEN 90 END
            WHEN 2 THEN CASE TR_SYMBOOL WHEN 1 THEN 0 WHEN 2 THEN 1 WHEN 4 THEN 2 WHEN 8 THEN 3 WHEN 16 THEN 4
                                        WHEN 32 THEN 5 END
       END AS TE_PUNT,
       ILM_TYPEQUOTERING, ILG_VOLGORDE, OLM_CODE, OLM_OMSCHRIJVING, OLG_CODE, OLG_OMSCHRIJVING,
       TR_APPRECIATIE AS TE_TEKST
FROM TOETSRESULTAAT
JOIN TOETS ON TT_ID = TR_TOETS_FK
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN INGLEERGEBIED ON ILG_ID = TT_INGLEERGEBIED_FK
JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK
WHERE TT_PERIODE_FK = :PE_ID
  AND TR_INUIT_FK IN (SELECT LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                      WHERE KG_KLAS_FK = :KL_ID)
ORDER BY TR_INUIT_FK, ILG_VOLGORDE, OLG_CODE, TT_DATUM, TT_ID

-- The groups of a check (job 188) that have no test in a learning area of
-- their grade in the period.
-- provider: DSPToetsPeriodeZonderToets
-- params: J_JOBID integer default -1 alias JobID
-- rights: *
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, TL_ID, TL_OMSCHRIJVING, OLG_ID, OLG_OMSCHRIJVING
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
JOIN TOETSLEERLINGGROEP ON TL_ID = J_INTEGER2
JOIN OFFLEERGEBIED ON OLG_ID = J_INTEGER3
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 188 AND J_TYPERECORD = 1
ORDER BY PS_NAAM, PS_VOORNAAM, TL_OMSCHRIJVING, OLG_OMSCHRIJVING, J_ID

-- The tests of a check (job 188) in the period without any result.
-- provider: DSPToetsZonderPunten
-- params: J_JOBID integer default -1 alias JobID
-- rights: *
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, TT_DATUM, TT_OMSCHRIJVING, OLM_ID, OLM_OMSCHRIJVING, OLG_ID, OLG_OMSCHRIJVING,
       TL_OMSCHRIJVING
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
JOIN TOETS ON TT_ID = J_INTEGER2
JOIN TOETSLEERLINGGROEP ON TL_ID = TT_LEERLINGGROEP_FK
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN OFFLEERGEBIED ON OLG_ID = OLM_LEERGEBIED_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 188 AND J_TYPERECORD = 2
ORDER BY PS_NAAM, PS_VOORNAAM, TT_DATUM, TT_OMSCHRIJVING, J_ID
