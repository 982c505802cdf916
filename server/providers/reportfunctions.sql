-- What the administration's report-script functions read: municipality,
-- adult-education and institution code rows by id or by type, and the
-- absences of adult-education curricula with the lesson moments they fall
-- on. Read-only: no table.

-- One municipality by its id.
-- provider: DSPReportGemeente
-- rights: *
-- params: GM_ID integer default -1
SELECT GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE
FROM GEMEENTE
WHERE GM_ID = :GM_ID

-- One adult-education code row by its id.
-- provider: DSPReportVWOParam
-- rights: *
-- params: VWA_ID integer default -1
SELECT VWA_CODE, VWA_OMSCHRIJVING
FROM VWOPARAMS
WHERE VWA_ID = :VWA_ID

-- Every adult-education code row of one type.
-- provider: DSPReportVWOParamType
-- rights: *
-- params: VWA_TYPE varchar(20)
SELECT VWA_ID, VWA_CODE, VWA_OMSCHRIJVING
FROM VWOPARAMS
WHERE VWA_TYPE = :VWA_TYPE

-- One institution code row by its id, under the names of the general code
-- table so that the same row reader serves both.
-- provider: DSPReportInstellingParam
-- rights: *
-- params: IP_ID integer default -1
SELECT IP_ID AS P_ID, IP_CODE AS P_CODE, IP_OMSCHRIJVING AS P_OMSCHRIJVING, IP_EXTRA AS P_EXTRA
FROM INSTELLINGPARMTAB
WHERE IP_ID = :IP_ID

-- Every institution code row of one type, of all institutions.
-- provider: DSPReportInstellingParamType
-- rights: *
-- params: IP_TYPE varchar(20)
SELECT IP_ID AS P_ID, IP_CODE AS P_CODE, IP_OMSCHRIJVING AS P_OMSCHRIJVING, IP_EXTRA AS P_EXTRA
FROM INSTELLINGPARMTAB
WHERE IP_TYPE = :IP_TYPE

-- Every institution code row of one type of one institution.
-- provider: DSPReportInstellingParamTypeIS
-- rights: *
-- params: IS_ID integer default -1, IP_TYPE varchar(20)
SELECT IP_ID AS P_ID, IP_CODE AS P_CODE, IP_OMSCHRIJVING AS P_OMSCHRIJVING, IP_EXTRA AS P_EXTRA
FROM INSTELLINGPARMTAB
WHERE IP_TYPE = :IP_TYPE AND IP_INSTELLING_FK = :IS_ID

-- The absence rows in use of one curriculum.
-- provider: DSPReportCurriculumAfwezig
-- rights: *
-- params: CU_ID integer default -1
SELECT CF_CURRICULUM_FK, CF_AANTAL,
       CF_CODE1, CF_CODE2, CF_CODE3, CF_CODE4, CF_CODE5,
       CF_CODE6, CF_CODE7, CF_CODE8, CF_CODE9, CF_CODE10,
       CF_MOMENT1, CF_MOMENT2, CF_MOMENT3, CF_MOMENT4, CF_MOMENT5,
       CF_MOMENT6, CF_MOMENT7, CF_MOMENT8, CF_MOMENT9, CF_MOMENT10
FROM CURRICULUMAFWEZIG
WHERE CF_CURRICULUM_FK = :CU_ID AND CF_AANTAL > 0
ORDER BY CF_VOLGORDE, CF_ID

-- The absence rows in use of every curriculum of one adult-education
-- enrolment, curriculum by curriculum.
-- provider: DSPReportOSPInschrijvingAfwezig
-- rights: *
-- params: OI_ID integer default -1
SELECT CF_CURRICULUM_FK, CF_AANTAL,
       CF_CODE1, CF_CODE2, CF_CODE3, CF_CODE4, CF_CODE5,
       CF_CODE6, CF_CODE7, CF_CODE8, CF_CODE9, CF_CODE10,
       CF_MOMENT1, CF_MOMENT2, CF_MOMENT3, CF_MOMENT4, CF_MOMENT5,
       CF_MOMENT6, CF_MOMENT7, CF_MOMENT8, CF_MOMENT9, CF_MOMENT10
FROM CURRICULUM
LEFT JOIN CURRICULUMAFWEZIG ON (CF_CURRICULUM_FK = CU_ID)
WHERE CU_OSPINSCHRIJVING_FK = :OI_ID AND CF_AANTAL > 0
ORDER BY CU_ID, CF_VOLGORDE, CF_ID

-- The lesson moments of the class unit of one curriculum (one row of
-- empty moment columns when the unit has none).
-- provider: DSPReportCurriculumLesmomenten
-- rights: *
-- params: CU_ID integer default -1
SELECT KM_LESMOMENT, KM_DATUM, KM_VANUUR, KM_TOTUUR, KM_LESUREN, KM_TRIMESTER, KM_VERVALT
FROM CURRICULUM
LEFT JOIN KLASEENHEDENLESMOMENTEN ON (CU_KLASEENHEID_FK = KM_KLASEENHEID_FK)
WHERE CU_ID = :CU_ID
ORDER BY KM_LESMOMENT, KM_ID
