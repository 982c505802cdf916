-- The invoicing master data's account periods, invoice texts with their
-- lines and payment terms: one row each for the fiches, and the list of
-- payment terms (the lists of account periods and texts per main group are
-- DSPRekeningen and DSPTextInvoices).

-- One account period.
-- provider: DSPRekening
-- params: AC_ID integer default -1
-- table: REKENINGPERIODE   key: AC_ID   generator: GEN_REKENINGPERIODE   rights: TfRekeningForm   owner: TfRekeningForm
SELECT AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK, AC_CHANGEDBY, AC_CHANGEDON
FROM REKENINGPERIODE
WHERE AC_ID = :AC_ID

-- One invoice text.
-- provider: DSPTextInvoice
-- params: TX_ID integer default -1
-- table: FACTTEKST   key: TX_ID   generator: GEN_FACTTEKST   rights: TfTextInvoiceForm   owner: TfTextInvoiceForm
SELECT TX_ID, TX_CODE, TX_DESCRIPTION, TX_TYPETEXT_FKP, TX_MAINGROUP_FK, TX_CHANGEDBY, TX_CHANGEDON
FROM FACTTEKST
WHERE TX_ID = :TX_ID

-- The lines of an invoice text, per language in their order.
-- provider: DSPTextInvoiceDetail
-- params: TX_ID integer default -1
-- table: FACTTEKSTLIJN   key: TID_ID   generator: GEN_FACTTEKSTLIJN   rights: TfTextInvoiceDetailForm   owner: TfTextInvoiceDetailForm
SELECT TID_ID, TID_TEXTINVOICE_FK, TID_LANGUAGE_FKP, TID_SERIAL, TID_DESCRIPTION, TID_CHANGEDBY, TID_CHANGEDON
FROM FACTTEKSTLIJN
WHERE TID_TEXTINVOICE_FK = :TX_ID
ORDER BY TID_LANGUAGE_FKP, TID_SERIAL, TID_ID

-- One payment term.
-- provider: DSPTermPayment
-- params: TO_ID integer default -1
-- table: BETAALVOORWAARDE   key: TO_ID   generator: GEN_BETAALVOORWAARDE   rights: TfTermPaymentSCForm   owner: TfTermPaymentSCForm
SELECT TO_ID, TO_CODE, TO_DESCRIPTION, TO_TYPE_FKP, TO_CALCUL_FKP, TO_DISCOUNTTOSUBTRACT, TO_TYPETERM_FKP,
       TO_DUEDATEDAYS, TO_DUEDATEMONTHS, TO_DISCOUNTDAYS, TO_PERCENT, TO_DOMICIL, TO_CHANGEDBY, TO_CHANGEDON
FROM BETAALVOORWAARDE
WHERE TO_ID = :TO_ID

-- Every payment term.
-- provider: DSPTermPayments
-- rights: *
SELECT TO_ID, TO_CODE, TO_DESCRIPTION, TO_TYPE_FKP, TO_CALCUL_FKP, TO_DISCOUNTTOSUBTRACT, TO_TYPETERM_FKP,
       TO_DUEDATEDAYS, TO_DUEDATEMONTHS, TO_DISCOUNTDAYS, TO_PERCENT, TO_DOMICIL
FROM BETAALVOORWAARDE
ORDER BY TO_CODE, TO_ID

-- The payments booked in an account period: the documents of the
-- financial detail books (book type "9") that name the period.
-- provider: DSPBetaaldInRekeningperiode
-- params: AC_ID integer default -1
-- rights: ToRekeningForm
-- fields: CD_NAME varchar(90) readonly
SELECT CD_ID, CD_DOCUMENT, CD_DATE, TRIM(COALESCE(ID_NAME, '') || ' ' || COALESCE(ID_FIRSTNAME, '')) AS CD_NAME,
       CD_SUMTOTAL, DB_CODE
FROM COMMDOC
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_TYPE = 'DBCM' AND P_CODE = '9'
WHERE CD_ACCOUNT_FK = :AC_ID
ORDER BY CD_DATE, CD_DOCUMENT, CD_ID

-- One rubric with its accounting codes.
-- provider: DSPRubriek
-- params: AG_ID integer default -1
-- table: RUBRIEK   key: AG_ID   generator: GEN_RUBRIEK   rights: TfRubriekSCForm   owner: TfRubriekSCForm
SELECT AG_ID, AG_CODE, AG_DESCRIPTION, AG_LEDGERSALES, AG_ANALYTICAL, AG_ACTIE, AG_BELEIDSITEM,
       AG_BUDGETTAIREENTITEIT, AG_BUDGETHOUDER, AG_INVESTERINGSENVELOPPE, AG_KOSTENPLAATS, AG_MAINGROUP_FK,
       AG_CHANGEDBY, AG_CHANGEDON
FROM RUBRIEK
WHERE AG_ID = :AG_ID

-- One article with the code of its rubric.
-- provider: DSPArtikel
-- params: AR_ID integer default -1
-- table: ARTIKEL   key: AR_ID   generator: GEN_ARTIKEL   rights: TfArtikelForm   owner: TfArtikelForm
-- fields: AG_CODE varchar(17) readonly
SELECT AR_ID, AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AR_PRICE, AR_VARPRICE, AR_ACTIVE, AR_CHARACTERISTIC,
       AR_ANALYTICAL, AR_MEMO, AG_CODE, AR_CHANGEDBY, AR_CHANGEDON
FROM ARTIKEL
LEFT JOIN RUBRIEK ON AG_ID = AR_ARTICLEGROUP_FK
WHERE AR_ID = :AR_ID

-- How much of an article the document lines of one document type (P_CODE
-- "3" deliveries, "5" invoices, "6" credit notes) of the sales or purchase
-- books (DB_SALESPURCH) hold: per year, per month of a year, and the lines
-- of a year or of a month with the pupil or staff member of the document.
-- provider: DSPSumYear
-- params: AR_ID integer default -1, P_CODE varchar(5) default '5', DB_SALESPURCH varchar(1) default 'C'
-- rights: TfArtikelForm|ToArtikelSCForm
-- fields: AANTAL currency, BEDRAG currency, AR_ID integer, P_CODE varchar(5), DB_SALESPURCH varchar(1)
SELECT CD_YEAR, SUM(CDD_QTY) AS AANTAL, SUM(CDD_AMOUNT) AS BEDRAG, CDD_ARTICLE_FK AS AR_ID, P_CODE, DB_SALESPURCH
FROM COMMDET
JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_TYPE = 'DBCM'
WHERE CDD_ARTICLE_FK = :AR_ID AND P_CODE = :P_CODE AND DB_SALESPURCH = :DB_SALESPURCH
GROUP BY CD_YEAR, CDD_ARTICLE_FK, P_CODE, DB_SALESPURCH
ORDER BY CD_YEAR

-- provider: DSPSumMonth
-- params: AR_ID integer default -1, P_CODE varchar(5) default '5', DB_SALESPURCH varchar(1) default 'C', CD_YEAR integer default 0
-- rights: TfArtikelForm|ToArtikelSCForm
-- fields: AANTAL currency, BEDRAG currency, AR_ID integer, P_CODE varchar(5), DB_SALESPURCH varchar(1)
SELECT CD_YEAR, CD_MONTH, SUM(CDD_QTY) AS AANTAL, SUM(CDD_AMOUNT) AS BEDRAG, CDD_ARTICLE_FK AS AR_ID, P_CODE,
       DB_SALESPURCH
FROM COMMDET
JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_TYPE = 'DBCM'
WHERE CDD_ARTICLE_FK = :AR_ID AND P_CODE = :P_CODE AND DB_SALESPURCH = :DB_SALESPURCH AND CD_YEAR = :CD_YEAR
GROUP BY CD_YEAR, CD_MONTH, CDD_ARTICLE_FK, P_CODE, DB_SALESPURCH
ORDER BY CD_YEAR, CD_MONTH

-- provider: DSPLineYear
-- params: AR_ID integer default -1, P_CODE varchar(5) default '5', DB_SALESPURCH varchar(1) default 'C', CD_YEAR integer default 0
-- rights: TfArtikelForm|ToArtikelSCForm
SELECT CDD_ID, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT,
       DB_TYPEIDEN, LL_ID, LL_NAAM, LL_VOORNAAM, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM COMMDET
JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_TYPE = 'DBCM'
LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN <> 'P'
LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P'
WHERE CDD_ARTICLE_FK = :AR_ID AND P_CODE = :P_CODE AND DB_SALESPURCH = :DB_SALESPURCH AND CD_YEAR = :CD_YEAR
ORDER BY CD_YEAR, CD_MONTH, CD_DATE, CD_DOCUMENT, CDD_ID

-- provider: DSPLineMonth
-- params: AR_ID integer default -1, P_CODE varchar(5) default '5', DB_SALESPURCH varchar(1) default 'C', CD_YEAR integer default 0, CD_MONTH integer default 0
-- rights: TfArtikelForm|ToArtikelSCForm
SELECT CDD_ID, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT,
       DB_TYPEIDEN, LL_ID, LL_NAAM, LL_VOORNAAM, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM COMMDET
JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_TYPE = 'DBCM'
LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN <> 'P'
LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P'
WHERE CDD_ARTICLE_FK = :AR_ID AND P_CODE = :P_CODE AND DB_SALESPURCH = :DB_SALESPURCH AND CD_YEAR = :CD_YEAR
  AND CD_MONTH = :CD_MONTH
ORDER BY CD_DATE, CD_DOCUMENT, CDD_ID
