-- The maintenance of pupil tracking and the quick entry of an
-- intervention: one intervention card, the roles and the three kinds of
-- types (guidance types "B", their subtypes "S" and intervention types
-- "I", all in LVSTYPE) with the combinations a type allows
-- (LVSTYPECOMBINATIE).
--
-- Besides the rights, the server keeps two rules on every change of these
-- tables (server/jobs/Lvsbeheerjobs.h): the code of an official role
-- (LVR_TYPERECORD "O") stays as it is, and no role both writes and only
-- reads an intervention type.

-- One intervention, to enter a new one (LI_ID -1: none). A new
-- intervention must lie within the user's roles and levels for the pupil,
-- as the interventions of a pupil are read.
-- provider: DSPInterventieFiche
-- params: LI_ID integer default -1
-- table: LEERLINGINTERVENTIE   key: LI_ID   generator: GEN_LEERLINGINTERVENTIE   rights: TNieuweInterventieForm
-- scope: EXISTS (SELECT 1 FROM LVSTYPE T JOIN LVSROL R ON (T.LVT_ROLLEN & (1 << R.LVR_ID)) <> 0 WHERE T.LVT_ID = LI_TYPE_FK AND (COALESCE((SELECT M.FA_EXTRADATA FROM MIJNLEERLING M WHERE M.FA_GB_FK = :QUMO_USERID AND M.FA_SOURCE2_FK = LI_LEERLING_FK ORDER BY M.FA_ID LIMIT 1), 131070) & (1 << R.LVR_ID)) <> 0 AND (NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV' AND (P_EXTRA IS NULL OR TRIM(P_EXTRA) <> '0')) OR R.LVR_READONLY >= COALESCE(LI_READONLY, 0))) AND ((LI_FLAGS & 1) = 0 OR LI_AANGEMAAKTDOOR = :QUMO_USERID) AND LI_NIVEAU <= CASE WHEN EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV' AND (P_EXTRA IS NULL OR TRIM(P_EXTRA) <> '0')) THEN (SELECT COALESCE(MAX(R.LVR_USERNIVEAU), 0) FROM LVSROL R WHERE (COALESCE((SELECT M.FA_EXTRADATA FROM MIJNLEERLING M WHERE M.FA_GB_FK = :QUMO_USERID AND M.FA_SOURCE2_FK = LI_LEERLING_FK ORDER BY M.FA_ID LIMIT 1), 131070) & (1 << R.LVR_ID)) <> 0) ELSE 0 END
-- fields: BG_TYPE_FK integer readonly
SELECT LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_MOTIEF_FKP, LI_STATUS_FKP, LI_BEGELEIDING_FK, LI_DATUM,
       LI_TIJD, LI_NIVEAU, LI_READONLY, LI_OMSCHRIJVING, LI_PLAATS, LI_DERDEN, LI_OPMERKING, LI_BETROKKENPERSOON,
       LI_BETROKKENPERSOON_FK, LI_BETROKKENPERSOONTYPE, LI_FLAGS, LI_AANGEMAAKTDOOR, LI_VERANDERDDOOR, LI_VERANDERDOP,
       (SELECT B.BG_TYPE_FK FROM LEERLINGBEGELEIDING B WHERE B.BG_ID = LI_BEGELEIDING_FK) AS BG_TYPE_FK
FROM LEERLINGINTERVENTIE
WHERE LI_ID = :LI_ID

-- The sixteen roles of pupil tracking with their edit and read levels;
-- roles are neither added nor removed.
-- provider: DSPLVSRollen
-- table: LVSROL   key: LVR_ID   rights: TLVSRollenForm
SELECT LVR_ID, LVR_CODE, LVR_OMSCHRIJVING, LVR_TYPERECORD, LVR_USERNIVEAU, LVR_READONLY, LVR_FLAGS,
       LVR_VERANDERDDOOR, LVR_VERANDERDOP
FROM LVSROL
ORDER BY LVR_CODE, LVR_ID

-- The guidance types.
-- provider: DSPLVSBegeleidingTypes
-- table: LVSTYPE   key: LVT_ID   generator: GEN_LVSTYPE   rights: TLVSBegeleidingsTypesForm
-- scope: LVT_SOORT = 'B'
SELECT LVT_ID, LVT_SOORT, LVT_CODE, LVT_OMSCHRIJVING, LVT_ROLLEN, LVT_COMBINATIES, LVT_ALTTYPE,
       LVT_VERANDERDDOOR, LVT_VERANDERDOP
FROM LVSTYPE
WHERE LVT_SOORT = 'B'
ORDER BY LVT_CODE, LVT_ID

-- The guidance subtypes, each of every guidance type or of one
-- (LVT_PARENT_FK).
-- provider: DSPLVSBegeleidingSubTypes
-- table: LVSTYPE   key: LVT_ID   generator: GEN_LVSTYPE   rights: TLVSBegeleidingSubTypesForm
-- scope: LVT_SOORT = 'S'
SELECT LVT_ID, LVT_SOORT, LVT_CODE, LVT_OMSCHRIJVING, LVT_ROLLEN, LVT_PARENT_FK, LVT_COMBINATIES,
       LVT_VERANDERDDOOR, LVT_VERANDERDOP
FROM LVSTYPE
WHERE LVT_SOORT = 'S'
ORDER BY LVT_CODE, LVT_ID

-- The intervention types with their write roles (LVT_ROLLEN) and the
-- roles that only read them (LVT_LEESROLLEN).
-- provider: DSPLVSInterventieTypes
-- table: LVSTYPE   key: LVT_ID   generator: GEN_LVSTYPE   rights: TLVSInterventieTypesForm|TLVSBegeleidingsTypesForm
-- scope: LVT_SOORT = 'I'
SELECT LVT_ID, LVT_SOORT, LVT_CODE, LVT_OMSCHRIJVING, LVT_ROLLEN, LVT_LEESROLLEN, LVT_COMBINATIES, LVT_ALTMOTIEF,
       LVT_ALTSTATUS, LVT_VERANDERDDOOR, LVT_VERANDERDOP
FROM LVSTYPE
WHERE LVT_SOORT = 'I'
ORDER BY LVT_CODE, LVT_ID

-- The listed children of one pupil-tracking type: the intervention types
-- of a guidance type (TYPERECORD 0, C_TYPERECORD 0), the motives (2 / 1)
-- and statuses (2 / 2) of an intervention type, with the code and
-- description of the child. Served as "DSPLVSTypeCombinaties" with
-- VOLGSYSTEEM 1 (see that provider).
-- provider: DSPLVSTypeCombinatiesLL
-- params: TYPERECORD integer default 2, C_TYPERECORD integer default 1, PARENT_ID integer default -1, VOLGSYSTEEM integer default 1
-- table: LVSTYPECOMBINATIE   key: LVC_ID   generator: GEN_LVSTYPECOMBINATIE   rights: TLVSBegeleidingsTypesForm|TLVSInterventieTypesForm
-- fields: LVC_CODE varchar(10) readonly, LVC_OMSCHRIJVING varchar(1024) readonly
SELECT LVC_ID, LVC_PARENT_FK, LVC_CHILD_FK, LVC_TYPERECORD, LVC_VERANDERDDOOR, LVC_VERANDERDOP,
       CASE WHEN LVC_TYPERECORD = 0 THEN T.LVT_CODE ELSE P.P_CODE END AS LVC_CODE,
       CASE WHEN LVC_TYPERECORD = 0 THEN T.LVT_OMSCHRIJVING ELSE P.P_OMSCHRIJVING END AS LVC_OMSCHRIJVING
FROM LVSTYPECOMBINATIE
LEFT JOIN LVSTYPE T ON T.LVT_ID = LVC_CHILD_FK AND LVC_TYPERECORD = 0
LEFT JOIN PARMTAB P ON P.P_ID = LVC_CHILD_FK AND LVC_TYPERECORD <> 0
WHERE LVC_PARENT_FK = :PARENT_ID AND LVC_TYPERECORD = :C_TYPERECORD
  AND ((:TYPERECORD = 0 AND :C_TYPERECORD = 0) OR (:TYPERECORD = 2 AND :C_TYPERECORD IN (1, 2)))
ORDER BY LVC_CODE, LVC_ID
