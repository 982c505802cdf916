-- Interventions and guidance records made for many pupils at once: the
-- signed-in user's roles, institutions, classes and groups, the pupil rows
-- of job 294 and the interventions that already exist in a class. The user
-- id parameters the screens send are kept for them, but every list is the
-- signed-in user's own.

-- The role masks the user holds for his pupils and groups; each of the
-- sixteen roles as a flag.
-- provider: DSPSelectUserRol
-- params: UserID integer default -1
-- rights: *
-- fields: FA_EXTRADATA integer readonly, FA_ROL1 boolean readonly, FA_ROL2 boolean readonly, FA_ROL3 boolean readonly, FA_ROL4 boolean readonly, FA_ROL5 boolean readonly, FA_ROL6 boolean readonly, FA_ROL7 boolean readonly, FA_ROL8 boolean readonly, FA_ROL9 boolean readonly, FA_ROL10 boolean readonly, FA_ROL11 boolean readonly, FA_ROL12 boolean readonly, FA_ROL13 boolean readonly, FA_ROL14 boolean readonly, FA_ROL15 boolean readonly, FA_ROL16 boolean readonly
SELECT FA_EXTRADATA,
       CASE WHEN (FA_EXTRADATA & 2) <> 0 THEN 1 ELSE 0 END AS FA_ROL1, CASE WHEN (FA_EXTRADATA & 4) <> 0 THEN 1 ELSE 0 END AS FA_ROL2, CASE WHEN (FA_EXTRADATA & 8) <> 0 THEN 1 ELSE 0 END AS FA_ROL3, CASE WHEN (FA_EXTRADATA & 16) <> 0 THEN 1 ELSE 0 END AS FA_ROL4, CASE WHEN (FA_EXTRADATA & 32) <> 0 THEN 1 ELSE 0 END AS FA_ROL5, CASE WHEN (FA_EXTRADATA & 64) <> 0 THEN 1 ELSE 0 END AS FA_ROL6, CASE WHEN (FA_EXTRADATA & 128) <> 0 THEN 1 ELSE 0 END AS FA_ROL7, CASE WHEN (FA_EXTRADATA & 256) <> 0 THEN 1 ELSE 0 END AS FA_ROL8, CASE WHEN (FA_EXTRADATA & 512) <> 0 THEN 1 ELSE 0 END AS FA_ROL9, CASE WHEN (FA_EXTRADATA & 1024) <> 0 THEN 1 ELSE 0 END AS FA_ROL10, CASE WHEN (FA_EXTRADATA & 2048) <> 0 THEN 1 ELSE 0 END AS FA_ROL11, CASE WHEN (FA_EXTRADATA & 4096) <> 0 THEN 1 ELSE 0 END AS FA_ROL12, CASE WHEN (FA_EXTRADATA & 8192) <> 0 THEN 1 ELSE 0 END AS FA_ROL13, CASE WHEN (FA_EXTRADATA & 16384) <> 0 THEN 1 ELSE 0 END AS FA_ROL14, CASE WHEN (FA_EXTRADATA & 32768) <> 0 THEN 1 ELSE 0 END AS FA_ROL15, CASE WHEN (FA_EXTRADATA & 65536) <> 0 THEN 1 ELSE 0 END AS FA_ROL16
FROM (SELECT DISTINCT FA_EXTRADATA FROM MIJNLEERLING WHERE FA_GB_FK = :QUMO_USERID
      UNION SELECT DISTINCT FA_EXTRADATA FROM MIJNGROEP WHERE FA_GB_FK = :QUMO_USERID) R
ORDER BY FA_EXTRADATA

-- The institutions of the user's own pupils.
-- provider: DSPLLOSelectISUSer
-- params: UserID integer default -1
-- rights: *
-- fields: FA_USER_FK integer readonly
SELECT DISTINCT :QUMO_USERID AS FA_USER_FK, IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, SC_ID
FROM MIJNLEERLING M
JOIN LOOPBAAN ON LB_ID = M.FA_SOURCE3_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE M.FA_GB_FK = :QUMO_USERID
ORDER BY IS_CODE

-- The classes of the user's own pupils (their career line on the day his
-- list was filled).
-- provider: DSPLLOSelectKlasUser
-- params: UserID integer default -1, Werkdatum date
-- rights: *
SELECT DISTINCT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_INSTELLING_FK
FROM MIJNLEERLING M
JOIN LOOPBAAN ON LB_ID = M.FA_SOURCE3_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE M.FA_GB_FK = :QUMO_USERID
ORDER BY KL_CODE

-- The pupil rows job 294 prepared; the screen changes the tick and the
-- texts per pupil.
-- provider: DSPLLOSelectEigenLL
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, LL_GEBOORTEDATUM date readonly, LL_GESLACHT varchar(1) readonly, LL_FOTO varchar(255) readonly, LL_NAAMSORT varchar(50) readonly, LL_VOORNAAMSORT varchar(50) readonly, LB_VAN date readonly, LB_TOT date readonly, LB_KLASNUMMER integer readonly, KG_CODE varchar(10) readonly, KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER6, J_INTEGER7,
       J_INTEGER8, J_INTEGER9, J_DATE1, J_LONGTEXT1, J_LONGTEXT2, J_EXTRALONGTEXT1,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_FOTO, LL_NAAMSORT, LL_VOORNAAMSORT,
       LB_VAN, LB_TOT, LB_KLASNUMMER, KG_CODE, KL_CODE, KL_OMSCHRIJVING
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN LOOPBAAN ON LB_ID = J_INTEGER3
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 294 AND J_TYPERECORD = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT

-- How many interventions of the type and motive on the date the pupils of
-- the class already have.
-- provider: DSPLLOSelectAantalInterventies
-- params: DatumInterventie date, TypeInterventie integer default -1, Motief integer default -1, KlasID integer default -1
-- rights: *
-- fields: AANTALINTERVENTIES integer readonly
SELECT COUNT(*) AS AANTALINTERVENTIES
FROM LEERLINGINTERVENTIE
WHERE LI_DATUM = :DatumInterventie AND LI_TYPE_FK = :TypeInterventie AND LI_MOTIEF_FKP = :Motief
  AND LI_LEERLING_FK IN (SELECT IU_LEERLING_FK FROM LOOPBAAN
                         JOIN INUIT ON IU_ID = LB_INUIT_FK
                         JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                         WHERE KG_KLAS_FK = :KlasID)

-- The user's own groups with their institution and what they stand for;
-- FA_SELECTED is the screen's tick.
-- provider: DSPMijnGroepen
-- params: U_ID integer default -1, U2_ID integer default -1, U3_ID integer default -1, U4_ID integer default -1, U5_ID integer default -1
-- rights: *
-- fields: FA_SELECTED boolean, IS_Code varchar(10) readonly, IS_NaamGebruiker varchar(80) readonly, KL_CODE varchar(10) readonly, CODE varchar(10) readonly, OMSCHRIJVING varchar(80) readonly
SELECT FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA, 0 AS FA_SELECTED,
       IS_CODE AS IS_Code, IS_NAAMGEBRUIKER AS IS_NaamGebruiker,
       CASE FA_SOURCE3_FK WHEN 0 THEN K0.KL_CODE WHEN 1 THEN K1.KL_CODE WHEN 2 THEN K2.KL_CODE ELSE '' END AS KL_CODE,
       CASE FA_SOURCE3_FK WHEN 1 THEN G1.KG_CODE WHEN 2 THEN LE_CODE WHEN 3 THEN LLG_CODE ELSE '' END AS CODE,
       CASE FA_SOURCE3_FK WHEN 0 THEN K0.KL_OMSCHRIJVING WHEN 1 THEN G1.KG_OMSCHRIJVING WHEN 2 THEN LE_OMSCHRIJVING
                          WHEN 3 THEN LLG_OMSCHRIJVING WHEN 4 THEN LL_VOORNAAM || ' ' || LL_NAAM ELSE '' END AS OMSCHRIJVING
FROM MIJNGROEP
LEFT JOIN INSTELLING ON IS_ID = FA_SOURCE2_FK
LEFT JOIN KLAS K0 ON FA_SOURCE3_FK = 0 AND K0.KL_ID = FA_SOURCE_FK
LEFT JOIN KLASGROEP G1 ON FA_SOURCE3_FK = 1 AND G1.KG_ID = FA_SOURCE_FK
LEFT JOIN KLAS K1 ON K1.KL_ID = G1.KG_KLAS_FK
LEFT JOIN LESEENHEID ON FA_SOURCE3_FK = 2 AND LE_ID = FA_SOURCE_FK
LEFT JOIN KLAS K2 ON K2.KL_ID = LE_KLAS_FK
LEFT JOIN LEERLINGGROEP ON FA_SOURCE3_FK = 3 AND LLG_ID = FA_SOURCE_FK
LEFT JOIN INUIT ON FA_SOURCE3_FK = 4 AND IU_ID = FA_SOURCE_FK
LEFT JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE FA_GB_FK = :QUMO_USERID
ORDER BY IS_CODE, FA_SOURCE3_FK, FA_ID
