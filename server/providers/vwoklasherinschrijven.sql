-- The class-wise re-enrolment of adult education: the participants of a
-- finished class that job 327 lists (one job row each, record type 1), the
-- classes to re-enrol from and into, and the classes a participant follows.

-- The participant rows of a re-enrolment run. J_INTEGER1 is the
-- participant, J_INTEGER2 his school enrolment; the screen ticks and
-- corrects the rows, the job reads them back.
-- provider: DSPVWOKlasHerinschrijving
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: BETAALWIJZE varchar(255) readonly, OI_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5,
       J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER11, J_INTEGER12, J_BOOLEAN1, J_BOOLEAN2,
       J_BOOLEAN3, J_BOOLEAN4, J_BOOLEAN5, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_CURRENCY4, J_CURRENCY5,
       J_FLOAT1, J_LONGTEXT1, J_LONGTEXT2,
       LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER,
       VTA_NAAM, BW.P_OMSCHRIJVING AS BETAALWIJZE, J_INTEGER8 AS OI_ID
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT ON IU_ID = J_INTEGER2
LEFT JOIN VWOTARIEF ON VTA_ID = J_INTEGER5
LEFT JOIN PARMTAB BW ON BW.P_ID = J_INTEGER4
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 327 AND J_TYPERECORD = 1
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The classes of the institution to re-enrol from: those running in the
-- period.
-- provider: DSPVWOKlasHerinschrijvingKlassen
-- params: IS_ID integer default -1, begindatum date, einddatum date
-- rights: TVWOKlasHerinschrijvenForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_FLAGS, VWK_VESTIGINGSPLAATS_FK AS VP_ID
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID
  AND VWK_VAN <= :einddatum
  AND VWK_TOT >= :begindatum
ORDER BY VWK_CODE, VWK_VAN, VWK_ID

-- The classes to re-enrol into: not cancelled (VWK_FLAGS bit 26), open for
-- enrolment (bit 11), starting in the period and given for exactly
-- one organised training variant.
-- provider: DSPVWOKlasHerinschrijvingKlassenDoel
-- params: IS_ID integer default -1, Begindatum date, Einddatum date
-- rights: TVWOKlasHerinschrijvenForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_FLAGS, VWK_VESTIGINGSPLAATS_FK AS VP_ID
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID
  AND VWK_VAN >= :Begindatum
  AND VWK_VAN <= :Einddatum
  AND (VWK_FLAGS & 2048) <> 0
  AND (VWK_FLAGS & 67108864) = 0
  AND (SELECT COUNT(DISTINCT IMV_INGOPLEIDINGSVARIANT_FK) FROM VWOINGMODULEVARIANT
        WHERE IMV_VWOKLAS_FK = VWK_ID) = 1
ORDER BY VWK_CODE, VWK_VAN, VWK_ID

-- The classes in which the participant has a career that ends after the
-- date.
-- provider: DSPKlasIds
-- params: LL_ID integer default -1, DATUM date
-- rights: TVWOKlasHerinschrijvenForm
SELECT DISTINCT IMV_VWOKLAS_FK AS KLASID
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN INUIT ON IU_ID = VWI_INUIT_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
WHERE IU_LEERLING_FK = :LL_ID
  AND VL_TOT > :DATUM
  AND IMV_VWOKLAS_FK IS NOT NULL
