-- The movements of a read CODA statement and what they were matched to
-- (record type 1 of job type 1), the documents and parties the matching
-- looks up, the lines of the file per movement, and the rows job 206
-- prepares for the statement's reports.

-- The result rows of a read file, one per movement, in movement order.
-- provider: DSPCodaImportA
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: MEDEDELING varchar(160) readonly
SELECT J_ID, J_BOOLEAN1, J_INTEGER5, J_CURRENCY1, J_LONGTEXT2, J_LONGTEXT4, J_TEXT2, J_SHORTTEXT3, J_DATE1,
       J_CURRENCY3, J_CURRENCY4, J_TEXT3, COALESCE(J_LONGTEXT1, '') || COALESCE(J_LONGTEXT3, '') AS MEDEDELING,
       J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER6, J_INTEGER2, J_SHORTTEXT2, J_TEXT9, J_INTEGER1, J_TEXT8,
       J_BOOLEAN2, J_LONGTEXT1, J_LONGTEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_CURRENCY2, J_SHORTTEXT4, J_TEXT10,
       J_LONGTEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 1
ORDER BY J_INTEGER5, J_ID

-- The invoices ("5") or credit notes ("6") of the sales books that carry
-- a structured communication, oldest first.
-- provider: DSPZoekDoc
-- params: CD_OGM varchar(12) default '', TYPEDETAILBOEK varchar(1) default '5'
-- rights: *
SELECT CD_ID, CD_DOCUMENT, CD_YEAR, CD_MONTH, DB_CODE, CD_SUMTOTAL, CD_IDEN_FK, CD_TYPEIDEN,
       DB_BANKACCOUNTFIRM_FK
FROM COMMDOC
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP
WHERE CD_OGM = :CD_OGM AND T.P_CODE = :TYPEDETAILBOEK AND DB_SALESPURCH = 'C'
ORDER BY CD_ID

-- A pupil's name.
-- provider: DSPZoekLL
-- params: LL_ID integer default -1
-- rights: *
SELECT LL_ID, LL_NAAM, LL_VOORNAAM
FROM LEERLING
WHERE LL_ID = :LL_ID

-- A staff member's name and code.
-- provider: DSPZoekPS
-- params: PS_ID integer default -1
-- rights: *
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_CODE
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The pupil a result row names, for its fiche.
-- provider: DSPFicheIdenF2
-- params: J_INTEGER2 integer default -1
-- rights: *
-- fields: ID_CODE varchar(10)
SELECT LL_ID AS ID_ID, LL_NAAM AS ID_NAME, CAST(LL_ID AS VARCHAR(10)) AS ID_CODE, LL_VOORNAAM AS ID_FIRSTNAME,
       LL_MOEDERNAAM, LL_GEBOORTEDATUM
FROM LEERLING
WHERE LL_ID = :J_INTEGER2

-- The document a result row is matched to.
-- provider: DSPDSelInvoice2
-- params: J_INTEGER1 integer default -1
-- rights: *
SELECT CD_ID, DB_CODE AS DETAILBOEKCODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_SUMTOTAL
FROM COMMDOC
JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
WHERE CD_ID = :J_INTEGER1

-- The lines of the file that belong to one movement.
-- provider: DSPCodaTechVa
-- params: J_JOBID integer default -1, J_INTEGER5 integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 2 AND J_INTEGER1 = :J_INTEGER5
ORDER BY J_ID

-- The header lines of the file: its header and old balances.
-- provider: DSPCodaTechVHoofda
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 2 AND J_INTEGER1 = 0
  AND SUBSTR(J_LONGTEXT1, 1, 1) IN ('0', '1')
ORDER BY J_ID

-- Every line of the file.
-- provider: DSPCodaTechVVollediga
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 2
ORDER BY J_ID

-- The rows of the statement's reports that job 206 prepared: TEST "0"
-- keeps the matched payments whose amount differs from the document's;
-- a bank account (not -1) keeps the payments to look at: no party, not
-- ticked, or a document of a book of another bank account.
-- provider: DSPCodaRapport
-- params: J_JOBID integer default -1, TEST varchar(1) default '1', DB_BANKACCOUNTFIRM_FK integer default -1, DB_BANKACCOUNTFIRM_FK2 integer default -1
-- rights: *
SELECT J_ID, J_INTEGER5 AS NR, J_DATE1 AS VALUTADATUM, J_CURRENCY1 AS BEDRAG, J_LONGTEXT2 AS NAAM,
       J_LONGTEXT4 AS VOORNAAM, J_TEXT8 AS FACTUUR, J_CURRENCY3 AS BEDRAGFACTUUR, J_CURRENCY4 AS VERSCHIL,
       J_TEXT3 AS OGM, J_EXTRALONGTEXT1 AS MEDEDELING
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 206 AND J_TYPERECORD = 5
  AND (:TEST <> '0' OR (J_INTEGER1 IS NOT NULL AND J_CURRENCY4 <> 0))
  AND (:DB_BANKACCOUNTFIRM_FK = -1 OR COALESCE(J_BOOLEAN1, '-') <> '+' OR J_INTEGER2 IS NULL
       OR (J_INTEGER7 IS NOT NULL AND J_INTEGER7 <> :DB_BANKACCOUNTFIRM_FK2))
ORDER BY J_INTEGER5, J_ID

-- The class group of a career line, with its class, establishment,
-- institution and school year.
-- provider: DSPCodaKlasgroep
-- params: LB_ID integer default -1
-- rights: *
SELECT LB_ID, IS_CODE, VP_CODE, KL_CODE, KG_CODE, SJ_CODE
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE LB_ID = :LB_ID
