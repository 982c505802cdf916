-- The merge of two records of one pupil ("Onderhoud dubbele leerlingen"):
-- the three searches of a pupil, his registrations in the department's
-- register, his eID chips, the lists of both records that the two trees of
-- the merge show, the addresses still referred to and the log of job 299.
-- Every list has the pupil's id as its first parameter.

-- A pupil by id; TARGETLLID (the pupil chosen to keep, -1 none) puts that
-- pupil last.
-- provider: DSPRemapLLZoekLeerlingID
-- params: LL_ID integer default -1, TARGETLLID integer default -1
-- rights: TRemapLeerlingForm
-- fields: GEBOORTEPOSTNR varchar(10) readonly, GEBOORTEGEMEENTE varchar(50) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, GM_POSTNUMMER AS GEBOORTEPOSTNR,
       GM_DEELGEMEENTE AS GEBOORTEGEMEENTE, LL_RIJKSREGISTERNR
FROM LEERLING
LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK
WHERE LL_ID = :LL_ID
ORDER BY CASE WHEN LL_ID = :TARGETLLID THEN 1 ELSE 0 END, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- Pupils born on the date whose sort names match the patterns, or whose
-- names sound alike, or with the national number.
-- provider: DSPRemapLLZoekLeerlingLike
-- params: Voornaam varchar(80), naam varchar(80), Soundexnaam integer default -1, Soundexvoornaam integer default -1, Geboortedatum date, RijksRegNr varchar(15), TargetLLID integer default -1
-- rights: TRemapLeerlingForm
-- fields: GEBOORTEPOSTNR varchar(10) readonly, GEBOORTEGEMEENTE varchar(50) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, GM_POSTNUMMER AS GEBOORTEPOSTNR,
       GM_DEELGEMEENTE AS GEBOORTEGEMEENTE, LL_RIJKSREGISTERNR
FROM LEERLING
LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK
WHERE (LL_GEBOORTEDATUM = :Geboortedatum
       AND ((LL_NAAMSORT LIKE :naam AND LL_VOORNAAMSORT LIKE :Voornaam)
            OR (LL_SOUNDEXNAAM = :Soundexnaam AND LL_SOUNDEXVOORNAAM = :Soundexvoornaam)))
   OR (COALESCE(:RijksRegNr, '') <> '' AND LL_RIJKSREGISTERNR = :RijksRegNr)
ORDER BY CASE WHEN LL_ID = :TargetLLID THEN 1 ELSE 0 END, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- Pupils with exactly these sort names, or with the national number.
-- provider: DSPRemapLLZoekLeerlingExact
-- params: Voornaam varchar(80), naam varchar(80), RijksRegNr varchar(15), TargetLLID integer default -1
-- rights: TRemapLeerlingForm
-- fields: GEBOORTEPOSTNR varchar(10) readonly, GEBOORTEGEMEENTE varchar(50) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, GM_POSTNUMMER AS GEBOORTEPOSTNR,
       GM_DEELGEMEENTE AS GEBOORTEGEMEENTE, LL_RIJKSREGISTERNR
FROM LEERLING
LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK
WHERE (LL_NAAMSORT = :naam AND LL_VOORNAAMSORT = :Voornaam)
   OR (COALESCE(:RijksRegNr, '') <> '' AND LL_RIJKSREGISTERNR = :RijksRegNr)
ORDER BY CASE WHEN LL_ID = :TargetLLID THEN 1 ELSE 0 END, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupil's records in the department's register.
-- provider: DSPRemapLLCheckRegistratie
-- params: ll_id integer default -1
-- rights: TRemapLeerlingForm
SELECT ID_ID, ID_TYPE, ID_STATUSOBJECT, ID_SCHOOL_FK
FROM DISCIMUSID
WHERE ID_LEERLING_FK = :ll_id
ORDER BY ID_ID

-- The chip numbers of the pupil's eID cards.
-- provider: DSPRemapLLeID
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT LLE_CHIPNUMMER
FROM LEERLINGEID
WHERE LLE_LEERLING_FK = :LL_ID
ORDER BY LLE_ID

-- The log of a merge job.
-- provider: DSPRemapLLSelectLog
-- params: J_JOBID integer default -1
-- rights: TRemapLeerlingForm
SELECT J_MEMO
FROM JOBDATA
WHERE J_JOBTYPE = 299 AND J_JOBID = :J_JOBID
ORDER BY J_ID

-- The enrolments, in the order of their start; the institution is the one
-- of the enrolment's first class.
-- provider: DSPRemapLLSelectInuit
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_HOOFDSTRUCTUUR integer readonly
SELECT IU_DATUMINSCHRIJVING, IU_STAMBOEKNUMMER, IU_ID, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM,
       SC_HOOFDSTRUCTUUR_FKP AS SC_HOOFDSTRUCTUUR, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IU_DATUMUITSCHRIJVING, IU_CARRIERE
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_ID = (SELECT MIN(KL_INSTELLING_FK) FROM LOOPBAAN
                                 JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                                 JOIN KLAS ON KL_ID = KG_KLAS_FK
                                 WHERE LB_INUIT_FK = IU_ID)
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The career lines of the enrolments.
-- provider: DSPRemapLLSelectLoopbaan
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: KG_ID integer readonly, KL_ID integer readonly, KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(50) readonly, AG_CODE varchar(10) readonly, AG_ID integer readonly, AG_OMSCHRIJVING varchar(80) readonly, LB_GRAAD varchar(10) readonly, LB_LEERJAAR varchar(10) readonly
SELECT IU_ID, LB_ID, LB_TOT, LB_VAN, KG_ID, KL_ID, KL_CODE, KL_OMSCHRIJVING, AG_CODE, AG_ID, AG_OMSCHRIJVING,
       LB_GRAADCODE AS LB_GRAAD, LB_LJINGRAADCODE AS LB_LEERJAAR, IU_SCHOOL_FK
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY LB_VAN, LB_ID

-- The certificates of the career lines.
-- provider: DSPRemapLLSelectGetuigschrift
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT IU_ID, LB_ID, GT_ID, GT_DATUMUITGEREIKT, GT_COMMENTAAR, AT_ID, AT_CODE, AT_NAAMOFFICIEEL, GT_BEHAALDPERCENTAGE
FROM GETUIGSCHRIFT
JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN ATTEST ON AT_ID = GT_ATTEST_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY GT_DATUMUITGEREIKT, GT_ID

-- The verifications and careers of part-time arts education: the school
-- database keeps none yet, so both lists are empty.
-- provider: DSPRemapLLDKOVerificatie
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: DKV_ADMGROEP_FK integer readonly, DKV_ID integer readonly, DKV_INUIT_FK integer readonly, AG_CODE varchar(10) readonly, AG_OMSCHRIJVING varchar(80) readonly
SELECT CAST(NULL AS INTEGER) AS DKV_ADMGROEP_FK, CAST(NULL AS INTEGER) AS DKV_ID, CAST(NULL AS INTEGER) AS DKV_INUIT_FK,
       CAST(NULL AS VARCHAR(10)) AS AG_CODE, CAST(NULL AS VARCHAR(80)) AS AG_OMSCHRIJVING
FROM LEERLING
WHERE LL_ID = :LL_ID AND 1 = 0

-- provider: DSPRemapLLDKOLoopbaan
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: DKB_ID integer readonly, DKB_TOT date readonly, DKB_VAN date readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, KL_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, KL_ID integer readonly, DKV_ADMGROEP_FK integer readonly, DKV_INUIT_FK integer readonly
SELECT CAST(NULL AS INTEGER) AS DKB_ID, CAST(NULL AS DATE) AS DKB_TOT, CAST(NULL AS DATE) AS DKB_VAN,
       CAST(NULL AS VARCHAR(50)) AS PS_NAAM, CAST(NULL AS VARCHAR(50)) AS PS_VOORNAAM, CAST(NULL AS VARCHAR(10)) AS KL_CODE,
       CAST(NULL AS VARCHAR(80)) AS IV_NAAMGEBRUIKER, CAST(NULL AS INTEGER) AS KL_ID,
       CAST(NULL AS INTEGER) AS DKV_ADMGROEP_FK, CAST(NULL AS INTEGER) AS DKV_INUIT_FK
FROM LEERLING
WHERE LL_ID = :LL_ID AND 1 = 0

-- The module enrolments of adult education.
-- provider: DSPRemapLLOSPInschrijving
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT OI_INSCHRIJVINGOP, OO_OMSCHRIJVING, OI_ID, OI_INUIT_FK
FROM OSPINSCHRIJVING
JOIN INUIT ON IU_ID = OI_INUIT_FK
LEFT JOIN OSPOFFOPLEIDING ON OO_ID = OI_OPLEIDING_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY OI_INSCHRIJVINGOP, OI_ID

-- The curricula of the module enrolments.
-- provider: DSPRemapLLOSPCurricula
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: KL_CODE varchar(10) readonly, TR_CODE varchar(10) readonly
SELECT CU_OSPINSCHRIJVING_FK, CU_TOT, CU_VAN, IU_LEERLING_FK, OE_CODE, OE_NAAM, AG_OMSCHRIJVING,
       CAST(NULL AS VARCHAR(10)) AS KL_CODE, CAST(NULL AS VARCHAR(10)) AS TR_CODE, CU_INUIT_FK, CU_ID
FROM CURRICULUM
JOIN INUIT ON IU_ID = CU_INUIT_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = CU_EENHEID_FK
LEFT JOIN ADMGROEP ON AG_ID = CU_ADMGROEP_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY CU_VAN, CU_ID

-- The certificates of adult education, of a curriculum or of the enrolment.
-- provider: DSPRemapLLOSPGetuigschrift
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT OG_CURRICULUM_FK, OG_INUIT_FK, OG_DATUM, AT_NAAMOFFICIEEL, OG_ID
FROM OSPGETUIGSCHRIFT
JOIN INUIT ON IU_ID = OG_INUIT_FK
JOIN ATTEST ON AT_ID = OG_ATTEST_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY OG_DATUM, OG_ID

-- The VWO enrolments.
-- provider: DSPRemapLLVWOInschrijving
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT VWI_INSCHRIJVINGOP, VOO_OMSCHRIJVING, VWI_ID, VWI_INUIT_FK
FROM VWOINSCHRIJVING
LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VWI_VWOINGOPLEIDINGVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
WHERE VWI_LEERLING_FK = :LL_ID
ORDER BY VWI_INSCHRIJVINGOP, VWI_ID

-- The VWO careers.
-- provider: DSPRemapLLVWOLoopbaan
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: VL_INUIT_FK integer readonly, VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(80) readonly, VWK_CODE varchar(10) readonly
SELECT VL_VWOINSCHRIJVING_FK, VL_TOT, VL_VAN, VWI_INUIT_FK AS VL_INUIT_FK, VL_ID, VWI_LEERLING_FK AS IU_LEERLING_FK,
       IMV_AFKORTING AS VOM_CODE, IMV_OMSCHRIJVING AS VOM_OMSCHRIJVING, CAST(NULL AS VARCHAR(10)) AS VWK_CODE
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
WHERE VWI_LEERLING_FK = :LL_ID
ORDER BY VL_VAN, VL_ID

-- The VWO certificates, of a VWO career or of the enrolment.
-- provider: DSPRemapLLVWOGetuigschrift
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
SELECT VGT_VWOLOOPBAAN_FK, VGT_INUIT_FK, VGT_DATUM, VGT_ID, VAT_NAAMOFFICIEEL
FROM VWOGETUIGSCHRIFT
JOIN INUIT ON IU_ID = VGT_INUIT_FK
JOIN VWOATTEST ON VAT_ID = VGT_VWOATTEST_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY VGT_DATUM, VGT_ID

-- The addresses, with their kind (the code of the address type).
-- provider: DSPRemapLLSelectAdres
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly, P_CODE varchar(10) readonly
SELECT LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_LEERLING_FK, LA_ID,
       COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS GM_POSTNUMMER, COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GM_DEELGEMEENTE,
       P_CODE
FROM LEERLINGADRES
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY LA_ID

-- The number of absence records per enrolment.
-- provider: DSPRemapLLSelectAfwezig
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: AANTALAFWEZIGHEDEN integer readonly
SELECT AF_INUIT_FK, IU_LEERLING_FK, COUNT(*) AS AANTALAFWEZIGHEDEN
FROM AFWEZIGHEID
JOIN INUIT ON IU_ID = AF_INUIT_FK
WHERE IU_LEERLING_FK = :LL_ID
GROUP BY AF_INUIT_FK, IU_LEERLING_FK
ORDER BY AF_INUIT_FK

-- What else hangs under an enrolment: its records in the department's
-- register, which follow the enrolment.
-- provider: DSPRemapLLInuitData
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: AANTAL integer readonly, OMSCHRIJVING varchar(80) readonly, NODEINDEX integer readonly, IUID integer readonly
SELECT COUNT(*) AS AANTAL, 'registraties in het stamboek van het departement' AS OMSCHRIJVING, 4 AS NODEINDEX,
       IU_ID AS IUID
FROM DISCIMUSID
JOIN INUIT ON IU_ID = ID_DATA_FK
WHERE IU_LEERLING_FK = :LL_ID AND ID_TYPE = 2 AND ID_LEERLING_FK = :LL_ID
GROUP BY IU_ID
ORDER BY IU_ID

-- Billing of the pupil to remove: moved to the pupil to keep.
-- provider: DSPRemapLLSelectFactData
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: AANTAL integer readonly, OMSCHRIJVING varchar(80) readonly, NODEINDEX integer readonly
SELECT COUNT(*) AS AANTAL, 'Betaalplannen' AS OMSCHRIJVING, 4 AS NODEINDEX FROM BETAALPLAN WHERE BP_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'Deelbetalingen', 4 FROM DEELBETALING WHERE BT_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'Kortingen', 4 FROM KORTINGLEERLING WHERE KA_LEERLING_FK = :LL_ID

-- Follow-up of the pupil to remove: moved to the pupil to keep.
-- provider: DSPRemapLLSelectLLVolg
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: AANTAL integer readonly, OMSCHRIJVING varchar(80) readonly, NODEINDEX integer readonly
SELECT COUNT(*) AS AANTAL, 'Interventies' AS OMSCHRIJVING, 4 AS NODEINDEX FROM LEERLINGINTERVENTIE WHERE LI_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'Begeleidingen', 4 FROM LEERLINGBEGELEIDING WHERE BG_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'Verslagen', 4 FROM LEERLINGVERSLAG WHERE LLV_LEERLING_FK = :LL_ID

-- The adult-education file of the pupil to remove: taken over when the
-- pupil to keep has none.
-- provider: DSPRemapLLSelectCVO
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: IDVELD integer readonly, OMSCHRIJVING varchar(80) readonly, NODEINDEX integer readonly
SELECT CLL_ID AS IDVELD, 'CVO cursistfiche' AS OMSCHRIJVING, 8 AS NODEINDEX
FROM LEERLINGCVO
WHERE CLL_LEERLING_FK = :LL_ID
ORDER BY CLL_ID

-- Other data of the pupil to remove: the eID cards and history are moved,
-- the characteristics and memos taken over.
-- provider: DSPRemapLLLeerlingData
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: AANTAL integer readonly, OMSCHRIJVING varchar(80) readonly, NODEINDEX integer readonly
SELECT COUNT(*) AS AANTAL, 'eID kaarten' AS OMSCHRIJVING, 8 AS NODEINDEX FROM LEERLINGEID WHERE LLE_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'kenmerken', 4 FROM LEERLINGKENMERK WHERE LLK_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'memo''s', 4 FROM LEERLINGMEMO WHERE LM_LEERLING_FK = :LL_ID
UNION ALL
SELECT COUNT(*), 'historiekregels', 7 FROM LEERLINGHISTORIEK WHERE LHI_LEERLING_FK = :LL_ID

-- The addresses the pupil's record refers to (father, mother, guardian,
-- bearer of the costs).
-- provider: DSPRemapLLSelectUsedAdres
-- params: LL_ID integer default -1
-- rights: TRemapLeerlingForm
-- fields: ADRES1 integer readonly, ADRES2 integer readonly, ADRES3 integer readonly, ADRES4 integer readonly
SELECT LL_VADERADRES_FK AS ADRES1, LL_MOEDERADRES_FK AS ADRES2, LL_VOOGDADRES_FK AS ADRES3,
       LL_LASTENDRAGERADRES_FK AS ADRES4
FROM LEERLING
WHERE LL_ID = :LL_ID
