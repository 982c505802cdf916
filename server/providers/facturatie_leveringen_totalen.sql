-- The overviews of deliveries per account period and the article, rubric
-- and class totals: the rows jobs 309, 208, 209 and 215 prepared
-- (Leveringoverzichtjobs.h, Totaaljobs.h), read by job id.

-- The identifications of a delivery overview with the address it goes to,
-- the stored mail addresses and the mail preferences.
-- provider: DSPSelectMailLev
-- params: J_JOBID integer default -1
-- rights: TfDDocSCvForm
-- fields: LA_ID integer, LA_NAAM varchar(50), PA_ID integer, PA_NAAM varchar(50), LLCODEAANSPR varchar(10), LLAANSPREKING varchar(80), PSCODEAANSPR varchar(10), PSAANSPREKING varchar(80), LL_NAAM varchar(50), LL_VOORNAAM varchar(30), PS_NAAM varchar(50), PS_VOORNAAM varchar(50), PS_CODE varchar(10), LL_EMAIL varchar(100), LL_VADEREMAIL varchar(100), LL_MOEDEREMAIL varchar(100), LL_VOOGDEMAIL varchar(100), PS_EMAIL varchar(100), LL_VADERADRES_FK integer, LL_MOEDERADRES_FK integer, LL_VOOGDADRES_FK integer, LL_FLAGS integer, PS_FLAGS integer
SELECT J_ID, J_JOBID, J_INTEGER1, J_TEXT1, J_LONGTEXT1, J_CURRENCY1,
       LL_NAAM, LL_VOORNAAM, PS_NAAM, PS_VOORNAAM, PS_CODE,
       LA_ID, LA_NAAM, PA_ID, PA_NAAM,
       LAS.P_CODE AS LLCODEAANSPR, LAS.P_OMSCHRIJVING AS LLAANSPREKING,
       PAS.P_CODE AS PSCODEAANSPR, PAS.P_OMSCHRIJVING AS PSAANSPREKING,
       LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL, PS_EMAIL,
       LL_VADERADRES_FK, LL_MOEDERADRES_FK, LL_VOOGDADRES_FK, LL_FLAGS, PS_FLAGS
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1 AND J_TEXT1 <> 'P'
LEFT JOIN PERSONEEL ON PS_ID = J_INTEGER1 AND J_TEXT1 = 'P'
LEFT JOIN LEERLINGADRES ON LA_ID = J_INTEGER2
LEFT JOIN PERSONEELADRES ON PA_ID = J_INTEGER3
LEFT JOIN PARMTAB LAS ON LAS.P_ID = LA_AANSPREKING_FKP
LEFT JOIN PARMTAB PAS ON PAS.P_ID = PA_AANSPREKING_FKP
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 309 AND J_TYPERECORD = 1
ORDER BY J_LONGTEXT1, LL_NAAM, LL_VOORNAAM, PS_NAAM, PS_VOORNAAM, J_INTEGER1

-- The identifications of a delivery overview as the print reads them (one
-- identification, or every one with ID -1), with the address.
-- provider: DSPLevPerRekening
-- params: J_JOBID integer default -1, ID integer default -1
-- rights: TfDDocSCvForm
-- fields: ID_ID integer, ID_TYPE varchar(1), KLASGROEP varchar(80), NAAM varchar(80), VOORNAAM varchar(80), ADRESNAAM varchar(50), STRAAT varchar(100), GEMEENTE varchar(100), TOTAAL currency, BETAALD currency, SALDO currency, MEDEDELING varchar(80), DATUMAFDRUK date
SELECT J_ID, J_INTEGER1 AS ID_ID, J_TEXT1 AS ID_TYPE, J_LONGTEXT1 AS KLASGROEP, J_LONGTEXT2 AS NAAM,
       J_LONGTEXT3 AS VOORNAAM, COALESCE(LA_NAAM, PA_NAAM) AS ADRESNAAM,
       TRIM(COALESCE(LA_STRAAT, PA_STRAAT, '') || ' ' || COALESCE(LA_STRAATNR, PA_STRAATNR, '')) AS STRAAT,
       TRIM(COALESCE(LA_POSTNUMMER, '') || ' ' || COALESCE(LA_GEMEENTE, '')) AS GEMEENTE,
       J_CURRENCY1 AS TOTAAL, J_CURRENCY2 AS BETAALD, J_CURRENCY3 AS SALDO, J_LONGTEXT4 AS MEDEDELING,
       J_DATE1 AS DATUMAFDRUK
FROM JOBDATA
LEFT JOIN LEERLINGADRES ON LA_ID = J_INTEGER2
LEFT JOIN PERSONEELADRES ON PA_ID = J_INTEGER3
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 309 AND J_TYPERECORD = 1 AND (:ID = -1 OR J_INTEGER1 = :ID)
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_INTEGER1

-- The delivery lines of one identification of a delivery overview.
-- provider: DSPLevPerRekeningLijnen
-- params: J_JOBID integer default -1, ID_ID integer default -1
-- rights: TfDDocSCvForm
-- fields: ID_ID integer, DATUM date, CODE varchar(50), OMSCHRIJVING varchar(80), AANTAL currency, PRIJS currency, BEDRAG currency
SELECT J_ID, J_INTEGER1 AS ID_ID, J_DATE1 AS DATUM, J_TEXT1 AS CODE, J_LONGTEXT1 AS OMSCHRIJVING,
       J_CURRENCY1 AS AANTAL, J_CURRENCY2 AS PRIJS, J_CURRENCY3 AS BEDRAG
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 309 AND J_TYPERECORD = 2 AND J_INTEGER1 = :ID_ID
ORDER BY J_INTEGER2, J_ID

-- The total a job left under a record type (the paid or invoiced total of
-- the totals per account period).
-- provider: DSPJBTotaal
-- params: J_JOBID integer default -1, J_TYPERECORD integer default 4
-- rights: *
-- fields: BEDRAG currency
SELECT COALESCE(SUM(J_CURRENCY1), 0) AS BEDRAG
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = :J_TYPERECORD

-- The totals per article or rubric of an account period.
-- provider: DSPJBTotaalRekening
-- params: J_JOBID integer default -1
-- rights: *
-- fields: CODE varchar(50), OMSCHRIJVING varchar(80), AANTAL currency, BEDRAG currency, LIJNEN integer
SELECT J_ID, J_TEXT1 AS CODE, J_LONGTEXT1 AS OMSCHRIJVING, J_CURRENCY1 AS AANTAL, J_CURRENCY2 AS BEDRAG,
       J_INTEGER1 AS LIJNEN
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 208 AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_LONGTEXT1, J_ID

-- The rows per class group and pupil of the totals per class (job 209) or
-- the open amounts per class (job 215), in the order of the class group,
-- the chosen order of the pupils and the article.
-- provider: DSPJBTotaalKlas
-- params: J_JOBID integer default -1, J_JOBTYPE integer default 209
-- rights: *
-- fields: KG_ID integer, KLASGROEP varchar(80), LL_ID integer, NAAM varchar(80), SORTERING varchar(50), NIEUWEPAGINA varchar(1), CODE varchar(50), OMSCHRIJVING varchar(80), WAARDE currency, BETAALD currency, OPEN currency
SELECT J_ID, J_INTEGER1 AS KG_ID, J_LONGTEXT1 AS KLASGROEP, J_INTEGER2 AS LL_ID, J_LONGTEXT2 AS NAAM,
       J_TEXT2 AS SORTERING, J_BOOLEAN1 AS NIEUWEPAGINA, J_TEXT1 AS CODE, J_LONGTEXT3 AS OMSCHRIJVING,
       J_CURRENCY1 AS WAARDE, J_CURRENCY2 AS BETAALD, J_CURRENCY3 AS OPEN
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = 1
ORDER BY J_LONGTEXT1, J_INTEGER1, J_TEXT2, J_INTEGER2, J_TEXT1, J_LONGTEXT3, J_ID
