-- Collective invoicing from deliveries: the groups and identifications job
-- 202 prepared for a run (record type 1 the groups, 2 the identifications),
-- of which only the tick is changed by the screen.

-- The groups of a run with their tick.
-- provider: DSPJBGroepen
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: IG_ID integer readonly, IG_CODE varchar(50) readonly, IG_DESCRIPTION varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1 AS IG_ID, J_TEXT1 AS IG_CODE,
       J_LONGTEXT1 AS IG_DESCRIPTION
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 202 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_TEXT1, J_INTEGER1, J_ID

-- The ticked groups of a run that have identifications.
-- provider: DSPJBGroepen2
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 1
-- rights: *
-- fields: IG_ID integer, IG_CODE varchar(50), IG_DESCRIPTION varchar(80)
SELECT G.J_INTEGER1 AS IG_ID, G.J_TEXT1 AS IG_CODE, G.J_LONGTEXT1 AS IG_DESCRIPTION
FROM JOBDATA G
WHERE G.J_JOBID = :J_JOBID AND G.J_JOBTYPE = 202 AND G.J_TYPERECORD = :J_TYPERECORD
  AND EXISTS (SELECT 1 FROM JOBDATA I WHERE I.J_JOBID = G.J_JOBID AND I.J_JOBTYPE = 202 AND I.J_TYPERECORD = 2
              AND I.J_INTEGER1 = G.J_INTEGER1)
ORDER BY G.J_TEXT1, G.J_INTEGER1

-- The identifications of a run with their tick (pupils also with their codes
-- of the morning and afternoon of the run's date).
-- provider: DSPJBIdentificaties
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 2
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: ID_ID integer readonly, ID_CODE varchar(50) readonly, ID_NAME varchar(80) readonly, ID_FIRSTNAME varchar(80) readonly, IG_CODE varchar(50) readonly, SORTEERNAAM varchar(80) readonly, SORTEERVOORNAAM varchar(80) readonly, LB_KLASNUMMER integer readonly, AFWCODEVM varchar(50) readonly, AFWCODENM varchar(50) readonly, AFWFLAGKLEUTERVM integer readonly, AFWFLAGKLEUTERNM integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_INTEGER2 AS ID_ID, J_TEXT1 AS ID_CODE,
       J_LONGTEXT1 AS ID_NAME, J_LONGTEXT2 AS ID_FIRSTNAME, J_TEXT2 AS IG_CODE, J_LONGTEXT3 AS SORTEERNAAM,
       J_LONGTEXT4 AS SORTEERVOORNAAM, J_INTEGER3 AS LB_KLASNUMMER, J_TEXT3 AS AFWCODEVM, J_TEXT4 AS AFWCODENM,
       J_INTEGER4 AS AFWFLAGKLEUTERVM, J_INTEGER5 AS AFWFLAGKLEUTERNM
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 202 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_TEXT2, J_LONGTEXT3, J_LONGTEXT4, J_ID
