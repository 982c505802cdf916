-- The documents of the detail books one by one: what a new document's
-- number and the post of an invoice look up.

-- The highest document number of the book in a year, 0 when it has none
-- there.
-- provider: DSPDetLast2
-- params: DB_ID integer default -1, CD_YEAR integer default -1
-- rights: *
-- fields: CD_DOCUMENT integer
SELECT COALESCE(MAX(CD_DOCUMENT), 0) AS CD_DOCUMENT
FROM COMMDOC
WHERE CD_DETAILBOOK_FK = :DB_ID
  AND CD_YEAR = :CD_YEAR

-- Another invoice (a document of an invoice book, of any book of the
-- dossier) with the same number, with its main group, book and period.
-- provider: DSPTstFacNr
-- params: CD_DOCUMENT integer default -1, CD_ID integer default -1
-- rights: *
SELECT CD_ID, MG_CODE, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT
FROM COMMDOC
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP
LEFT JOIN HOOFDGROEP ON MG_ID = DB_MAINGROUP_FK
WHERE T.P_CODE = '5'
  AND CD_DOCUMENT = :CD_DOCUMENT
  AND CD_ID <> :CD_ID
ORDER BY CD_ID

-- The lines of a document in their order, for browsing.
-- provider: DSPCommDet
-- params: CD_ID integer default -1
-- rights: *
SELECT CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, AR_CODE, AR_DESCRIPTION,
       ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION, CDD_TEXTINVOICE_FK,
       CDD_DATEDELIVERY, CDD_COMMDOCUMENT2_FK, CDD_CHANGEDBY, CDD_CHANGEDON
FROM COMMDET
WHERE CDD_COMMDOCUMENT_FK = :CD_ID
ORDER BY CDD_SERIAL, CDD_ID

-- The highest serial of a document's lines, 0 without lines.
-- provider: DSPMaxSerial
-- params: CD_ID integer default -1
-- rights: *
-- fields: CDD_SERIAL integer
SELECT COALESCE(MAX(CDD_SERIAL), 0) AS CDD_SERIAL
FROM COMMDET
WHERE CDD_COMMDOCUMENT_FK = :CD_ID

-- The base total of a document: the sum of its lines' amounts.
-- provider: DSPCalcBasis
-- params: CD_ID integer default -1, CD_ID2 integer default -1
-- rights: *
-- fields: TOTAAL currency
SELECT COALESCE(SUM(CDD_AMOUNT), 0) AS TOTAAL
FROM COMMDET
WHERE CDD_COMMDOCUMENT_FK IN (:CD_ID, :CD_ID2)

-- The last locked period of a book per kind of lock.
-- provider: DSPDetailbookClosed
-- params: OS_DETAILBOOK_FK integer default -1
-- rights: *
SELECT OS_TYPE, OS_LASTYEAR, OS_LASTMONTH
FROM DETAILBOEKSLOT
WHERE OS_DETAILBOOK_FK = :OS_DETAILBOOK_FK
ORDER BY OS_TYPE

-- The delivery a detail line was made from: its book, period and number.
-- provider: DSPCommDetLink
-- params: CDD_COMMDOCUMENT2_FK integer default -1
-- rights: *
SELECT CD_ID, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT
FROM COMMDOC
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
WHERE CD_ID = :CDD_COMMDOCUMENT2_FK
