-- The payment orders of an invoice or credit-note book: the documents job
-- 224 proposed (record type 1), of which the grid changes only the tick,
-- the amount to transfer, the messages, the account and the BIC; and the
-- addresses of a payee.

-- The proposed payments of a job.
-- provider: DSPResBetOpdracht
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_JOBID integer readonly, J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, J_TEXT1 varchar(50) readonly, J_TEXT2 varchar(50) readonly, J_TEXT4 varchar(50) readonly, J_TEXT6 varchar(50) readonly, J_TEXT7 varchar(50) readonly, J_CURRENCY1 currency readonly, J_CURRENCY3 currency readonly, J_CURRENCY4 currency readonly, J_CURRENCY5 currency readonly, J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, J_SHORTTEXT1 varchar(5) readonly, J_LONGTEXT1 varchar(80) readonly, CD_YEAR integer, CD_MONTH integer, CD_DOCUMENT integer, DB_CODE varchar(17)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_CURRENCY2, J_TEXT7, J_CURRENCY3,
       J_CURRENCY5, J_CURRENCY4, J_LONGTEXT3, J_TEXT3, J_TEXT5, J_TEXT8, CD_YEAR, CD_MONTH, CD_DOCUMENT, J_LONGTEXT1,
       DB_CODE, J_CURRENCY1, J_INTEGER1, J_INTEGER2, J_TEXT6, J_TEXT4, J_SHORTTEXT1
FROM JOBDATA
LEFT JOIN COMMDOC ON CD_ID = J_INTEGER1
LEFT JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 224 AND J_TYPERECORD = :J_TYPERECORD
ORDER BY J_TEXT6, J_TEXT4, CD_YEAR, CD_MONTH, CD_DOCUMENT, J_ID

-- The addresses of a payee, a pupil or (TYPEIDEN "P") a staff member, with
-- their type code and the country of their municipality.
-- provider: DSPABetOpdrachtAdres
-- params: LL_ID integer default -1, TYPEIDEN varchar(1) default 'L'
-- rights: *
-- fields: TYPEADRES varchar(10), LA_STRAAT varchar(50), LA_STRAATNR varchar(10), LA_STRAATBUS varchar(10), POSTNUMMER varchar(10), GEMEENTE varchar(80), LN_ISOCODE varchar(5), ADRES_ID integer
SELECT * FROM (
SELECT LA_ID AS ADRES_ID, P_CODE AS TYPEADRES, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS,
       COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS POSTNUMMER, COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GEMEENTE,
       COALESCE(LN_ISOCODE, CASE WHEN GM_ID IS NULL THEN NULL ELSE 'BE' END) AS LN_ISOCODE
FROM LEERLINGADRES
LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
WHERE LA_LEERLING_FK = :LL_ID AND :TYPEIDEN <> 'P'
UNION ALL
SELECT PA_ID AS ADRES_ID, P_CODE AS TYPEADRES, PA_STRAAT AS LA_STRAAT, PA_STRAATNR AS LA_STRAATNR,
       PA_STRAATBUS AS LA_STRAATBUS, GM_POSTNUMMER AS POSTNUMMER, GM_DEELGEMEENTE AS GEMEENTE,
       COALESCE(LN_ISOCODE, CASE WHEN GM_ID IS NULL THEN NULL ELSE 'BE' END) AS LN_ISOCODE
FROM PERSONEELADRES
LEFT JOIN PARMTAB ON P_ID = PA_TYPEADRES_FKP
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
WHERE PA_PERSONEEL_FK = :LL_ID AND :TYPEIDEN = 'P'
) A
ORDER BY ADRES_ID
