-- The detail books of a main group with the period up to which each is
-- locked with one kind of lock (OS_TYPE 1 definitive, 2 temporary).
-- Without main groups (the dossier's DS_USEMAINGROUP "-") group 0 lists
-- every book. DB_SELECTED is the screen's own tick, never written.
-- provider: DSPDetailBoekVergrend
-- params: MG_ID integer default -1, DB_SALESPURCH varchar(1) default 'C', OS_TYPE integer default 1
-- rights: *
-- fields: DB_SELECTED char(1), OS_LASTYEAR integer, OS_LASTMONTH integer
SELECT '-' AS DB_SELECTED, DB_ID, DB_CODE, DB_DESCRIPTION, P_CODE, P_OMSCHRIJVING, DB_TYPEIDEN, OS_LASTYEAR,
       OS_LASTMONTH, MG_CODE, MG_DESCRIPTION, DB_NUMBER, DSA_CODE, DB_SALESPURCH
FROM DETAILBOEK
LEFT JOIN PARMTAB ON P_ID = DB_TYPE_FKP
LEFT JOIN HOOFDGROEP ON MG_ID = DB_MAINGROUP_FK
LEFT JOIN FACTDEELDOSSIER ON DSA_ID = DB_PARTACC_FK
LEFT JOIN DETAILBOEKSLOT ON OS_DETAILBOOK_FK = DB_ID AND OS_TYPE = :OS_TYPE
WHERE DB_SALESPURCH = :DB_SALESPURCH
  AND (DB_MAINGROUP_FK = :MG_ID
       OR (:MG_ID = 0 AND NOT EXISTS (SELECT 1 FROM FACTDOSSIER WHERE DS_USEMAINGROUP = '+')))
ORDER BY P_CODE, DB_CODE, DB_ID
