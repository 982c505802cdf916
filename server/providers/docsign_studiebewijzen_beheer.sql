-- Managing the signed study certificates: the signing packages of an
-- institution's certificates in a school year per action, and the
-- cabinet that keeps the signed PDFs. -1 in a choice leaves it open;
-- Batchnr 0 takes every batch. GT_DSD_FLAGS is the flags of the package's
-- last signed document (2 in the cabinet, 4 sent to the signers, 8 to the
-- stakeholders), else the certificate's own.

-- Packages whose signers can be mailed again; alles 0 leaves out those
-- already sent to the signers.
-- provider: DSPSelectDocsignResendSigners
-- params: IS_ID integer default -1, SJ_ID integer default -1, VP_ID integer default -1, KL_ID integer default -1, AT_ID integer default -1, alles integer default 0, Batchnr integer default 0
-- rights: TDocsignStudiebewijzenBeheerForm
-- fields: GT_SELECTED char(1), GT_DSD_FLAGS integer readonly, DSP_DELAYEDMAILSIGNER datetime readonly, DSP_DELAYEDMAILSTAKEHOLDER datetime readonly, DSP_PUBLISHDATE datetime readonly, DSP_DOCSIGNBATCH_FK integer readonly
SELECT '-' AS GT_SELECTED, KL_CODE, VP_CODE, LL_NAAM, LL_VOORNAAM, AT_CODE, DSP_PUBLISHDATE, DSP_DOCSIGNBATCH_FK,
       DSP_ID, LL_ID, KL_ID, VP_ID, GT_ID, AT_ID, GT_DIGISIGNED,
       COALESCE((SELECT D.DSD_FLAGS FROM DOCSIGNDOCUMENT D WHERE D.DSD_DOCSIGNPAKKET_FK = DSP_ID
                  ORDER BY D.DSD_ID DESC LIMIT 1), GT_DSD_FLAGS) AS GT_DSD_FLAGS,
       DSP_DELAYEDMAILSIGNER, DSP_DELAYEDMAILSTAKEHOLDER
FROM DOCSIGNPAKKET
JOIN GETUIGSCHRIFT ON GT_ID = DSP_GETUIGSCHRIFT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND (:VP_ID = -1 OR KL_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
  AND (:Batchnr = 0 OR DSP_DOCSIGNBATCH_FK = :Batchnr)
  AND (:alles = 1 OR NOT EXISTS (SELECT 1 FROM DOCSIGNDOCUMENT D WHERE D.DSD_DOCSIGNPAKKET_FK = DSP_ID
                                                                 AND (D.DSD_FLAGS & 4) <> 0))
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, DSP_ID

-- Packages whose stakeholders can be mailed again; alles 0 leaves out
-- those already sent to the stakeholders.
-- provider: DSPSelectDocsignResendSH
-- params: IS_ID integer default -1, SJ_ID integer default -1, VP_ID integer default -1, KL_ID integer default -1, AT_ID integer default -1, alles integer default 0, Batchnr integer default 0
-- rights: TDocsignStudiebewijzenBeheerForm
-- fields: GT_SELECTED char(1), GT_DSD_FLAGS integer readonly, DSP_DELAYEDMAILSIGNER datetime readonly, DSP_DELAYEDMAILSTAKEHOLDER datetime readonly, DSP_PUBLISHDATE datetime readonly, DSP_DOCSIGNBATCH_FK integer readonly
SELECT '-' AS GT_SELECTED, KL_CODE, VP_CODE, LL_NAAM, LL_VOORNAAM, AT_CODE, DSP_PUBLISHDATE, DSP_DOCSIGNBATCH_FK,
       DSP_ID, LL_ID, KL_ID, VP_ID, GT_ID, AT_ID, GT_DIGISIGNED,
       COALESCE((SELECT D.DSD_FLAGS FROM DOCSIGNDOCUMENT D WHERE D.DSD_DOCSIGNPAKKET_FK = DSP_ID
                  ORDER BY D.DSD_ID DESC LIMIT 1), GT_DSD_FLAGS) AS GT_DSD_FLAGS,
       DSP_DELAYEDMAILSIGNER, DSP_DELAYEDMAILSTAKEHOLDER
FROM DOCSIGNPAKKET
JOIN GETUIGSCHRIFT ON GT_ID = DSP_GETUIGSCHRIFT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND (:VP_ID = -1 OR KL_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
  AND (:Batchnr = 0 OR DSP_DOCSIGNBATCH_FK = :Batchnr)
  AND (:alles = 1 OR NOT EXISTS (SELECT 1 FROM DOCSIGNDOCUMENT D WHERE D.DSD_DOCSIGNPAKKET_FK = DSP_ID
                                                                 AND (D.DSD_FLAGS & 8) <> 0))
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, DSP_ID

-- Every package of the choice: for the publication date and for deleting
-- the signed documents.
-- provider: DSPSelectDocsignPublishDate
-- params: IS_ID integer default -1, SJ_ID integer default -1, VP_ID integer default -1, KL_ID integer default -1, AT_ID integer default -1, Batchnr integer default 0
-- rights: TDocsignStudiebewijzenBeheerForm
-- fields: GT_SELECTED char(1), GT_DSD_FLAGS integer readonly, DSP_DELAYEDMAILSIGNER datetime readonly, DSP_DELAYEDMAILSTAKEHOLDER datetime readonly, DSP_PUBLISHDATE datetime readonly, DSP_DOCSIGNBATCH_FK integer readonly
SELECT '-' AS GT_SELECTED, KL_CODE, VP_CODE, LL_NAAM, LL_VOORNAAM, AT_CODE, DSP_PUBLISHDATE, DSP_DOCSIGNBATCH_FK,
       DSP_ID, LL_ID, KL_ID, VP_ID, GT_ID, AT_ID, GT_DIGISIGNED,
       COALESCE((SELECT D.DSD_FLAGS FROM DOCSIGNDOCUMENT D WHERE D.DSD_DOCSIGNPAKKET_FK = DSP_ID
                  ORDER BY D.DSD_ID DESC LIMIT 1), GT_DSD_FLAGS) AS GT_DSD_FLAGS,
       DSP_DELAYEDMAILSIGNER, DSP_DELAYEDMAILSTAKEHOLDER
FROM DOCSIGNPAKKET
JOIN GETUIGSCHRIFT ON GT_ID = DSP_GETUIGSCHRIFT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND (:VP_ID = -1 OR KL_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
  AND (:Batchnr = 0 OR DSP_DOCSIGNBATCH_FK = :Batchnr)
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, DSP_ID

-- The signed documents still in the cabinet, one row per document, for
-- printing and downloading (D_ID: the cabinet's document).
-- provider: DSPSelectDocsignPrintGT
-- params: IS_ID integer default -1, SJ_ID integer default -1, VP_ID integer default -1, KL_ID integer default -1, AT_ID integer default -1, Batchnr integer default 0
-- rights: TDocsignStudiebewijzenBeheerForm
-- fields: GT_SELECTED char(1), GT_DSD_FLAGS integer readonly, DSP_DELAYEDMAILSIGNER datetime readonly, DSP_DELAYEDMAILSTAKEHOLDER datetime readonly, DSP_PUBLISHDATE datetime readonly, DSP_DOCSIGNBATCH_FK integer readonly, D_NAAM varchar(255) readonly
SELECT '-' AS GT_SELECTED, KL_CODE, VP_CODE, LL_NAAM, LL_VOORNAAM, AT_CODE, DSP_PUBLISHDATE, DSP_DOCSIGNBATCH_FK,
       DSD_NAAM AS D_NAAM, DSP_ID, DSD_ID, DSD_DOCUMENT_FK AS D_ID, LL_ID, KL_ID, VP_ID, GT_ID, AT_ID, GT_DIGISIGNED,
       DSD_FLAGS AS GT_DSD_FLAGS, DSP_DELAYEDMAILSIGNER, DSP_DELAYEDMAILSTAKEHOLDER
FROM DOCSIGNDOCUMENT
JOIN DOCSIGNPAKKET ON DSP_ID = DSD_DOCSIGNPAKKET_FK
JOIN GETUIGSCHRIFT ON GT_ID = DSP_GETUIGSCHRIFT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND DSD_DOCUMENT_FK IS NOT NULL
  AND (:VP_ID = -1 OR KL_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
  AND (:Batchnr = 0 OR DSP_DOCSIGNBATCH_FK = :Batchnr)
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, DSD_ID

-- The cabinets by code, for the screens that fetch signed documents. The
-- cabinet's access data stay on the server.
-- provider: DSPKasten
-- params: K_CODE varchar(10)
-- rights: *
SELECT K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LOCATIE, K_URI
FROM KAST
WHERE K_CODE = :K_CODE
ORDER BY K_ID
