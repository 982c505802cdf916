-- The admission-condition queries (jobs 380 and 466): the candidate pupils
-- the job prepared; the user only ticks them (J_BOOLEAN1).

-- provider: DSPRaadpleegToelatingsVoorwaarden
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_SHORTTEXT2, J_SHORTTEXT1, J_DATE1, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 380
ORDER BY J_SHORTTEXT2, J_TEXT1, J_TEXT2

-- provider: DSPRPToelatingsVWSO
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: P_OMSCHRIJVING varchar(50) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_SHORTTEXT2, J_SHORTTEXT1, J_DATE1, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_TEXT4 AS P_OMSCHRIJVING, J_DATE3, J_DATE2, J_TEXT3, J_EXTRALONGTEXT1, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 466
ORDER BY J_SHORTTEXT2, J_TEXT1, J_TEXT2

-- The classes of an institution in a school year, with their site.
-- provider: DSPSelectKlasPerISenSJID
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK AS VP_ID
FROM KLAS
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE

-- The pupils without national register number job 340 prepared; the user
-- only ticks them (J_BOOLEAN1).
-- provider: DSPGetLeerlingenRRDiscimus
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, IU_ID integer readonly, LL_NAAM varchar(50) readonly
-- fields: LL_VOORNAAM varchar(50) readonly, LL_GEBOORTEDATUM date readonly
SELECT J.J_ID, J.J_JOBID, J.J_JOBTYPE, J.J_BOOLEAN1, J.J_INTEGER1 AS LL_ID, J.J_TEXT1 AS LL_NAAM, LL.LL_NAAMSORT,
       J.J_TEXT2 AS LL_VOORNAAM, LL.LL_VOORNAAMSORT, J.J_DATE1 AS LL_GEBOORTEDATUM, J.J_INTEGER2 AS IU_ID
FROM JOBDATA J
JOIN LEERLING LL ON LL.LL_ID = J.J_INTEGER1
WHERE J.J_JOBID = :J_JOBID AND J.J_JOBTYPE = 340
ORDER BY LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT
