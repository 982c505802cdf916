-- A pupil's payment plans and reduced tariffs (the spreading of payments):
-- the plans of the book's scope with their instalments, the creditor and
-- heading texts of a book for the plan's print, the rows job 216 prepares
-- for the plan prints, the overview of the plans of a book's main group,
-- and the reduced tariffs on articles.

-- The payment plans of a pupil in the books of a main group and part
-- account (-1: any). Written only in the book DB_ID: a plan made in another
-- book of the scope is refused.
-- provider: DSPBetaalplan
-- params: ID_ID integer default -1, DB_MAINGROUP_FK integer default -1, DB_PARTACC_FK integer default -1, DB_PARTACC_FK2 integer default -1, DB_ID integer default -1
-- table: BETAALPLAN   key: BP_ID   generator: GEN_BETAALPLAN   rights: TfBetaalplanForm
-- scope: BP_DETAILBOOK_FK = :DB_ID
SELECT BP_ID, BP_LEERLING_FK, BP_DETAILBOOK_FK, BP_DATE, BP_DATEOK, BP_TEXT, BP_MEMO, BP_DEELBETALING_FK,
       BP_CHANGEDBY, BP_CHANGEDON, DSA_CODE, DB_CODE, DB_ID, DB_PARTACC_FK, DB_MAINGROUP_FK, LL_NAAM, LL_VOORNAAM
FROM BETAALPLAN
JOIN DETAILBOEK ON DB_ID = BP_DETAILBOOK_FK
LEFT JOIN FACTDEELDOSSIER ON DSA_ID = DB_PARTACC_FK
LEFT JOIN LEERLING ON LL_ID = BP_LEERLING_FK
WHERE BP_LEERLING_FK = :ID_ID
  AND (:DB_MAINGROUP_FK = -1 OR DB_MAINGROUP_FK = :DB_MAINGROUP_FK)
  AND (:DB_PARTACC_FK = -1 OR DB_PARTACC_FK IN (:DB_PARTACC_FK, :DB_PARTACC_FK2))
ORDER BY DSA_CODE, BP_DATE, BP_ID

-- The instalments of a plan. Written only for a plan of the book DB_ID.
-- provider: DSPBetaalplanDetail
-- params: BP_ID integer default -1, DB_ID integer default -1
-- table: BETAALPLANDETAIL   key: BPD_ID   generator: GEN_BETAALPLANDETAIL   rights: TfBetaalplanDetailForm
-- scope: BPD_BETAALPLAN_FK IN (SELECT BP_ID FROM BETAALPLAN WHERE BP_DETAILBOOK_FK = :DB_ID)
SELECT BPD_ID, BPD_BETAALPLAN_FK, BPD_DATE, BPD_AMOUNT, BPD_BALANCE, BPD_CHANGEDBY, BPD_CHANGEDON
FROM BETAALPLANDETAIL
WHERE BPD_BETAALPLAN_FK = :BP_ID
ORDER BY BPD_DATE, BPD_ID

-- The creditor of a book and its heading texts (the lines of the book's
-- sender heading), one row per line; one row without a text when it has
-- none.
-- provider: DSPBetaalplanAdres
-- params: DB_ID integer default -1
-- rights: *
SELECT DB_CREDITOR, DB_CREDITORSTREET, DB_CREDITORTOWN, TID_DESCRIPTION
FROM DETAILBOEK
LEFT JOIN FACTTEKSTLIJN ON TID_TEXTINVOICE_FK = DB_TEXTINVOICE2_FK
WHERE DB_ID = :DB_ID
ORDER BY TID_SERIAL, TID_ID

-- The rows job 216 prepared for a plan's print: one per instalment.
-- provider: DSPJobDataBetaalplan
-- params: J_JobId integer default -1
-- rights: *
-- fields: VOLGNR integer, DB_CODE varchar(50), NAAM varchar(80), PARTIJ varchar(80), BP_DATE date, BP_DATEOK date, BPD_DATE date, BPD_AMOUNT currency, BPD_BALANCE currency, TOTAAL currency, BP_TEXT text
SELECT J_INTEGER1 AS VOLGNR, J_TEXT1 AS DB_CODE, J_LONGTEXT1 AS NAAM, J_LONGTEXT2 AS PARTIJ, J_DATE2 AS BP_DATE,
       J_DATE3 AS BP_DATEOK, J_DATE1 AS BPD_DATE, J_CURRENCY1 AS BPD_AMOUNT, J_CURRENCY2 AS BPD_BALANCE,
       J_CURRENCY3 AS TOTAAL, J_MEMO AS BP_TEXT
FROM JOBDATA
WHERE J_JOBID = :J_JobId AND J_JOBTYPE = 216 AND J_TYPERECORD = 2
ORDER BY J_INTEGER1, J_ID

-- The payment plans of the pupils in the books of a book's main group (and
-- part account, when the dossier uses part accounts), with their
-- instalments.
-- provider: DSPBetaalplanOverzicht
-- params: DB_ID integer default -1
-- rights: *
-- fields: NAAM varchar(80)
SELECT B.DB_CODE, TRIM(COALESCE(LL_NAAM, '') || ' ' || COALESCE(LL_VOORNAAM, '')) AS NAAM, BP_DATE, BP_DATEOK,
       BPD_DATE, BPD_AMOUNT, BPD_BALANCE, BP_ID, BPD_ID
FROM BETAALPLAN
JOIN DETAILBOEK B ON B.DB_ID = BP_DETAILBOOK_FK
JOIN DETAILBOEK H ON H.DB_ID = :DB_ID
LEFT JOIN LEERLING ON LL_ID = BP_LEERLING_FK
LEFT JOIN BETAALPLANDETAIL ON BPD_BETAALPLAN_FK = BP_ID
WHERE (B.DB_MAINGROUP_FK = H.DB_MAINGROUP_FK OR (B.DB_MAINGROUP_FK IS NULL AND H.DB_MAINGROUP_FK IS NULL))
  AND (NOT EXISTS (SELECT 1 FROM FACTDOSSIER WHERE DS_PARTACC = '+') OR B.DB_PARTACC_FK = H.DB_PARTACC_FK)
ORDER BY LL_NAAM, LL_VOORNAAM, BP_ID, BPD_DATE, BPD_ID

-- The reduced tariffs of a pupil in the books of a main group and part
-- account (-1: any), with the percentages of the chosen discounts.
-- provider: DSPKorting
-- params: ID_ID integer default -1, DB_MAINGROUP_FK integer default -1, DB_PARTACC_FK integer default -1, DB_PARTACC_FK2 integer default -1
-- table: KORTINGLEERLING   key: KA_ID   generator: GEN_KORTINGLEERLING   rights: TfKortingForm
-- fields: KORTING1 varchar(80), KORTING2 varchar(80)
SELECT KA_ID, KA_LEERLING_FK, KA_DETAILBOOK_FK, KA_KENMERKARTIKEL, KA_KORTING1_FKP, KA_KORTING2_FKP,
       K1.P_EXTRA AS KORTING1, K2.P_EXTRA AS KORTING2, KA_CHANGEDBY, KA_CHANGEDON,
       DSA_CODE, DB_CODE, DB_ID, DB_PARTACC_FK, DB_MAINGROUP_FK
FROM KORTINGLEERLING
JOIN DETAILBOEK ON DB_ID = KA_DETAILBOOK_FK
LEFT JOIN FACTDEELDOSSIER ON DSA_ID = DB_PARTACC_FK
LEFT JOIN PARMTAB K1 ON K1.P_ID = KA_KORTING1_FKP
LEFT JOIN PARMTAB K2 ON K2.P_ID = KA_KORTING2_FKP
WHERE KA_LEERLING_FK = :ID_ID
  AND (:DB_MAINGROUP_FK = -1 OR DB_MAINGROUP_FK = :DB_MAINGROUP_FK)
  AND (:DB_PARTACC_FK = -1 OR DB_PARTACC_FK IN (:DB_PARTACC_FK, :DB_PARTACC_FK2))
ORDER BY DSA_CODE, KA_KENMERKARTIKEL, KA_ID
