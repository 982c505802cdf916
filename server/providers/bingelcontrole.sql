-- The messages of a Bingel check run (job 472), all or of one kind
-- (FILTER 1 red, 2 orange, 3 yellow, 4 green; 0 all).
-- provider: DSPBingelMeldingen
-- params: J_JOBID integer default -1, FILTER integer default 0
-- rights: TBingelControleForm
-- fields: TYPECONTROLE varchar(10), TYPEMELDING varchar(8), LL_ID integer, IS_ID integer
SELECT J_ID, J_DATE1, J_INTEGER2, J_INTEGER3, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER,
       CASE J_INTEGER2 WHEN 1 THEN 'Instelling' WHEN 2 THEN 'Klas' WHEN 3 THEN 'Leerling' ELSE '' END AS TYPECONTROLE,
       CASE J_INTEGER3 WHEN 1 THEN 'rood' WHEN 2 THEN 'oranje' WHEN 3 THEN 'geel' WHEN 4 THEN 'groen' ELSE '' END
           AS TYPEMELDING,
       J_MEMO, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, COALESCE(J_INTEGER4, -1) AS LL_ID, J_INTEGER1 AS IS_ID
FROM JOBDATA
LEFT JOIN INSTELLING ON IS_ID = J_INTEGER1
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE J_JOBTYPE = 472 AND J_JOBID = :J_JOBID AND J_TYPERECORD = 0
  AND (:FILTER = 0 OR J_INTEGER3 = :FILTER)
ORDER BY J_ID

-- The files a Bingel run wrote (1 institutions, 2 identifications); this
-- server writes none.
-- provider: DSPBingelXML
-- params: J_JOBID integer default -1
-- rights: TBingelControleForm
SELECT J_ID, J_TYPERECORD, J_MEMO
FROM JOBDATA
WHERE J_JOBTYPE = 472 AND J_JOBID = :J_JOBID AND J_TYPERECORD IN (1, 2)
ORDER BY J_ID

-- The institutions with the moment of their last successful Bingel
-- synchronisation.
-- provider: DSPSelectISBingel
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_LAATSTGELUKTEBINGELSYNC
FROM INSTELLING
WHERE IS_ID <> 0
ORDER BY IS_CODE
