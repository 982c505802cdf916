-- The arts school's documents for the inspection, the personnel and the
-- department: the rows the jobs 397 and 398 (inspection overviews), 283
-- (staffing in teacher hours), 271 (hour package) and 279 (SEMU counts)
-- wrote for the user's job, and the pupils financed at 50%.

-- The collective inspection overview: one row per grade and year with the
-- number of pupils per school year column.
-- provider: DSPDKOInspectieOverzichtCol
-- params: J_JOBID integer default -1 alias JobId
-- rights: TDKOInspectieCollectiefForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_LONGTEXT1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_INTEGER11, J_INTEGER12, J_INTEGER13, J_INTEGER14,
       J_INTEGER15, J_INTEGER16, J_INTEGER17, J_INTEGER18, J_INTEGER19, J_INTEGER20
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 398 AND J_TYPERECORD = 0
ORDER BY J_ID

-- The pupils of one cell of the collective overview (its pupil group:
-- 100 x the row + the year offset), for the pupil list it prints.
-- provider: DSPDKOInspectieOverzichtColLL
-- params: J_JOBID integer default -1 alias JobId, LLgroep integer default -1
-- rights: TDKOInspectieCollectiefForm
SELECT J_ID, J_JOBID, J_INTEGER1 AS LL_ID, J_INTEGER2 AS LLGROEP, J_LONGTEXT1, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT,
       LL_VOORNAAMSORT, LL_GEBOORTEDATUM
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 398 AND J_TYPERECORD = 1 AND J_INTEGER2 = :LLgroep
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The individual inspection overview: one row per pupil with the code of
-- the grade and year reached per school year column (J_INTEGER20 the pupil).
-- provider: DSPDKOInspectieOverzichtInd
-- params: J_JOBID integer default -1 alias JobId
-- rights: TDKOInspectieIndividueelForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT,
       J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9,
       J_INTEGER10, J_INTEGER11, J_INTEGER12, J_INTEGER13, J_INTEGER14, J_INTEGER15, J_INTEGER16, J_INTEGER17,
       J_INTEGER18, J_INTEGER19
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER20
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 397 AND J_TYPERECORD = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The staffing in teacher hours: summary rows (record type 2) per structure
-- part and detail rows (1) per administrative group, with the domain and
-- grade they belong to.
-- provider: DSPDKOOmkadering
-- params: J_JOBID integer default -1 alias jobid
-- rights: TDKOOmkaderingForm
-- fields: P_CODE varchar(10), J_GRAAD varchar(1024), J_DOMEIN varchar(1024)
SELECT J_ID, J_JOBID, J_TYPERECORD, J_TEXT1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_INTEGER9, G.P_CODE AS P_CODE, G.P_OMSCHRIJVING AS J_GRAAD,
       D.P_OMSCHRIJVING AS J_DOMEIN, J_FLOAT1, J_FLOAT2, J_FLOAT3, J_FLOAT4, J_FLOAT5, J_LONGTEXT1, J_SHORTTEXT1,
       J_SHORTTEXT2
FROM JOBDATA
LEFT JOIN PARMTAB G ON G.P_ID = J_INTEGER2
LEFT JOIN PARMTAB D ON D.P_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 283
ORDER BY J_ID

-- The lines of an hour-package document (record type the document type, 3
-- the hours transferred to the next year).
-- provider: DSPDKOMeldingUrenpakket
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOBestedingUrenpakketForm
SELECT J_ID, J_JOBID, J_TYPERECORD, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_CURRENCY1, J_LONGTEXT4, J_CURRENCY2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 271
ORDER BY J_ID

-- The SEMU counts of a governing body (record type 0), its institutions (1)
-- and their locations (2), in the order of the institutions' and locations'
-- names.
-- provider: DSPDKOTellingSEMU
-- params: J_JOBID integer default -1 alias jobid
-- rights: TDKOTellingenSEMUForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_INTEGER11, J_INTEGER12, J_INTEGER13, J_INTEGER14, J_INTEGER15,
       J_INTEGER16, J_INTEGER17
FROM JOBDATA
LEFT JOIN INSTELLING ON IS_ID = J_INTEGER1
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = J_INTEGER2
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 279
ORDER BY J_TYPERECORD, IS_NAAMGEBRUIKER, VP_NAAM, J_ID

-- The pupils of the school enrolled in the period who follow part of their
-- lessons in another academy and are financed at 50% there: their enrolment
-- names the other academy, or an option has fundability "04" (a subject
-- followed in another academy); with that academy.
-- provider: DSPDKOBrowsePercentLeerlingen
-- params: SC_ID integer default -1, EindDatum date, BeginDatum date
-- rights: *
-- fields: DKB_REDEN varchar(125)
SELECT IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_ID, LL_NAAM, LL_VOORNAAM,
       LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, A.SC_NAAM AS DKB_REDEN, IU_SCHOOL_FK AS SC_ID,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_ID
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
LEFT JOIN SCHOOL A ON A.SC_ID = DIU_ANDEREACADEMIE_FK
WHERE IU_SCHOOL_FK = :SC_ID
  AND IU_DATUMINSCHRIJVING <= :EindDatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :BeginDatum)
  AND (DIU_ANDEREACADEMIE_FK IS NOT NULL
       OR EXISTS (SELECT 1
                    FROM DKOVERIFICATIE
                    JOIN PARMTAB F ON F.P_ID = DKV_FINANCIERBAARHEID_FKP
                   WHERE DKV_INUIT_FK = IU_ID AND F.P_CODE = '04'))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID
