-- The assignment of evaluation sheets to arts-school courses and the move of
-- their points into the courses: the job rows of jobs 290, 288 and 289.

-- The courses of a pupil selection (job 290), ticked to get a sheet
-- (J_BOOLEAN1) or to lose theirs (J_BOOLEAN3); J_BOOLEAN2 "+" when the
-- course has a sheet, DEM_OMSCHRIJVING its model.
-- provider: DSPDKOToekennenFichesSelectie
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   owner: *   rights: TDKOToekennenEvaluatieFichesForm   writes: edit
-- fields: J_BOOLEAN2 varchar(1) readonly, J_INTEGER1 integer readonly, J_INTEGER3 integer readonly, J_INTEGER4 integer readonly, J_INTEGER5 integer readonly, J_INTEGER6 integer readonly, J_INTEGER7 integer readonly, DEM_OMSCHRIJVING varchar(80) readonly, IV_ID integer readonly, IV_NAAMGEBRUIKER varchar(80) readonly, PS_ID integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(30) readonly, PS_NAAMSORT varchar(80) readonly, PS_VOORNAAMSORT varchar(80) readonly, LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, LL_GEBOORTEDATUM date readonly, IU_STAMBOEKNUMMER varchar(7) readonly, KL_CODE varchar(10) readonly, AG_ID integer readonly, AG_OMSCHRIJVING varchar(80) readonly, LEERJAAR_CODE varchar(10) readonly, GRAAD_CODE varchar(10) readonly
SELECT J_ID, J_JOBID, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3, J_INTEGER1, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, DEM_OMSCHRIJVING, IV_ID, IV_NAAMGEBRUIKER, PS_ID, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT,
       PS_VOORNAAMSORT, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER,
       KL_CODE, AG_ID, AG_OMSCHRIJVING, LJ.P_CODE AS LEERJAAR_CODE, GR.P_CODE AS GRAAD_CODE
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN DKOVERIFICATIE ON DKV_ID = J_INTEGER3
JOIN DKOLOOPBAAN ON DKB_ID = J_INTEGER4
JOIN INGERICHTVAK ON IV_ID = J_INTEGER5
LEFT JOIN PERSONEEL ON PS_ID = J_INTEGER6
LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN DKOEVALUATIEFICHE ON DEF_ID = J_INTEGER7
LEFT JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 290
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IV_NAAMGEBRUIKER, J_ID

-- The courses of an institution whose organised subject has a model (job
-- 288), ticked (J_BOOLEAN1) to get a sheet after it; J_BOOLEAN2 "+" when
-- the course has one.
-- provider: DSPDKOEvaluatieFicheToekennenPerIV
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   owner: *   rights: TDKOEvaluatieFicheToekennenPerIVForm   writes: edit
-- fields: J_BOOLEAN2 varchar(1) readonly, IV_ID integer readonly, IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, DEM_ID integer readonly, DEM_CODE varchar(5) readonly, DEM_OMSCHRIJVING varchar(80) readonly, PS_ID integer readonly, PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(30) readonly, PS_NAAMSORT varchar(80) readonly, PS_VOORNAAMSORT varchar(80) readonly, LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, IU_STAMBOEKNUMMER varchar(7) readonly
SELECT J_ID, J_JOBID, J_BOOLEAN1, J_BOOLEAN2, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, DEM_ID, DEM_CODE, DEM_OMSCHRIJVING,
       PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT,
       LL_VOORNAAMSORT, IU_STAMBOEKNUMMER
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN INGERICHTVAK ON IV_ID = J_INTEGER5
JOIN PERSONEEL ON PS_ID = J_INTEGER6
JOIN DKOEVALUATIEMODEL ON DEM_ID = J_INTEGER7
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 288
ORDER BY IV_NAAMGEBRUIKER, LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The numeric results that job 289 collected, one row each, with the
-- teacher points their course holds now (hundredths; empty when none).
-- provider: DSPDKOVerzamelenPuntenEvaluatie
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOVerzamelenPuntenEvaluatieForm
-- fields: DER_EVALUATIEPUNT float, DKB_PUNTLERAAR integer
SELECT J_ID, LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER, IU_ID, PS_ID, PS_NAAM,
       PS_NAAMSORT, PS_VOORNAAM, PS_VOORNAAMSORT, DER_ID, DER_EVALUATIEPUNT, P_ID AS PERIODE_ID, P_CODE AS PERIODE_CODE,
       P_OMSCHRIJVING AS PERIODE_OMSCHRIJVING, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_OFFICIEELVAK_FK, DEC_GEWICHT,
       DEC_FLAGS, DKB_PUNTLERAAR, AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN PERSONEEL ON PS_ID = J_INTEGER3
JOIN DKOEVALUATIERESULTAAT ON DER_ID = J_INTEGER4
JOIN DKOLOOPBAAN ON DKB_ID = J_INTEGER6
JOIN INGERICHTVAK ON IV_ID = J_INTEGER7
JOIN DKOEVALUATIECRITERIUM ON DEC_ID = J_INTEGER8
JOIN DKOVERIFICATIE ON DKV_ID = J_INTEGER9
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN PARMTAB ON P_ID = J_INTEGER10
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 289
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, LL_NAAMSORT, LL_VOORNAAMSORT, J_ID
