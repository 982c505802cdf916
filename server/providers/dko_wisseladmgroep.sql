-- The change of an arts-school pupil's administrative group: the pupil and
-- his group, the present course lines, the groups of his domain he may
-- change to, and the new lines job 421 prepares.

-- The pupil of an option enrolment, with its group, section and October
-- verification.
-- provider: DSPDKOWisselAdmgroepLeerling
-- params: DKV_ID integer default -1
-- rights: TDKOWisselAdmgroepForm
-- fields: SECTIECODE varchar(10) readonly, SECTIE varchar(100) readonly
SELECT DKV_ID, IU_ID, IU_STAMBOEKNUMMER, LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, AG_ID, AG_OMSCHRIJVING,
       SE.P_CODE AS SECTIECODE, SE.P_OMSCHRIJVING AS SECTIE, DKV_VERIFICATIEOP1, AG_DKODOMEIN_FKP
FROM DKOVERIFICATIE
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
WHERE DKV_ID = :DKV_ID

-- The course lines of an option enrolment, latest first.
-- provider: DSPDKOWisselAdmgroepOudeLB
-- params: DKV_ID integer default -1
-- rights: TDKOWisselAdmgroepForm
SELECT DKB_ID, DKB_VAN, DKB_TOT, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, KL_ID, KL_CODE, KL_OMSCHRIJVING, PS_ID, PS_CODE,
       PS_NAAM, PS_VOORNAAM, VP_ID, VP_CODE, VP_NAAM
FROM DKOLOOPBAAN
LEFT JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK
LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK
LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK
WHERE DKB_DKOVERIFICATIE_FK = :DKV_ID
ORDER BY DKB_VAN DESC, IV_CODE, DKB_ID

-- The administrative groups of a domain an institution organises on the
-- work date.
-- provider: DSPDKOWisselAdmgroepIngAdmgroep
-- params: IS_ID integer default -1, Domein_id integer default -1, werkdatum date
-- rights: TDKOWisselAdmgroepForm
-- fields: GRAADCODE varchar(10) readonly, GRAADOMSCHRIJVING varchar(100) readonly, LEERJAARCODE varchar(10) readonly, LEERJAAROMSCHRIJVING varchar(100) readonly, SECTIECODE varchar(10) readonly, SECTIEOMSCHRIJVING varchar(100) readonly
SELECT IAG_ID, AG_ID, AG_CODE, AG_OMSCHRIJVING, GR.P_CODE AS GRAADCODE, GR.P_OMSCHRIJVING AS GRAADOMSCHRIJVING,
       LJ.P_CODE AS LEERJAARCODE, LJ.P_OMSCHRIJVING AS LEERJAAROMSCHRIJVING, SE.P_CODE AS SECTIECODE,
       SE.P_OMSCHRIJVING AS SECTIEOMSCHRIJVING
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
  AND AG_DKODOMEIN_FKP = :Domein_id
  AND (AG_GELDIGVAN IS NULL OR :werkdatum IS NULL OR AG_GELDIGVAN <= :werkdatum)
  AND (AG_GELDIGTOT IS NULL OR :werkdatum IS NULL OR AG_GELDIGTOT >= :werkdatum)
ORDER BY AG_CODE, AG_ID

-- The present course lines of an option enrolment with the official
-- subject group of their subject and its number of subjects.
-- provider: DSPDKOWisselAdmgroepVorigeLoopbanen
-- params: DKV_ID integer default -1
-- rights: TDKOWisselAdmgroepForm
-- fields: AANTAL integer readonly
SELECT DKB_ID, DVG_ID, DVG_OMSCHRIJVING,
       (SELECT COUNT(*) FROM DKOVAKKENGROEPDETAIL D2 WHERE D2.DVD_DKOVAKKENGROEP_FK = DVG_ID) AS AANTAL,
       IV_ID, IV_CODE, IV_NAAMGEBRUIKER, VP_ID, VP_CODE, VP_NAAM, KL_ID, KL_CODE, KL_OMSCHRIJVING, PS_ID, PS_CODE,
       PS_NAAM, PS_VOORNAAM
FROM DKOLOOPBAAN
LEFT JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK
LEFT JOIN DKOVAKKENGROEP ON DVG_ID = (SELECT MIN(DVD_DKOVAKKENGROEP_FK) FROM DKOVAKKENGROEPDETAIL
                                       WHERE DVD_OFFICIEELVAK_FK = DKB_OFFICIEELVAK_FK)
LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK
LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK
WHERE DKB_DKOVERIFICATIE_FK = :DKV_ID
ORDER BY DKB_VAN DESC, IV_CODE, DKB_ID

-- The new course lines job 421 prepared; "Vak", "Vestiging", "Klas",
-- "Leerkracht", "Vrijgesteld" and "Opnemen" are edited; job rows are reached
-- only by the user who runs the job. J_INTEGER7 holds
-- the minimum number of subjects of the line's group.
-- provider: DSPDKOWisselAdmgroepNieuweLoopbanen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: DVG_CODE varchar(10) readonly, DVG_OMSCHRIJVING varchar(120) readonly, AANTAL integer readonly, MINVAKKEN integer readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(100) readonly, VP_CODE varchar(10) readonly, VP_NAAM varchar(100) readonly, KL_CODE varchar(20) readonly, PS_NAAM varchar(100) readonly, PS_VOORNAAM varchar(100) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_BOOLEAN1, J_BOOLEAN2, DVG_CODE, DVG_OMSCHRIJVING,
       (SELECT COUNT(*) FROM DKOVAKKENGROEPDETAIL D2 WHERE D2.DVD_DKOVAKKENGROEP_FK = J_INTEGER2) AS AANTAL,
       COALESCE(J_INTEGER7, 0) AS MINVAKKEN, IV_CODE, IV_NAAMGEBRUIKER, VP_CODE, VP_NAAM, KL_CODE, PS_NAAM, PS_VOORNAAM
FROM JOBDATA
LEFT JOIN DKOVAKKENGROEP ON DVG_ID = J_INTEGER2
LEFT JOIN INGERICHTVAK ON IV_ID = J_INTEGER3
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = J_INTEGER4
LEFT JOIN KLAS ON KL_ID = J_INTEGER5
LEFT JOIN PERSONEEL ON PS_ID = J_INTEGER6
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 421
ORDER BY J_ID

-- The organised subjects of an institution with the official subject
-- group of their official subject.
-- provider: DSPDKOWisselAdmgroepSelectVak
-- params: IS_ID integer default -1
-- rights: TDKOWisselAdmgroepForm
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_OFFICIEELVAK_FK,
       (SELECT MIN(DVD_DKOVAKKENGROEP_FK) FROM DKOVAKKENGROEPDETAIL WHERE DVD_OFFICIEELVAK_FK = IV_OFFICIEELVAK_FK) AS DVG_ID
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID
