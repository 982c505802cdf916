-- The lists of the modular assignments of adult education on the
-- assignments tab: administrative groups, study areas, trainings, modules,
-- the combinations between them and the periods a training is homogeneous.

-- provider: DSPSelectOSPAdmGroep
-- rights: *
SELECT AG_ID, AG_CODE, AG_HOOFDSTRUCTUUR_FKP, P_CODE, AG_OMSCHRIJVING, AG_LEERJAAR_FKP, AG_GRAAD_FKP,
       AG_GELDIGVAN, AG_GELDIGTOT, AG_ONDERWIJSVORM_FKP, AG_OPLEIDINGSVORM_FKP, AG_AFDELING_FKP,
       AG_LEERJAARINGRAAD_FKP
FROM ADMGROEP
LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP
ORDER BY AG_CODE, AG_ID

-- provider: DSPSelectVWOStudiegebied
-- rights: *
SELECT VSG_ID, VSG_CODE, VSG_OMSCHRIJVING, VSG_OPDRACHTNOEMER
FROM VWOSTUDIEGEBIED
ORDER BY VSG_CODE, VSG_ID

-- The trainings to choose from (the import of the official tables has its
-- own provider of that name, for another purpose).
-- provider: DSPOpdrachtOSPOffOpleiding
-- rights: *
SELECT OO_ID, OO_CODE, OO_OMSCHRIJVING
FROM OSPOFFOPLEIDING
ORDER BY OO_CODE, OO_ID

-- provider: DSPSelectVWOModule
-- rights: *
SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING
FROM VWOMODULE
ORDER BY VOM_CODE, VOM_ID

-- provider: DSPSelectVWOModuleStudiegebiedCombinaties
-- rights: *
SELECT VMS_VWOMODULE_FK AS VOM_ID, VMS_VWOSTUDIEGEBIED_FK AS VSG_ID, VMS_TYPEMODULE AS VOM_TYPEMODULE
FROM VWOMODULESTUDIEGEBIED
ORDER BY VMS_VWOSTUDIEGEBIED_FK, VMS_VWOMODULE_FK

-- provider: DSPSelectVWOModuleOpleidingCombinaties
-- rights: *
SELECT VMO_OSPOFFOPLEIDING_FK AS OO_ID, VMO_VWOMODULE_FK AS VOM_ID
FROM VWOMODULEOPLEIDING
ORDER BY VMO_OSPOFFOPLEIDING_FK, VMO_VWOMODULE_FK

-- provider: DSPSelectVWOStudiegebiedOpleidingCombinatie
-- rights: *
SELECT VSO_OSPOFFOPLEIDING_FK AS OO_ID, VSO_VWOSTUDIEGEBIED_FK AS VSG_ID
FROM VWOSTUDIEGEBIEDOPLEIDING
ORDER BY VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK

-- The history of the trainings as every user reads it (the import edits
-- it through DSPOSPOffOpleidingHist).
-- provider: DSPOpdrachtOSPOffOpleidingHist
-- rights: *
SELECT OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM, OOH_EINDDATUM, OOH_HOMOGENEOPLEIDING
FROM OSPOFFOPLEIDINGHIST
ORDER BY OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM, OOH_ID

-- The replacement wizard: the members of an institution with service
-- interruptions in the period (the replacing member left out), the rows of
-- job 30 and the assignments already replacing an interruption.
-- provider: DSPSelectISPersoneelMetDO
-- params: EindDatum date default '2999-12-31', BeginDatum date default '1900-01-01', IS_ID integer default -1, PS_ID integer default -1
-- rights: TPersoneelOpdrachtenForm
SELECT DISTINCT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID AND DV_INSTELLING_FK = :IS_ID
JOIN DIENSTONDERBREKING ON DO_PERSONEEL_FK = PS_ID
WHERE PS_ID <> :PS_ID AND DO_BEGINDATUM <= :EindDatum AND DO_EINDDATUM >= :BeginDatum
ORDER BY PS_CODE

-- provider: DSPVervangingOpdrachten
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_FLOAT1, J_FLOAT2, J_FLOAT3, J_FLOAT4, J_FLOAT5,
       J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_LONGTEXT1, J_LONGTEXT2,
       J_LONGTEXT3, J_LONGTEXT4, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT7, J_TEXT8, J_SHORTTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 30 AND J_TYPERECORD = 0
ORDER BY J_ID
