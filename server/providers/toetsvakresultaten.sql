-- The learning-area results of the tests of primary schools: the rows of
-- their entry (job 186) and the test results of a period and area they are
-- averaged from.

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
