-- The attendance lists of the arts schools: their models (institution
-- memos of type "DKOAL", IE_MEMO the model's name=value lines) and the
-- teachers, classes and list rows of job 267.

-- provider: DSPDKOModellenAanwezigheidslijsten
-- params: IS_ID integer default -1
-- table: INSTELLINGMEMO   key: IE_ID   generator: GEN_INSTELLINGMEMO   rights: TDKOModellenAanwezigheidslijstenForm|TDKOAanwezigheidslijstenForm
-- scope: IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND UPPER(P_CODE) = 'DKOAL')
-- fields: IE_TYPECODE varchar(10) readonly
SELECT IE_ID, IE_OMSCHRIJVING, IE_FLAGS, IE_MEMO, IE_TYPE_FKP, IE_INSTELLING_FK, IE_SCHOOLJAAR_FK,
       IE_VERANDERDDOOR, IE_VERANDERDOP,
       CASE WHEN (IE_FLAGS & 3) = 0 THEN 'leraar' WHEN (IE_FLAGS & 3) = 1 THEN 'klas' ELSE '' END AS IE_TYPECODE
FROM INSTELLINGMEMO
WHERE IE_INSTELLING_FK = :IS_ID
  AND IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND UPPER(P_CODE) = 'DKOAL')
ORDER BY IE_OMSCHRIJVING, IE_ID

-- The teachers job 267 prepared (J_INTEGER1 the teacher); only the tick
-- is written.
-- provider: DSPDKOAanwLijstPersoneel
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   rights: TDKOAanwezigheidslijstenForm
-- scope: J_JOBTYPE = 267
-- fields: PS_CODE varchar(20) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly
SELECT J_ID, J_BOOLEAN1, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 267 AND J_TYPERECORD = 1
ORDER BY PS_NAAM, PS_VOORNAAM, J_ID

-- The classes job 267 prepared (J_INTEGER1 the class), with the class's
-- titular, location and first subject; only the tick is written.
-- provider: DSPDKOAanwLijstKlassen
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   rights: TDKOAanwezigheidslijstenForm
-- scope: J_JOBTYPE = 267
-- fields: KL_CODE varchar(20) readonly, KL_OMSCHRIJVING varchar(50) readonly, PS_NAAM varchar(50) readonly
-- fields: PS_VOORNAAM varchar(50) readonly, VP_CODE varchar(20) readonly, IV_NAAMGEBRUIKER varchar(50) readonly
SELECT J_ID, J_BOOLEAN1, KL_CODE, KL_OMSCHRIJVING, PS_NAAM, PS_VOORNAAM, VP_CODE,
       (SELECT MIN(IV_NAAMGEBRUIKER) FROM KLASINGVAK JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK
        WHERE KIV_KLAS_FK = KL_ID) AS IV_NAAMGEBRUIKER
FROM JOBDATA
JOIN KLAS ON KL_ID = J_INTEGER1
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 267 AND J_TYPERECORD = 1
ORDER BY KL_CODE, J_ID

-- The list rows job 267 wrote for the ticked teachers or classes, in the
-- order of the model.
-- provider: DSPDKOAanwLijstRijen
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOModellenAanwezigheidslijstenForm|TDKOAanwezigheidslijstenForm
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_BOOLEAN2, J_TEXT1, J_TEXT2, J_TEXT3,
       J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_TEXT8, J_TEXT9, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4,
       J_LONGTEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 267 AND J_TYPERECORD = 2
ORDER BY J_INTEGER3, J_ID
