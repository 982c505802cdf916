-- The accounting totals (job 214) and the outstanding amounts per detail
-- book (job 220) as the prints read them, and the warnings of job 220
-- (Boekhoudjobs.h). The book list both screens tick is "DSPBkh".

-- The totals of job 214 per book group, period and ledger account or
-- rubric.
-- provider: DSPJBBkhTotalen
-- params: J_JOBID integer default -1
-- rights: *
-- fields: BOEKGROEP varchar(50), JAAR integer, MAAND integer, PERIODE varchar(50), CODE varchar(50), OMSCHRIJVING varchar(80), BEDRAG currency
SELECT J_ID, J_TEXT1 AS BOEKGROEP, J_INTEGER1 AS JAAR, J_INTEGER2 AS MAAND, J_TEXT2 AS PERIODE, J_TEXT3 AS CODE,
       J_LONGTEXT1 AS OMSCHRIJVING, J_CURRENCY1 AS BEDRAG
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 214 AND J_TYPERECORD = 2
ORDER BY J_TEXT1, J_INTEGER1, J_INTEGER2, J_TEXT2, J_TEXT3, J_ID

-- The outstanding amounts of job 220: per book, per document or per rubric,
-- as the report asked.
-- provider: DSPJBSaldo
-- params: J_JOBID integer default -1
-- rights: *
-- fields: DB_CODE varchar(50), DB_DESCRIPTION varchar(80), AG_CODE varchar(50), AG_DESCRIPTION varchar(80), CD_YEAR integer, CD_MONTH integer, CD_DOCUMENT integer, CD_DATE date, TOTAAL currency, BETAALD currency, OPENSTAAND currency
SELECT J_ID, J_TEXT1 AS DB_CODE, J_LONGTEXT1 AS DB_DESCRIPTION, J_TEXT2 AS AG_CODE, J_LONGTEXT2 AS AG_DESCRIPTION,
       J_INTEGER1 AS CD_YEAR, J_INTEGER2 AS CD_MONTH, J_INTEGER3 AS CD_DOCUMENT, J_DATE1 AS CD_DATE,
       J_CURRENCY1 AS TOTAAL, J_CURRENCY2 AS BETAALD, J_CURRENCY3 AS OPENSTAAND
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 220 AND J_TYPERECORD = 2
ORDER BY J_ID

-- The warnings of job 220: record type 3 a document whose lines do not add
-- up to its total, record type 4 a document paid beyond its total.
-- provider: DSPErrJobData
-- params: J_JOBID integer default -1
-- rights: *
-- fields: DB_CODE varchar(50), CD_YEAR integer, CD_MONTH integer, CD_DOCUMENT integer
SELECT J_ID, J_TYPERECORD, J_TEXT1 AS DB_CODE, J_INTEGER1 AS CD_YEAR, J_INTEGER2 AS CD_MONTH,
       J_INTEGER3 AS CD_DOCUMENT, J_CURRENCY1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 220 AND J_TYPERECORD IN (3, 4)
ORDER BY J_TYPERECORD, J_ID
