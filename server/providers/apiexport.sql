-- Providers of the export of stored queries (the stored queries themselves
-- and their rows are computed providers: jobs/Apiexportjobs.h).

-- The export profiles of an institution: its memos of type "PEXPORT" (code
-- table "ISMM"); IE_MEMO holds the profile as ini text.
-- provider: DSPInstellinExportProfiel
-- params: IS_ID integer default -1
-- table: INSTELLINGMEMO   key: IE_ID   generator: GEN_INSTELLINGMEMO   rights: TAPIExportForm
-- scope: IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'PEXPORT')
SELECT IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_SCHOOLJAAR_FK, IE_TYPE_FKP,
       IE_VERANDERDDOOR, IE_VERANDERDOP
FROM INSTELLINGMEMO
WHERE IE_INSTELLING_FK = :IS_ID
  AND IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'PEXPORT')
ORDER BY IE_OMSCHRIJVING, IE_ID

-- The pupil counts of job 107 (jobs/Leerlingaantaljobs.h).
-- provider: DSPGetLlnAantallen
-- params: J_JOBID integer default -1 alias JobID
-- rights: TGetLeerlingAantalForm
SELECT J_ID, J_DATE1, J_TEXT1, J_INTEGER1, J_SHORTTEXT1, J_SHORTTEXT2, J_INTEGER2, J_LONGTEXT1, J_LONGTEXT2,
       J_LONGTEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 107
ORDER BY J_TEXT1, J_SHORTTEXT1, J_SHORTTEXT2, J_ID
