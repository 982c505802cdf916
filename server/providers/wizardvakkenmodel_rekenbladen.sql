-- The subject-model wizard (job 94) and the older-format report sheets
-- generated for many points models at once: the preview of the subject
-- parts the wizard would make, the subject model the generator reads (the
-- period model comes from "DSPGenPeriodeModel") and the old-model points
-- models whose sheet is written.

-- The subject parts job 94 prepared, per block.
-- provider: DSPJobdataVakonderdelen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TWizardVakkenmodelForm
SELECT J_ID, J_TYPERECORD, J_SHORTTEXT1, J_LONGTEXT1, J_SHORTTEXT2, J_LONGTEXT2, J_SHORTTEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 94
ORDER BY J_TYPERECORD, J_ID

-- A subject model as the sheet generator walks it: one row per subject
-- part with its subject and block, in their order.
-- provider: DSPGenVakkenModel
-- params: MV_ID integer default -1
-- rights: *
-- fields: MV_OPTIES integer
SELECT MV_SOORTWEGING, CAST(0 AS INTEGER) AS MV_OPTIES,
       MB_ID, MB_OMSCHRIJVING, MB_VOLGORDE, MB_WEGING, MB_AFDRUKOP, MB_TOTAAL, MB_OPTIES,
       MA_ID, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, MA_WEGING, MA_AFDRUKOP, MA_TOTAAL, MA_OPTIES,
       MN_ID, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, MN_WEGING, MN_AFDRUKOP, MN_TOTAAL, MN_OPTIES
FROM VAKONDERDEEL
JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK
JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK
WHERE MV_ID = :MV_ID
ORDER BY MB_VOLGORDE, MB_ID, MA_VOLGORDE, MA_ID, MN_VOLGORDE, MN_ID

-- The old-model points models (MU_OPTIES bit value 2) of an institution
-- valid on a date: only they hold an older-format sheet. None is ticked.
-- provider: DSPPuntenModellenInGroep
-- params: IS_ID integer default -1, WERKDATUM date
-- rights: TSpreadSheetInGroepForm
-- fields: MU_SELECTED char(1)
SELECT MU_ID, MU_CODE, MU_OMSCHRIJVING, '-' AS MU_SELECTED
FROM PUNTENMODEL
WHERE MU_INSTELLING_FK = :IS_ID AND (MU_OPTIES & 2) <> 0
  AND (MU_VAN IS NULL OR MU_VAN <= :WERKDATUM) AND (MU_TOT IS NULL OR MU_TOT >= :WERKDATUM)
ORDER BY MU_CODE, MU_ID

-- The sheet of one old-model points model; only old-model records are
-- written here.
-- provider: DSPPuntenModelSpreadSheet
-- params: MU_ID integer default -1
-- table: PUNTENMODEL   key: MU_ID   rights: TSpreadSheetInGroepForm
-- scope: (MU_OPTIES & 2) <> 0
-- fields: MU_VAKKENMODEL_FK integer readonly, MU_PERIODEMODEL_FK integer readonly
SELECT MU_ID, MU_VAKKENMODEL_FK, MU_PERIODEMODEL_FK, MU_SPREADSHEET, MU_VERANDERDDOOR, MU_VERANDERDOP
FROM PUNTENMODEL
WHERE MU_ID = :MU_ID AND (MU_OPTIES & 2) <> 0
