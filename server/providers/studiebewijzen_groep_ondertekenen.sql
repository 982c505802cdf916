-- Awarding certificates in group (job 24) and offering certificates for
-- digital signing: the pupils of a class with what they already have, the
-- job rows, the certificate types of a school year, the qualifications of
-- an administrative group, the contacts that sign, the certificates to
-- offer and the stamps that exist.

-- The pupils of a class with their career line in the class on the date
-- and the codes of the certificates that line already has (the first five
-- in code order, comma-separated).
-- provider: DSPLLInKlasMetAttest
-- params: Werkdatum date, KL_ID integer default -1
-- rights: TAttestInGroepForm
-- fields: LB_Attesten varchar(100) readonly, GRAADCODE varchar(10) readonly, LEERJAARINGRAADCODE varchar(10) readonly, HOOFDSTRUCTUUR varchar(10) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LB_ID, LB_KLASNUMMER, IU_ID, IU_STAMBOEKNUMMER,
       (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
         WHERE G.GT_LOOPBAAN_FK = LB_ID ORDER BY A.AT_CODE LIMIT 1 OFFSET 0)
       || COALESCE(', ' || (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
                             WHERE G.GT_LOOPBAAN_FK = LB_ID ORDER BY A.AT_CODE LIMIT 1 OFFSET 1), '')
       || COALESCE(', ' || (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
                             WHERE G.GT_LOOPBAAN_FK = LB_ID ORDER BY A.AT_CODE LIMIT 1 OFFSET 2), '')
       || COALESCE(', ' || (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
                             WHERE G.GT_LOOPBAAN_FK = LB_ID ORDER BY A.AT_CODE LIMIT 1 OFFSET 3), '')
       || COALESCE(', ' || (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
                             WHERE G.GT_LOOPBAAN_FK = LB_ID ORDER BY A.AT_CODE LIMIT 1 OFFSET 4), '') AS LB_Attesten,
       KG_CODE, LB_ADMGROEP_FK, GR.P_CODE AS GRAADCODE, LJ.P_CODE AS LEERJAARINGRAADCODE, AG_TELLINGTYPES,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS HOOFDSTRUCTUUR
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_GRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAARINGRAAD_FKP
LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE KL_ID = :KL_ID AND LB_VAN <= :Werkdatum AND LB_TOT >= :Werkdatum
ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LB_ID

-- The rows of job 24 "Attesten toekennen in groep": record type 1 the
-- awards and removals, 2 the pupils refused.
-- provider: DSPGroepAttest
-- params: J_JOBID integer default -1 alias JOBID, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_BOOLEAN1, J_DATE1, J_TEXT1, J_TEXT2, J_TEXT3, J_SHORTTEXT1,
       J_MEMO, J_EXTRALONGTEXT1, J_LONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 24
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_TEXT3, J_INTEGER8, J_TEXT2, J_TEXT1, J_ID

-- The certificate types of an institution valid in a school year (a type
-- without validity always is), with the official code and main structure.
-- provider: DSPSelectAttestInjaar
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
-- fields: P_CODE varchar(10) readonly, OSB_CODE varchar(5) readonly
SELECT AT_ID, AT_CODE, AT_FORMULIER, AT_HOOFDATTEST, AT_HOOFDSTRUCTUUR_FKP, AT_NAAMOFFICIEEL, AT_OPNEMENINPV,
       HS.P_CODE AS P_CODE, AT_OPTIES, OSB_CODE, OSB_ID, AT_REEKSPV, AT_DSDT_FKP
FROM ATTEST
JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID
LEFT JOIN OFFSTUDIEBEWIJS ON OSB_ID = AT_OFFSTUDIEBEWIJS_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = AT_HOOFDSTRUCTUUR_FKP
WHERE AT_INSTELLING_FK = :IS_ID
  AND (AT_GELDIGVAN IS NULL OR AT_GELDIGVAN <= SJ_GELDIGTOT)
  AND (AT_GELDIGTOT IS NULL OR AT_GELDIGTOT >= SJ_GELDIGVAN)
ORDER BY AT_CODE, AT_ID

-- The modules of the second grade a career line followed: those its
-- certificates name.
-- provider: DSPSelectLBModules2graad
-- params: LB_ID integer default -1
-- rights: *
SELECT DISTINCT MO_ID, MO_CODE, MO_OMSCHRIJVING
FROM GETUIGSCHRIFT
JOIN MODULE ON MO_ID = GT_MODULE_FK
WHERE GT_LOOPBAAN_FK = :LB_ID
ORDER BY MO_CODE, MO_ID

-- The qualifications a certificate of an administrative group may name:
-- the professional (KW_SOORTKWALIFICATIE 0) and partial (1) ones linked
-- with the group (UNIONINDEX 1 and 2), and all others (3).
-- provider: DSPSelKwalificatieForAG
-- params: AG_ID integer default -1
-- rights: *
-- fields: KW_ID integer readonly, KW_CODE varchar(30) readonly, KW_OMSCHRIJVING varchar(255) readonly, KW_SOORTKWALIFICATIE integer readonly, UNIONINDEX integer readonly
SELECT KW_ID, KW_CODE, KW_OMSCHRIJVING, KW_SOORTKWALIFICATIE, UNIONINDEX
FROM (SELECT BKW_ID AS KW_ID, BKW_CODE AS KW_CODE, BKW_TITEL AS KW_OMSCHRIJVING, 0 AS KW_SOORTKWALIFICATIE,
             1 AS UNIONINDEX
      FROM ADMGROEPBKWS JOIN BEROEPSKWALIFICATIE ON BKW_ID = AGK_BKWID_FK
      WHERE AGK_ADMGROEP_FK = :AG_ID
      UNION ALL
      SELECT DKW_ID, DKW_NRLANG, DKW_TITEL, 1, 2
      FROM ADMGROEPBKWS JOIN DEELKWALIFICATIE ON DKW_BEROEPSKWALIFICATIE_FK = AGK_BKWID_FK
      WHERE AGK_ADMGROEP_FK = :AG_ID
      UNION ALL
      SELECT BKW_ID, BKW_CODE, BKW_TITEL, 0, 3
      FROM BEROEPSKWALIFICATIE
      WHERE NOT EXISTS (SELECT 1 FROM ADMGROEPBKWS WHERE AGK_ADMGROEP_FK = :AG_ID AND AGK_BKWID_FK = BKW_ID)
      UNION ALL
      SELECT DKW_ID, DKW_NRLANG, DKW_TITEL, 1, 3
      FROM DEELKWALIFICATIE
      WHERE NOT EXISTS (SELECT 1 FROM ADMGROEPBKWS WHERE AGK_ADMGROEP_FK = :AG_ID
                                                    AND AGK_BKWID_FK = DKW_BEROEPSKWALIFICATIE_FK)) KW
ORDER BY UNIONINDEX, KW_CODE, KW_ID

-- How many qualifications of a kind are linked with the group.
-- provider: DSPCountKwalificatieForAG
-- params: AG_ID integer default -1, SOORTKWALIFICATIE integer default 0
-- rights: *
-- fields: AANTAL integer readonly
SELECT (CASE WHEN :SOORTKWALIFICATIE = 0
             THEN (SELECT COUNT(*) FROM ADMGROEPBKWS WHERE AGK_ADMGROEP_FK = :AG_ID)
             ELSE (SELECT COUNT(*) FROM ADMGROEPBKWS
                   JOIN DEELKWALIFICATIE ON DKW_BEROEPSKWALIFICATIE_FK = AGK_BKWID_FK
                   WHERE AGK_ADMGROEP_FK = :AG_ID) END) AS AANTAL

-- The contact persons of the governing body of an institution of one kind
-- (a code of "TPCP").
-- provider: DSPSelectIMCPFromIS
-- params: IS_ID integer default -1, TypeCP varchar(20)
-- rights: *
SELECT MC_ID, MC_NAAM, MC_VOORNAAM
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
JOIN INRICHTENDEMACHTCONTACT ON MC_INRICHTENDEMACHT_FK = SC_INRICHTENDEMACHT_FK
JOIN PARMTAB TP ON TP.P_ID = MC_TYPE_FKP
WHERE IS_ID = :IS_ID AND TP.P_CODE = :TypeCP
ORDER BY MC_NAAM, MC_VOORNAAM, MC_ID

-- The certificates of an institution's classes in a school year whose
-- type is signed digitally, with the package they were last offered in.
-- DocumentFilter 0: not offered yet, 1: offered and not signed, 2: all;
-- GT_ID above 0 keeps that certificate only; -1 in the other choices
-- leaves them open.
-- provider: DSPSelectDocSignStudiebewijs
-- params: IS_ID integer default -1, SJ_ID integer default -1, VP_ID integer default -1, KL_ID integer default -1, AT_ID integer default -1, DocumentFilter integer default 0, GT_ID integer default -1
-- rights: TDocsignStudiebewijzenAanbiedenForm
-- fields: GT_SELECTED char(1), DSP_DELAYEDMAILSIGNER datetime readonly, DSP_DELAYEDMAILSTAKEHOLDER datetime readonly, DSP_PUBLISHDATE datetime readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, KL_ID, KL_CODE, VP_ID, VP_CODE, LB_ID, LB_VAN, LB_TOT, GT_ID, AT_ID, AT_CODE,
       GT_FLAGS, GT_DIGISIGNED, GT_DSD_FLAGS,
       (SELECT P.DSP_DELAYEDMAILSIGNER FROM DOCSIGNPAKKET P WHERE P.DSP_GETUIGSCHRIFT_FK = GT_ID
         ORDER BY P.DSP_ID DESC LIMIT 1) AS DSP_DELAYEDMAILSIGNER,
       (SELECT P.DSP_DELAYEDMAILSTAKEHOLDER FROM DOCSIGNPAKKET P WHERE P.DSP_GETUIGSCHRIFT_FK = GT_ID
         ORDER BY P.DSP_ID DESC LIMIT 1) AS DSP_DELAYEDMAILSTAKEHOLDER,
       (SELECT P.DSP_PUBLISHDATE FROM DOCSIGNPAKKET P WHERE P.DSP_GETUIGSCHRIFT_FK = GT_ID
         ORDER BY P.DSP_ID DESC LIMIT 1) AS DSP_PUBLISHDATE,
       '-' AS GT_SELECTED
FROM GETUIGSCHRIFT
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND AT_DSDT_FKP <> 0
  AND (:VP_ID = -1 OR KL_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KL_ID = -1 OR KL_ID = :KL_ID)
  AND (:AT_ID = -1 OR AT_ID = :AT_ID)
  AND (:GT_ID <= 0 OR GT_ID = :GT_ID)
  AND ((:DocumentFilter = 0 AND GT_DSD_FLAGS IS NULL)
       OR (:DocumentFilter = 1 AND GT_DSD_FLAGS IS NOT NULL AND GT_DIGISIGNED <> 1)
       OR :DocumentFilter = 2)
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, GT_ID

-- The stamps (image type 0) that exist for signing: IM_SOURCETYPE 0 an
-- institution, 1 an establishment location.
-- provider: DSPSelectDocsignStempels
-- rights: *
SELECT IM_SOURCE_FK, IM_SOURCETYPE
FROM AFBEELDING
WHERE IM_IMAGETYPE = 0 AND IM_SOURCETYPE IN (0, 1)
ORDER BY IM_SOURCETYPE, IM_SOURCE_FK
