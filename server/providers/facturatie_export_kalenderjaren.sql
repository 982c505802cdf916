-- The calendar years in which the documents of one detail book and account
-- period are dated, one row per year; the invoicing-run export refuses a
-- period whose documents lie in more than one.
-- provider: DSPYearsCommDocsAccount
-- params: AC_ID integer default -1, DB_ID integer default -1
-- rights: *
-- fields: CD_YEARFROMDATE integer
SELECT DISTINCT CAST(SUBSTR(CAST(CD_DATE AS VARCHAR(10)), 1, 4) AS INTEGER) AS CD_YEARFROMDATE
FROM COMMDOC
WHERE CD_ACCOUNT_FK = :AC_ID AND CD_DETAILBOOK_FK = :DB_ID AND CD_DATE IS NOT NULL
ORDER BY 1
