-- The follow-up of the VKA contingent (job 358), the service interruptions
-- not fully replaced (job 396) and the socio-economic counts of an
-- institution (job 363); see server/jobs/Beleidslijstjobs.h for what the
-- rows hold.

-- The school community's totals: used, contingent and balance.
-- provider: DSPSGOpvolgingVKA
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TOpvolgingVKAForm
SELECT J_ID, J_JOBID, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 358 AND J_TYPERECORD = 1
ORDER BY J_ID

-- One row per institution of the community with its points, used units
-- and balance.
-- provider: DSPISOpvolgingVKA
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TOpvolgingVKAForm
SELECT J_ID, J_JOBID, J_TYPERECORD, J_INTEGER1, J_INTEGER3, J_LONGTEXT1, J_LONGTEXT2, J_FLOAT3, J_FLOAT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 358 AND J_TYPERECORD = 2
ORDER BY J_LONGTEXT1, J_ID

-- The replacement assignments of every institution with their units.
-- provider: DSPOPOpvolgingVKA
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TOpvolgingVKAForm
SELECT J_ID, J_JOBID, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_FLOAT1, J_FLOAT2, J_FLOAT3,
       J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, J_DATE1, J_DATE2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 358 AND J_TYPERECORD = 3
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_DATE1, J_ID

-- The interruptions not fully replaced (type record 0).
-- provider: DSPNietVervangenDienstonderbrekingen
-- params: J_JOBID integer default -1 alias JOBID, TypeRecord integer default 0
-- rights: TNietVervangenDOsForm
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_LONGTEXT1, J_LONGTEXT2, J_MEMO, J_TEXT1,
       J_DATE1, J_DATE2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 396 AND J_TYPERECORD = :TypeRecord
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_DATE1, J_TEXT1

-- The partial replacements of one interruption (type record 3).
-- provider: DSPNietVervangenDO_Uren
-- params: J_JOBID integer default -1 alias JOBID, TYPERECORD integer default 3, DOID integer default -1
-- rights: TNietVervangenDOsForm
-- fields: FLOAT3 float readonly
SELECT J_LONGTEXT1 AS AMBT, J_LONGTEXT2 AS VAK, J_LONGTEXT3 AS OPLEIDINGSVORM, J_SHORTTEXT1 AS GRAAD,
       J_SHORTTEXT2 AS ONDERWIJSVORM, J_DATE1, J_DATE2, J_FLOAT1, J_FLOAT2, J_FLOAT3 AS FLOAT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 396 AND J_TYPERECORD = :TYPERECORD AND J_INTEGER1 = :DOID
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_SHORTTEXT1, J_SHORTTEXT2, J_DATE1, J_DATE2, J_ID

-- The summary rows of the socio-economic counts (type records 1, 2, 3, 13).
-- provider: DSPPSSelectBeleidsInfoBOSESparam
-- params: J_JOBID integer default -1 alias JOBID, JobType integer default 363
-- rights: *
-- fields: RecordHoofding varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1 AS AANTALOPLMOEDERLAAG,
       J_INTEGER2 AS AANTALNIETNEDERLANDS, J_INTEGER3 AS AANTALSCHOOLTOELAGE, J_INTEGER4 AS AANTALTOTAAL,
       J_LONGTEXT1 AS RecordHoofding
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :JobType AND J_TYPERECORD IN (1, 2, 3, 13)
ORDER BY J_TYPERECORD, J_ID

-- The pupils behind each count (type records 4..12).
-- provider: DSPPSSelectBeleidsInfoBOSESLL
-- params: J_JOBID integer default -1 alias JOBID, JobType integer default 363
-- rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1 AS LL_ID, J_LONGTEXT2 AS LL_VOORNAAM,
       J_LONGTEXT1 AS LL_NAAM, J_SHORTTEXT1 AS KL_CODE, J_SHORTTEXT2 AS KG_CODE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :JobType AND J_TYPERECORD BETWEEN 4 AND 12
ORDER BY J_TYPERECORD, J_LONGTEXT1, J_LONGTEXT2, J_ID
