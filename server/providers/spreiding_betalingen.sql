-- Spreading a pupil's payments (the pupils of an invoice book are
-- "DSPAIdenDoc" and "DSPAIdenDoc2" of the documents): the payments of a
-- party that settle no invoice yet, the pupil's addresses and the
-- outside addresses a part payment can go to, and the rows job 216 prepares
-- for the school-cost settlement.

-- The payment lines of a party in the books of a main group that settle
-- no invoice.
-- provider: DSPAllesAfgepunt
-- params: PDD_IDEN_FK integer default -1, PDD_TYPEIDEN varchar(1) default 'L', DB_MAINGROUP_FK integer default -1
-- rights: *
SELECT PDD_ID, DB_CODE, PD_YEAR, PD_MONTH, PD_DOCUMENT
FROM PAYMDET
JOIN PAYMDOC ON PD_ID = PDD_PAYMDOCUMENT_FK
JOIN DETAILBOEK ON DB_ID = PD_DETAILBOOK_FK
WHERE PDD_IDEN_FK = :PDD_IDEN_FK AND PDD_TYPEIDEN = :PDD_TYPEIDEN AND DB_MAINGROUP_FK = :DB_MAINGROUP_FK
  AND PDD_INVOICE_FK IS NULL
ORDER BY PD_YEAR, PD_MONTH, PD_DOCUMENT, PDD_ID

-- The addresses of a pupil.
-- provider: DSPALeerlingAdres
-- params: LL_ID integer default -1
-- rights: *
-- fields: POSTNUMMER varchar(10), GEMEENTE varchar(80)
SELECT LA_ID, LA_NAAM, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_POSTNUMMER AS POSTNUMMER, LA_GEMEENTE AS GEMEENTE,
       LA_MAILING
FROM LEERLINGADRES
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY LA_ID

-- The outside addresses (companies, bodies and persons outside the school).
-- provider: DSPAExternAdres
-- rights: *
-- fields: EA_STRAAT varchar(80), EA_STRAATNR varchar(10), EA_STRAATBUS varchar(10), POSTNUMMER varchar(10), GEMEENTE varchar(80)
SELECT EA_ID, EA_NAAM, CAST(NULL AS VARCHAR(80)) AS EA_STRAAT, CAST(NULL AS VARCHAR(10)) AS EA_STRAATNR,
       CAST(NULL AS VARCHAR(10)) AS EA_STRAATBUS, CAST(NULL AS VARCHAR(10)) AS POSTNUMMER,
       CAST(NULL AS VARCHAR(80)) AS GEMEENTE
FROM EXTERNADRES
ORDER BY EA_NAAM, EA_ID

-- The rows job 216 prepared for the school-cost settlement of a pupil: his
-- invoices in the books of the main group, with what is paid and open.
-- provider: DSPJobDataVerrekening
-- params: J_JobId integer default -1
-- rights: *
-- fields: DB_CODE varchar(50), CD_YEAR integer, CD_MONTH integer, CD_DOCUMENT integer, CD_DATE date, NAAM varchar(80), TOTAAL currency, BETAALD currency, SALDO currency
SELECT J_TEXT1 AS DB_CODE, J_INTEGER1 AS CD_YEAR, J_INTEGER2 AS CD_MONTH, J_INTEGER3 AS CD_DOCUMENT, J_DATE1 AS CD_DATE,
       J_LONGTEXT1 AS NAAM, J_CURRENCY1 AS TOTAAL, J_CURRENCY2 AS BETAALD, J_CURRENCY3 AS SALDO
FROM JOBDATA
WHERE J_JOBID = :J_JobId AND J_JOBTYPE = 216 AND J_TYPERECORD = 4
ORDER BY J_DATE1, J_TEXT1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_ID
