-- The class-wise structure tools of adult education: the candidates of a
-- class transfer, the rows of a class copy, the classes of a class action
-- and its errors, and the look-ups the copy dialog and the class actions
-- choose from.

-- The classes a transfer may carry over (job 336); the screen changes only
-- the tick J_BOOLEAN1.
-- provider: DSPVWOOverdrachtKlas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, J_INTEGER3, J_TEXT1,
       J_EXTRALONGTEXT1, J_LONGTEXT3, J_DATE1, J_DATE2, J_DATE3, J_DATE4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 336
ORDER BY J_TEXT1, J_ID

-- The class row of a class copy (job 350): the source class and the new
-- class's code, period, location and room.
-- provider: DSPVWOKlasCopyKlas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: VWK_ID integer readonly, VWK_CODE varchar(25) readonly, VWK_OMSCHRIJVING varchar(150) readonly, VWK_VAN date readonly, VWK_TOT date readonly, VWK_INSTELLING_FK integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_DATE1, J_DATE2, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_INSTELLING_FK
FROM JOBDATA
LEFT JOIN VWOKLAS ON VWK_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 350 AND J_TYPERECORD = 0
ORDER BY J_ID

-- The organised module variants of a class copy (job 350) with their new
-- dates, teacher and lesson place.
-- provider: DSPVWOKlasCopyIMVData
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: IMV_AFKORTING varchar(20) readonly, VMV_CODE varchar(20) readonly, VOM_CODE varchar(8) readonly, VOM_OMSCHRIJVING varchar(150) readonly, IMV_VAN date readonly, IMV_TOT date readonly, IMV_LESVAN date readonly, IMV_LESTOT date readonly, PS_CODE varchar(10) readonly, PS_VOORNAAM varchar(50) readonly, PS_NAAM varchar(50) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_DATE1, J_DATE2, J_DATE3, J_DATE4, J_INTEGER2,
       J_INTEGER3, IMV_AFKORTING, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT,
       PS_CODE, PS_VOORNAAM, PS_NAAM
FROM JOBDATA
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = J_INTEGER1
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN PERSONEEL ON PS_ID = J_INTEGER2
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 350 AND J_TYPERECORD = 1
ORDER BY IMV_AFKORTING, J_ID

-- The locations of an institution with their Davinci location.
-- provider: DSPSelectVWOVestigingenPerSC
-- params: IS_ID integer default -1
-- rights: *
SELECT VP_ID, VP_CODE, VP_NAAM, VVP_CODE, VVP_GEOGRAFIE, VVP_AANVANGSDATUM, VVP_GEANNULEERD
FROM VESTIGINGSPLAATS
LEFT JOIN VWOVESTIGINGSPLAATS ON VVP_ID = VP_VWOVESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY VP_CODE, VP_ID

-- The rooms of a location.
-- provider: DSPSelectLokaalPerVP
-- params: VP_ID integer default -1
-- rights: *
SELECT LK_ID, LK_CODE, LK_OMSCHRIJVING
FROM LOKAAL
WHERE LK_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY LK_CODE, LK_ID

-- The lesson places of a location.
-- provider: DSPSelectLesplaatsPerVP
-- params: VP_ID integer default -1
-- rights: *
SELECT VLP_ID, VLP_NUMMER, VLP_OMSCHRIJVING
FROM VWOLESPLAATS
WHERE VLP_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY VLP_NUMMER, VLP_ID

-- The training variants a class is linked to.
-- provider: DSPSelectKlasOpleidingen
-- params: VWK_ID integer default -1
-- rights: *
SELECT DISTINCT CIO_VWOOPLEIDINGSVARIANT_FK AS VOO_ID
FROM VWOKLASOPLEIDING
JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VKO_INGOPLEIDINGVARIANT_FK
WHERE VKO_KLAS_FK = :VWK_ID
ORDER BY 1

-- The training variants taught at a location.
-- provider: DSPSelectVPOpleidingen
-- params: VP_ID integer default -1
-- rights: *
SELECT DISTINCT CIO_VWOOPLEIDINGSVARIANT_FK AS VOO_ID
FROM VWOINGOPLVARVESTIGING
JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VIV_VWOINGOPLEIDINGSVARIANT_FK
WHERE VIV_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY 1

-- The number of other classes of the institution with the code in the
-- period.
-- provider: DSPCheckKlasCode
-- params: IS_ID integer default -1, VWK_VAN date, VWK_TOT date, VWK_CODE varchar(25), VWK_ID integer default -1
-- rights: *
-- fields: THECOUNT integer
SELECT COUNT(*) AS THECOUNT
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID AND UPPER(VWK_CODE) = UPPER(:VWK_CODE) AND VWK_ID <> :VWK_ID
  AND VWK_VAN <= :VWK_TOT AND VWK_TOT >= :VWK_VAN

-- The classes of a class action (job 407) and the user's marks.
-- provider: DSPVWOKlassenActies
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SELECTED char(1) column J_BOOLEAN1, VWK_ID integer readonly, VWK_CODE varchar(25) readonly, VWK_OMSCHRIJVING varchar(150) readonly, VWK_VAN date readonly, VWK_TOT date readonly, VWK_FLAGS integer readonly, IS_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_MEMO, J_BOOLEAN1 AS SELECTED, VWK_ID, VWK_CODE, VWK_OMSCHRIJVING,
       VWK_VAN, VWK_TOT, VWK_FLAGS, VWK_INSTELLING_FK AS IS_ID
FROM JOBDATA
JOIN VWOKLAS ON VWK_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 407 AND J_TYPERECORD = 0
ORDER BY VWK_CODE, J_ID

-- The classes a class action could not change, with the reason.
-- provider: DSPSelectVWOKlasErrors
-- params: J_JOBID integer default -1 alias j_jobid
-- rights: TVWOKlassenActiesForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, J_MEMO
FROM JOBDATA
JOIN VWOKLAS ON VWK_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 407 AND J_TYPERECORD = 1
ORDER BY VWK_CODE, J_ID

-- The official trainings an institution organises on a date (any date
-- when none is given).
-- provider: DSPVWOIngerichteOpleidingenPerInstelling
-- params: IS_ID integer default -1, datum date
-- rights: *
SELECT DISTINCT VO_ID, VO_CODE, VO_OMSCHRIJVING
FROM VWOINGOPLEIDINGSVARIANT
JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK
WHERE CIO_INSTELLING_FK = :IS_ID AND (:datum IS NULL OR (CIO_VAN <= :datum AND CIO_TOT >= :datum))
ORDER BY VO_CODE, VO_ID
