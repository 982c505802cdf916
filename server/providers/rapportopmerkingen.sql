-- Report-card remarks per class (job 114) and the print models of an
-- institution in a school year.

-- The pupils of job 114 with their remark; only the remark is written.
-- provider: DSPMemoPerKlas
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_LONGTEXT1, J_LONGTEXT2, J_SHORTTEXT1, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 114
ORDER BY J_INTEGER5, J_ID

-- The print models of an institution valid at some moment between the two
-- dates.
-- provider: DSPSelectAfdrukModellenPeriode
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: *
SELECT MR_ID, MR_CODE, MR_OMSCHRIJVING, MR_PUNTENMODEL_FK, MR_RAPPORTMEMOTYPE_FKP, MR_VAN, MR_TOT, MR_DEFINITIE,
       MR_TYPE, MR_INSTELLING_FK
FROM MODELRAPPORT
WHERE MR_INSTELLING_FK = :IS_ID AND (MR_VAN IS NULL OR MR_VAN <= :EINDDATUM) AND (MR_TOT IS NULL OR MR_TOT >= :BEGINDATUM)
ORDER BY MR_CODE
