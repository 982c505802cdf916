-- The messages of the exchange with the CIPAL financial package, read-only.

-- The messages logged from the first to the second moment (both included),
-- with the document they concern (its book, period and number) and the
-- main group of that book, or the message's own when it names no document.
-- provider: DSPSelCommLog
-- params: CDL_ChangedOn1 datetime, CDL_ChangedOn2 datetime
-- rights: *
-- fields: CDL_CHANGEDON timestamp, CDL_MESSAGE varchar(255), CDL_TYPE varchar(1), DB_CODE varchar(17), CD_YEAR integer, CD_MONTH integer, CD_DOCUMENT integer, MG_CODE varchar(17), CD_REGISTRATION bigint
SELECT CDL_ID, CDL_CHANGEDON, CDL_MESSAGE, CDL_TYPE, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT,
       COALESCE(DM.MG_CODE, LM.MG_CODE) AS MG_CODE, CD_REGISTRATION
FROM CIPALCOMMLOG
LEFT JOIN COMMDOC ON CD_ID = CDL_COMMDOC_FK
LEFT JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
LEFT JOIN HOOFDGROEP DM ON DM.MG_ID = DB_MAINGROUP_FK
LEFT JOIN HOOFDGROEP LM ON LM.MG_ID = CDL_MAINGROUP_FK
WHERE CDL_CHANGEDON >= :CDL_ChangedOn1 AND CDL_CHANGEDON <= :CDL_ChangedOn2
ORDER BY CDL_CHANGEDON, CDL_ID
