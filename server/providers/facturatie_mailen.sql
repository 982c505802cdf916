-- Mailing a book's documents and sending them through POM: the rows job
-- 200 prepared for the mail overview, the mandates of a creditor, POM's
-- connection settings and the record of a batch POM accepted.

-- The print rows of a job for the mail overview, in the order of their
-- numbers, with the document's id and total.
-- provider: DSPSelectElektrFact
-- params: JOBID integer default -1
-- rights: TfDDocSCvForm
SELECT TN_JOBID, TN_ID, TN_MAILRECIPIENT1, TN_MAILRECIPIENT2, TN_MAILRECIPIENT3, TN_EMAIL, TN_ACCOUNTDESCRIPTION,
       TN_DATE, TN_DOCUMENT, TN_NAME, TN_FIRSTNAME, TN_TITLE, TN_ADDITIONALNAME, TN_COMMDOCUMENT_FK AS CD_ID,
       TN_SUMTOTAL
FROM FACTAFDRUK
WHERE TN_JOBID = :JOBID
ORDER BY TN_DOCUMENT, TN_ID

-- The mandates of a creditor, with the pupil's or staff member's name and
-- code.
-- provider: DSPMandaten
-- params: SH_ID integer default -1
-- rights: TfDDocSCvForm|ToMandatenForm
SELECT MD_ID, MD_IDENTIFICATIE, MD_TYPEIDEN, MD_IDEN_FK, MD_EERSTE, MD_MIGRATIEDOM80, MD_ACTIVE,
       CASE WHEN MD_TYPEIDEN = 'L' THEN MD_IDEN_FK END AS LL_ID,
       CASE WHEN MD_TYPEIDEN = 'P' THEN MD_IDEN_FK END AS PS_ID,
       CASE WHEN MD_TYPEIDEN = 'P' THEN PS_NAAM ELSE LL_NAAM END AS NAAM,
       CASE WHEN MD_TYPEIDEN = 'P' THEN PS_VOORNAAM ELSE LL_VOORNAAM END AS VOORNAAM,
       CASE WHEN MD_TYPEIDEN = 'P' THEN PS_CODE ELSE CAST(LL_ID AS VARCHAR(10)) END AS CODE
FROM MANDAAT
LEFT JOIN LEERLING ON LL_ID = MD_IDEN_FK AND MD_TYPEIDEN = 'L'
LEFT JOIN PERSONEEL ON PS_ID = MD_IDEN_FK AND MD_TYPEIDEN = 'P'
WHERE MD_SCHULDEISER_FK = :SH_ID
ORDER BY MD_IDENTIFICATIE, MD_ID

-- POM's connection settings (one row).
-- provider: DSPPomParentSender
-- rights: TfDDocSCvForm
SELECT PPS_ID, PPS_APIURL, PPS_AUTHTOKENEXPIRESIN, PPS_PLATFORM, PPS_APPNAME, PPS_ENVIRONMENTID, PPS_SENDERID
FROM POMPARENTSENDER
ORDER BY PPS_ID
LIMIT 1

-- The record of a batch of documents POM accepted, by the logged-in user
-- now (the server's own user and time are written).
-- command: DSPInsPomBatch
-- params: POB_CHANGEDBY varchar(30), POB_CHANGEDON datetime, POB_BATCH varchar(94), POB_POMSENDER_FK integer
-- rights: TfDDocSCvForm
INSERT INTO POMBATCH (POB_BATCH, POB_POMSENDER_FK, POB_CHANGEDBY, POB_CHANGEDON)
VALUES (:POB_BATCH, :POB_POMSENDER_FK, :QUMO_USER, :QUMO_NOW)

-- The mail subject and body templates of one detail book.
-- provider: DSPDetailboekMailteksten
-- params: DB_ID integer default -1
-- rights: TfDDocSCvForm
SELECT DB_ID, DB_MAILTITEL, DB_MAILINHOUD
FROM DETAILBOEK
WHERE DB_ID = :DB_ID
