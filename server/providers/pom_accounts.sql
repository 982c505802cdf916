-- The POM sender accounts of the invoicing master data: one account for
-- its fiche, its shared key, the batches sent through it and the rows of a
-- batch's delivery report. The password, the bucket's secret key and the
-- shared key are sealed by the server and read only as whether one is set;
-- the shared key is read and written by the user with id 0 alone (the
-- program's id 0 is every administrator).

-- One POM sender account.
-- provider: DSPPomSender
-- params: POM_ID integer default -1
-- table: POMSENDER   key: POM_ID   generator: GEN_POMSENDER   rights: TfPomSenderForm   owner: TfPomSenderForm
-- fields: POM_PASSWORD varchar(50) sealed, POM_BUCKETSECRETACCESSKEY varchar(50) sealed
SELECT POM_ID, POM_CODE, POM_SENDERCONTRACTNUMBER, POM_USERNAME, POM_PASSWORD, POM_BUCKET, POM_BUCKETACCESSKEYID,
       POM_BUCKETSECRETACCESSKEY, POM_SENDERID, POM_MAINGROUP_FK, POM_CHANGEDBY, POM_CHANGEDON
FROM POMSENDER
WHERE POM_ID = :POM_ID

-- The shared key of the payments of one account.
-- provider: DSPPomSharedKey
-- params: POM_ID integer default -1
-- table: POMSENDER   key: POM_ID   rights: TfPomSenderForm
-- fields: POM_SHAREDKEY varchar(94) sealed
-- scope: EXISTS (SELECT 1 FROM GEBRUIKER WHERE GB_ID = CAST(:QUMO_USERID AS INTEGER) AND (GB_ID = 0 OR GB_ADMIN = '+'))
SELECT POM_ID, POM_SHAREDKEY
FROM POMSENDER
WHERE POM_ID = :POM_ID
  AND EXISTS (SELECT 1 FROM GEBRUIKER WHERE GB_ID = CAST(:QUMO_USERID AS INTEGER) AND (GB_ID = 0 OR GB_ADMIN = '+'))

-- The batches sent through an account, the latest first, with the
-- account's identification (never its password).
-- provider: DSPPomBatches
-- params: POM_ID integer default -1
-- rights: TfPomDeliveryReportForm
SELECT POB_ID, POB_BATCH, POB_CHANGEDON, POB_CHANGEDBY, POB_POMSENDER_FK, POM_ID, POM_CODE, POM_USERNAME,
       POM_SENDERCONTRACTNUMBER, POM_SENDERID
FROM POMBATCH
JOIN POMSENDER ON POM_ID = POB_POMSENDER_FK
WHERE POB_POMSENDER_FK = :POM_ID
ORDER BY POB_CHANGEDON DESC, POB_ID DESC

-- The delivery report a job fetched.
-- provider: DSPPomDeliveryReport
-- params: J_JOBID integer default -1
-- rights: TfPomDeliveryReportForm
SELECT PR_DOCUMENT AS CD_DOCUMENT, PR_CHANNEL AS CHANNEL, PR_STATUS AS STATUS, PR_EMAIL AS EMAIL,
       PR_DESCRIPTION AS DESCRIPTION, PR_PERSON AS ID, PR_NAAM AS NAAM, PR_VOORNAAM AS VOORNAAM
FROM POMRAPPORT
LEFT JOIN POMSENDER ON POM_ID = PR_POMSENDER_FK
WHERE PR_JOBID = :J_JOBID
ORDER BY POM_CODE, PR_DOCUMENT, PR_ID
