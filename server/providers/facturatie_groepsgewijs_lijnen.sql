-- Group-wise creation, deletion and change of detail lines: the article
-- lines the user enters for a run (record type 3, job type 0, so cleaning
-- job 205 keeps them) and the result lines job 205 prepares from them per
-- identification (record type 4, job type 205).

-- The article lines of a run.
-- provider: DSPJBDet
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 3
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: JD_SERIAL integer column J_INTEGER1, JD_DETAILTYPE_FKP integer column J_INTEGER2, TYPELIJN varchar(10) column J_SHORTTEXT1, ARTIKELGROEP_ID integer column J_INTEGER3, CDD_ARTICLE_FK integer column J_INTEGER4, ARTIKELCODE varchar(17) column J_TEXT3, ARTIKELNAAM varchar(50) column J_TEXT4, JD_DESCRIPTION varchar(80) column J_LONGTEXT1, JD_QTY currency column J_CURRENCY1, JD_PRICE currency column J_CURRENCY2, JD_REDUCTION currency column J_CURRENCY3, JD_AMOUNT currency column J_CURRENCY4, JD_TEXTINVOICE_FK integer column J_INTEGER5
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1 AS JD_SERIAL, J_INTEGER2 AS JD_DETAILTYPE_FKP,
       J_SHORTTEXT1 AS TYPELIJN, J_INTEGER3 AS ARTIKELGROEP_ID, J_INTEGER4 AS CDD_ARTICLE_FK, J_TEXT3 AS ARTIKELCODE,
       J_TEXT4 AS ARTIKELNAAM, J_LONGTEXT1 AS JD_DESCRIPTION, J_CURRENCY1 AS JD_QTY, J_CURRENCY2 AS JD_PRICE,
       J_CURRENCY3 AS JD_REDUCTION, J_CURRENCY4 AS JD_AMOUNT, J_INTEGER5 AS JD_TEXTINVOICE_FK, J_DATE1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 0 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_INTEGER1, J_ID

-- The result lines of a run: per identification the lines a creation will
-- make, or the existing lines a deletion or change will touch, with what
-- those held before.
-- provider: DSPJBRes
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 4
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: JD_SERIAL integer column J_INTEGER1, JD_DETAILTYPE_FKP integer column J_INTEGER2, TYPELIJN varchar(10) column J_SHORTTEXT1, ARTIKELGROEP_ID integer column J_INTEGER3, CDD_ARTICLE_FK integer column J_INTEGER4, ARTIKELCODE varchar(17) column J_TEXT3, ARTIKELNAAM varchar(50) column J_TEXT4, JD_DESCRIPTION varchar(80) column J_LONGTEXT1, JD_QTY currency column J_CURRENCY1, JD_PRICE currency column J_CURRENCY2, JD_REDUCTION currency column J_CURRENCY3, JD_AMOUNT currency column J_CURRENCY4, JD_TEXTINVOICE_FK integer column J_INTEGER5, RUBRIEK varchar(50) column J_TEXT5, JD_ACCOUNT_FK integer column J_INTEGER6, ID_CODE varchar(50) column J_TEXT6, ID_NAME varchar(80) column J_LONGTEXT3, ID_FIRSTNAME varchar(80) column J_LONGTEXT4, IG_CODE varchar(50) column J_TEXT7, LB_KLASNUMMER integer column J_INTEGER14, ID_ID integer column J_INTEGER15, CDD_ID integer column J_INTEGER16
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER13, J_TEXT1, J_CURRENCY5, J_LONGTEXT2, J_TEXT2,
       J_INTEGER1 AS JD_SERIAL, J_INTEGER2 AS JD_DETAILTYPE_FKP, J_SHORTTEXT1 AS TYPELIJN,
       J_INTEGER3 AS ARTIKELGROEP_ID, J_INTEGER4 AS CDD_ARTICLE_FK, J_TEXT3 AS ARTIKELCODE, J_TEXT4 AS ARTIKELNAAM,
       J_LONGTEXT1 AS JD_DESCRIPTION, J_CURRENCY1 AS JD_QTY, J_CURRENCY2 AS JD_PRICE, J_CURRENCY3 AS JD_REDUCTION,
       J_CURRENCY4 AS JD_AMOUNT, J_INTEGER5 AS JD_TEXTINVOICE_FK, J_DATE1, J_TEXT5 AS RUBRIEK,
       J_INTEGER6 AS JD_ACCOUNT_FK, J_TEXT6 AS ID_CODE, J_LONGTEXT3 AS ID_NAME, J_LONGTEXT4 AS ID_FIRSTNAME,
       J_TEXT7 AS IG_CODE, J_INTEGER14 AS LB_KLASNUMMER, J_INTEGER15 AS ID_ID, J_INTEGER16 AS CDD_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 205 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_INTEGER17, J_ID
