-- The follow-up system of adult-education participants: the roles, the
-- guidance types with the motives and statuses they allow, a staff
-- member's assigned groups and participants, and the lists those are
-- chosen from.

-- The roles, kept on the roles screen (never inserted or deleted there).
-- provider: DSPVWORollen
-- table: VWOLVSROLLEN   key: VLR_ID   generator: GEN_VWOLVSROLLEN   rights: TVWORollenForm
SELECT VLR_ID, VLR_CODE, VLR_OMSCHRIJVING, VLR_TYPERECORD, VLR_USERNIVEAU, VLR_READONLY, VLR_FLAGS,
       VLR_VERANDERDDOOR, VLR_VERANDERDOP
FROM VWOLVSROLLEN
ORDER BY VLR_CODE, VLR_ID

-- The roles in the order of their bits, for the captions of role boxes.
-- provider: DSPVWOSelectRol
-- rights: *
SELECT VLR_ID, VLR_CODE, VLR_OMSCHRIJVING, VLR_TYPERECORD, VLR_USERNIVEAU, VLR_READONLY
FROM VWOLVSROLLEN
ORDER BY VLR_ID

-- The guidance types with their role masks and the motive and status rules.
-- provider: DSPVWOBegeleidingsTypes
-- table: VWOLVSTYPES   key: VLT_ID   generator: GEN_VWOLVSTYPES   rights: TVWOBegeleidingTypesForm
SELECT VLT_ID, VLT_CODE, VLT_OMSCHRIJVING, VLT_ROLLEN, VLT_LEESROLLEN, VLT_ROLLENINTERVENTIE,
       VLT_LEESROLLENINTERVENTIE, VLT_COMBINATIES, VLT_ALTMOTIEF, VLT_ALTSTATUS, VLT_PARENT_FK,
       VLT_VERANDERDDOOR, VLT_VERANDERDOP
FROM VWOLVSTYPES
ORDER BY VLT_CODE, VLT_ID

-- The motives (C_TYPERECORD 1) or statuses (2) a guidance type allows,
-- with the code and description of their code-table row. TYPERECORD is
-- the kind of parent (2: a guidance type). The pupils' follow-up uses the
-- same name for the combinations of its own types: with VOLGSYSTEEM 1 the
-- call goes to DSPLVSTypeCombinatiesLL (server/providers/lvsbeheer.sql);
-- the adult-education screens send no VOLGSYSTEEM and get these rows.
-- provider: DSPLVSTypeCombinaties
-- params: TYPERECORD integer default 2, C_TYPERECORD integer default 1, PARENT_ID integer default -1, VOLGSYSTEEM integer default 0
-- route: VOLGSYSTEEM 1 DSPLVSTypeCombinatiesLL
-- table: VWOLVSCOMBINATIE   key: LVC_ID   generator: GEN_VWOLVSCOMBINATIE   rights: TVWOBegeleidingTypesForm
-- fields: LVC_CODE varchar(10) readonly, LVC_OMSCHRIJVING varchar(1024) readonly
SELECT LVC_ID, LVC_PARENT_FK, LVC_CHILD_FK, LVC_TYPERECORD, LVC_VERANDERDDOOR, LVC_VERANDERDOP,
       P_CODE AS LVC_CODE, P_OMSCHRIJVING AS LVC_OMSCHRIJVING
FROM VWOLVSCOMBINATIE
LEFT JOIN PARMTAB ON P_ID = LVC_CHILD_FK
WHERE LVC_PARENT_FK = :PARENT_ID AND LVC_TYPERECORD = :C_TYPERECORD AND :TYPERECORD = 2
ORDER BY P_CODE, LVC_ID

-- The assigned groups of a login in the institution: its classes (kind 0,
-- parameters U_ID and IS_ID) and its individual participants (kind 1, a
-- career line, U2_ID and IS2_ID); the pairs 3 to 5 read the kinds 2 to 4
-- the adult-education screens do not make.
-- provider: DSPMijnVWOGroepenInschool
-- params: U_ID integer default -1, IS_ID integer default -1, U2_ID integer default -1, IS2_ID integer default -1, U3_ID integer default -1, IS3_ID integer default -1, U4_ID integer default -1, IS4_ID integer default -1, U5_ID integer default -1, IS5_ID integer default -1
-- table: VWOLVSFAVOURITES   key: VLF_ID   generator: GEN_VWOLVSFAVOURITES   rights: TVWOMijnGroepenForm
-- scope: VLF_TYPE = 2
-- fields: VWK_CODE varchar(25) readonly, OMSCHRIJVING varchar(80) readonly
SELECT VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, VLF_ROLLEN,
       VLF_VERANDERDDOOR, VLF_VERANDERDOP,
       CASE VLF_SOURCE3_FK WHEN 0 THEN K0.VWK_CODE WHEN 1 THEN K1.VWK_CODE ELSE '' END AS VWK_CODE,
       CASE VLF_SOURCE3_FK WHEN 0 THEN SUBSTR(K0.VWK_OMSCHRIJVING, 1, 80)
                           WHEN 1 THEN SUBSTR(LL_VOORNAAM || ' ' || LL_NAAM, 1, 80) ELSE '' END AS OMSCHRIJVING
FROM VWOLVSFAVOURITES
LEFT JOIN VWOKLAS K0 ON VLF_SOURCE3_FK = 0 AND K0.VWK_ID = VLF_SOURCE_FK
LEFT JOIN VWOLOOPBAAN ON VLF_SOURCE3_FK = 1 AND VL_ID = VLF_SOURCE_FK
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS K1 ON K1.VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
LEFT JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
WHERE VLF_TYPE = 2
  AND ((VLF_SOURCE3_FK = 0 AND VLF_USER_FK = :U_ID AND VLF_SOURCE2_FK = :IS_ID)
    OR (VLF_SOURCE3_FK = 1 AND VLF_USER_FK = :U2_ID AND VLF_SOURCE2_FK = :IS2_ID)
    OR (VLF_SOURCE3_FK = 2 AND VLF_USER_FK = :U3_ID AND VLF_SOURCE2_FK = :IS3_ID)
    OR (VLF_SOURCE3_FK = 3 AND VLF_USER_FK = :U4_ID AND VLF_SOURCE2_FK = :IS4_ID)
    OR (VLF_SOURCE3_FK = 4 AND VLF_USER_FK = :U5_ID AND VLF_SOURCE2_FK = :IS5_ID))
ORDER BY VLF_SOURCE3_FK, 10, VLF_ID

-- The assigned participants of a login whose enrolment lies in the school,
-- with what the list shows of each.
-- provider: DSPVWOMijnLeerlingenInschool
-- params: U_ID integer default -1, SC_ID integer default -1, WerkDatum date
-- table: VWOLVSFAVOURITES   key: VLF_ID   generator: GEN_VWOLVSFAVOURITES   rights: TVWOMijnCursistenForm
-- scope: VLF_TYPE = 1
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, VL_VAN date readonly, VL_TOT date readonly, VWK_CODE varchar(25) readonly, IU_SCHOOL_FK integer readonly, IU_STAMBOEKNUMMER varchar(7) readonly, IMV_AFKORTING varchar(10) readonly
SELECT VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, VLF_ROLLEN,
       VLF_VERANDERDDOOR, VLF_VERANDERDOP,
       LL_NAAM, LL_VOORNAAM, VL_VAN, VL_TOT, VWK_CODE, IU_SCHOOL_FK, IU_STAMBOEKNUMMER,
       SUBSTR(IMV_AFKORTING, 1, 10) AS IMV_AFKORTING
FROM VWOLVSFAVOURITES
JOIN INUIT ON IU_ID = VLF_SOURCE_FK
JOIN LEERLING ON LL_ID = VLF_SOURCE2_FK
LEFT JOIN VWOLOOPBAAN ON VL_ID = VLF_SOURCE3_FK
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
WHERE VLF_TYPE = 1 AND VLF_USER_FK = :U_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY VWK_CODE, LL_NAAM, LL_VOORNAAM, VLF_ID

-- The adult-education classes of an institution that run on the date.
-- provider: DSPSelectVWOInstellingKlas
-- params: IS_ID integer default -1, STARTDAT date
-- rights: *
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_INSTELLING_FK, VWK_VAN, VWK_TOT
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID AND VWK_VAN <= :STARTDAT AND VWK_TOT >= :STARTDAT
ORDER BY VWK_CODE, VWK_ID

-- The careers of the institution's participants that run on the work date,
-- one row per enrolment and career line.
-- provider: DSPBrowseVWOLLPerInstelling
-- params: IS_ID integer default -1, WerkDatum date, Werkdatum2 date
-- rights: *
SELECT IU_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, VL_ID, VWK_CODE, IS_ID, IS_CODE,
       IS_SCHOOL_FK AS SC_ID, IMV_AFKORTING, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER,
       VL_VAN, VL_TOT
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN INUIT ON IU_ID = VWI_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
WHERE VWI_INSTELLING_FK = :IS_ID
  AND VL_VAN <= :WerkDatum AND VL_TOT >= :Werkdatum2
  AND IU_DATUMINSCHRIJVING <= :WerkDatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum2
ORDER BY VWK_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, VL_ID
