-- The criteria of group-wise runs of a main group (every one without main
-- groups), with their main group.
-- provider: DSPCriterias
-- params: MG_ID integer default 0
-- rights: *
-- fields: MG_CODE varchar(17) readonly, MG_DESCRIPTION varchar(50) readonly
SELECT CI_ID, CI_MAINGROUP_FK, CI_CODE, CI_OMSCHRIJVING, CI_TYPE, CI_CHANGEDBY, CI_CHANGEDON, MG_CODE,
       MG_DESCRIPTION
FROM CRITERIA
LEFT JOIN HOOFDGROEP ON MG_ID = CI_MAINGROUP_FK
WHERE CI_MAINGROUP_FK = :MG_ID
   OR NOT EXISTS (SELECT 1 FROM FACTDOSSIER WHERE DS_USEMAINGROUP = '+')
ORDER BY MG_CODE, CI_CODE, CI_ID

-- One criterion.
-- provider: DSPCriteria
-- params: CI_ID integer default -1
-- table: CRITERIA   key: CI_ID   generator: GEN_CRITERIA   rights: TfCriteriaForm
SELECT CI_ID, CI_MAINGROUP_FK, CI_CODE, CI_OMSCHRIJVING, CI_TYPE, CI_CHANGEDBY, CI_CHANGEDON
FROM CRITERIA
WHERE CI_ID = :CI_ID

-- The rows of a criterion in the order they are evaluated; ENOF shows how
-- a row joins the rows before it.
-- provider: DSPCriteriaDetail
-- params: CI_ID integer default -1
-- table: CRITERIADETAIL   key: CID_ID   generator: GEN_CRITERIADETAIL   rights: TfCriteriaDetailForm
-- fields: ENOF varchar(2) readonly
SELECT CID_ID, CID_CRITERIA_FK, CID_ANDOR, CID_NOT, CID_TABLENAME, CID_FIELDNAME, CID_OPERATOR, CID_TYPE,
       CID_VALUE, CID_INTEGER, CID_AMOUNT, CID_BOOLEAN, CID_DATE, CID_INSTITUTION_FK, CID_CHANGEDBY,
       CID_CHANGEDON, CASE WHEN CID_ANDOR = '+' THEN 'EN' ELSE 'OF' END AS ENOF
FROM CRITERIADETAIL
WHERE CID_CRITERIA_FK = :CI_ID
ORDER BY CID_CRITERIA_FK, CID_ID

-- The administrative groups, for the look-up of a career's group.
-- provider: DSPSelAdmGroep
-- rights: *
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING
FROM ADMGROEP
ORDER BY AG_CODE, AG_ID

-- The ids of the documents of a book in a range of months and numbers.
-- provider: DSPSelIDS
-- params: CD_DETAILBOOK_FK integer default -1, JAARVAN integer default 0, MAANDVAN integer default 0, JAARTOT integer default 0, MAANDTOT integer default 0, VANDOC integer default 0, TOTDOC integer default 0
-- rights: *
SELECT CD_ID
FROM COMMDOC
WHERE CD_DETAILBOOK_FK = :CD_DETAILBOOK_FK
  AND CD_YEAR * 12 + CD_MONTH BETWEEN :JAARVAN * 12 + :MAANDVAN AND :JAARTOT * 12 + :MAANDTOT
  AND CD_DOCUMENT BETWEEN :VANDOC AND :TOTDOC
ORDER BY CD_DOCUMENT, CD_ID

-- The print rows job 200 prepared, one per document, in the order of their
-- numbers, with what the document layouts print of each document.
-- provider: DSPSelectFact
-- params: JOBID integer default -1
-- rights: *
SELECT TN_JOBID, TN_ID, TN_COMMDOCUMENT_FK, TN_MAILRECIPIENT1, TN_MAILRECIPIENT2, TN_MAILRECIPIENT3, TN_EMAIL,
       TN_ACCOUNTDESCRIPTION, TN_DATE, TN_DOCUMENT, TN_NAME, TN_FIRSTNAME, TN_TITLE, TN_ADDITIONALNAME,
       TN_STREET, TN_TOWN, TN_OGM, TN_SUMTOTAL, TN_DUEDATE, TN_POM, TN_MODE,
       CD_ID, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_SUMTOTAL, CD_OGM, ID_NAME, ID_FIRSTNAME
FROM FACTAFDRUK
LEFT JOIN COMMDOC ON CD_ID = TN_COMMDOCUMENT_FK
WHERE TN_JOBID = :JOBID
ORDER BY TN_DOCUMENT, TN_ID
