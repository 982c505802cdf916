-- The points entry of an arts school per subject and per teacher (the rows
-- job 230 prepares, with the classes and subjects the screens choose from),
-- the certificate types of an institution and the certificates awarded to
-- a pupil, with the look-ups of the award.

-- The course lines job 230 prepared: per line the points of the chosen
-- side (J_CURRENCY1), its maximum (J_CURRENCY2) and the pass mark
-- (J_BOOLEAN2), with the administrative group and location of the line.
-- The rows are the user's own job rows.
-- provider: DSPDKOIngavePunten
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: AG_DKOGRAAD_FKP integer readonly, AG_LEERJAAR_FKP integer readonly, AG_DKOOPTIE_FKP integer readonly, AG_DKOSECTIE_FKP integer readonly, AG_DKODOMEIN_FKP integer readonly, AG_DKOSTUDIERICHTING_FKP integer readonly, DKB_VESTIGINGSPLAATS_FK integer readonly, DKB_FLAGS integer readonly, AG_DKOGRAAD varchar(80) readonly, AG_LEERJAAR varchar(20) readonly, AG_DKOOPTIE varchar(255) readonly, AG_SECTIE varchar(255) readonly, AG_DKODOMEIN varchar(255) readonly, AG_DKOSTUDIERICHTING varchar(255) readonly, DKB_VESTIGINGSPLAATS varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3,
       AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP, AG_DKOSECTIE_FKP, AG_DKODOMEIN_FKP,
       AG_DKOSTUDIERICHTING_FKP, DKB_VESTIGINGSPLAATS_FK, DKB_FLAGS,
       PGRAAD.P_EXTRA AS AG_DKOGRAAD, PLEERJAAR.P_CODE AS AG_LEERJAAR, POPTIE.P_OMSCHRIJVING AS AG_DKOOPTIE,
       PSECTIE.P_OMSCHRIJVING AS AG_SECTIE, PDOMEIN.P_OMSCHRIJVING AS AG_DKODOMEIN,
       PRICHTING.P_OMSCHRIJVING AS AG_DKOSTUDIERICHTING, VP_NAAM AS DKB_VESTIGINGSPLAATS
FROM JOBDATA
LEFT JOIN DKOLOOPBAAN ON DKB_ID = J_INTEGER1
LEFT JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB PGRAAD ON PGRAAD.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB PLEERJAAR ON PLEERJAAR.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB POPTIE ON POPTIE.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB PSECTIE ON PSECTIE.P_ID = AG_DKOSECTIE_FKP
LEFT JOIN PARMTAB PDOMEIN ON PDOMEIN.P_ID = AG_DKODOMEIN_FKP
LEFT JOIN PARMTAB PRICHTING ON PRICHTING.P_ID = AG_DKOSTUDIERICHTING_FKP
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK
LEFT JOIN LEERLING ON LL_ID = J_INTEGER6
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 230
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The classes of the institution in the school year that starts on
-- WERKDATUM that teach the organised subject.
-- provider: DSPDKOKlassenVak
-- params: IV_ID integer default -1, WERKDATUM date, IS_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGTOT >= :WERKDATUM
  AND EXISTS (SELECT 1 FROM KLASINGVAK WHERE KIV_KLAS_FK = KL_ID AND KIV_INGVAK_FK = :IV_ID)
ORDER BY KL_CODE, KL_ID

-- The classes of the institution in the school year that starts on
-- WERKDATUM that the teacher holds or teaches a course line of.
-- provider: DSPDKOKlassenLeerkracht
-- params: PS_ID integer default -1, WERKDATUM date, IS_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGTOT >= :WERKDATUM
  AND (KL_TITULARIS_FK = :PS_ID
       OR EXISTS (SELECT 1 FROM DKOLOOPBAAN WHERE DKB_KLAS_FK = KL_ID AND DKB_LEERKRACHT_FK = :PS_ID))
ORDER BY KL_CODE, KL_ID

-- The organised subjects of the institution the teacher gives a course
-- line of on the date.
-- provider: DSPDKOVakkenLeerkracht
-- params: IS_ID integer default -1, WERKDATUM date, PS_ID integer default -1
-- rights: *
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :IS_ID
  AND EXISTS (SELECT 1 FROM DKOLOOPBAAN
               WHERE DKB_INGERICHTVAK_FK = IV_ID AND DKB_LEERKRACHT_FK = :PS_ID
                 AND DKB_VAN <= :WERKDATUM AND DKB_TOT >= :WERKDATUM)
ORDER BY IV_CODE, IV_ID

-- The certificate types of an arts-school institution; a new row belongs to
-- the institution of the list.
-- provider: DSPDKOAttesten
-- params: IS_ID integer default -1
-- table: ATTEST   key: AT_ID   generator: GEN_ATTEST   rights: TDKOStudiebewijzenForm
-- scope: AT_INSTELLING_FK = :IS_ID
SELECT AT_ID, AT_CODE, AT_NAAMOFFICIEEL, AT_NAAMAFDRUK, AT_FORMULIER, AT_GELDIGVAN, AT_GELDIGTOT, AT_OPTIES,
       AT_INSTELLING_FK, AT_VERANDERDDOOR, AT_VERANDERDOP
FROM ATTEST
WHERE AT_INSTELLING_FK = :IS_ID
ORDER BY AT_CODE, AT_ID

-- The certificate types a pupil's certificate may have.
-- provider: DSPDKOSelectAttest
-- params: IS_ID integer default -1
-- rights: *
SELECT AT_ID, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER, AT_OPTIES
FROM ATTEST
WHERE AT_INSTELLING_FK = :IS_ID
ORDER BY AT_CODE, AT_ID

-- The certificates awarded to a pupil in the school, with the names of
-- their type, administrative group and final score.
-- provider: DSPDKOLeerlingStudiebewijzen
-- params: SC_ID integer default -1, LL_ID integer default -1
-- table: DKOSTUDIEBEWIJS   key: DKS_ID   generator: GEN_DKOSTUDIEBEWIJS   rights: TDKOLeerlingStudiebewijzenForm
-- scope: DKS_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID AND IU_LEERLING_FK = :LL_ID)
-- fields: DKS_ATTESTCODE varchar(20) readonly, DKS_ATTEST varchar(200) readonly, DKO_ADMGROEP varchar(255) readonly, DKS_EINDSCORE varchar(20) readonly, DKS_PERCENTAGE currency
SELECT DKS_ID, DKS_ATTEST_FK, DKS_BEHAALDOP, DKS_INUIT_FK, DKS_ADMGROEP_FK, DKS_PERCENTAGE, DKS_EINDSCORE_FKP,
       DKS_GRAADVAN, DKS_GRAADTOT, DKS_VAKKEN, DKS_FLAGS, DKS_VERANDERDDOOR, DKS_VERANDERDOP,
       AT_CODE AS DKS_ATTESTCODE, AT_NAAMOFFICIEEL AS DKS_ATTEST, AG_OMSCHRIJVING AS DKO_ADMGROEP,
       IP_CODE AS DKS_EINDSCORE
FROM DKOSTUDIEBEWIJS
JOIN INUIT ON IU_ID = DKS_INUIT_FK
LEFT JOIN ATTEST ON AT_ID = DKS_ATTEST_FK
LEFT JOIN ADMGROEP ON AG_ID = DKS_ADMGROEP_FK
LEFT JOIN INSTELLINGPARMTAB ON IP_ID = DKS_EINDSCORE_FKP
WHERE IU_SCHOOL_FK = :SC_ID AND IU_LEERLING_FK = :LL_ID
ORDER BY DKS_BEHAALDOP, DKS_ID

-- The final scores of the institution (type "DKOES").
-- provider: DSPDKOSelectingEindscore
-- params: IS_ID integer default -1, IP_TYPE varchar(20)
-- rights: *
SELECT IP_ID, IP_CODE, IP_OMSCHRIJVING
FROM INSTELLINGPARMTAB
WHERE IP_INSTELLING_FK = :IS_ID AND IP_TYPE = :IP_TYPE
ORDER BY IP_CODE, IP_ID

-- The administrative groups a pupil followed in the school.
-- provider: DSPDKOSelectLLGevolgdeAG
-- params: LL_ID integer default -1, SC_ID integer default -1
-- rights: *
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_DKOOPTIE_FKP
FROM ADMGROEP
WHERE AG_ID IN (SELECT DKV_ADMGROEP_FK FROM DKOVERIFICATIE
                JOIN INUIT ON IU_ID = DKV_INUIT_FK
                WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID)
ORDER BY AG_CODE, AG_ID

-- A pupil's enrolments in the school, the latest first.
-- provider: DSPDKOSelectInuitInSchool
-- params: SC_ID integer default -1, LL_ID integer default -1
-- rights: *
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING
FROM INUIT
WHERE IU_SCHOOL_FK = :SC_ID AND IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID DESC
