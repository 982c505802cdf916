-- The attitudes of primary-school reports: the official attitudes and
-- motivations, each institution's attitude models with their configured
-- attitudes and motivations, and the classes of a teacher that have an
-- attitude model (through their points model).

-- The classes of a staff member in an institution and school year that
-- have an attitude model: their points model (MU_ID), its period model
-- (MP_ID) and attitude model (DM_ID).
-- provider: DSPSelectPersoneelAttitudeKlas
-- rights: *
-- params: IS_ID integer default -1, SJ_ID integer default -1, PS_ID integer default -1
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, MU_ID, MU_PERIODEMODEL_FK AS MP_ID, MU_ATTITUDEMODEL_FK AS DM_ID
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND MU_ATTITUDEMODEL_FK IS NOT NULL
  AND KL_ID IN (SELECT KV_KLAS_FK FROM KLASVAKONDERDEEL WHERE KV_TITULARIS_FK = :PS_ID)
ORDER BY KL_CODE, KL_ID

-- The official attitudes, the common list every attitude model chooses
-- from. OT_GROEP_FKP is a row of code table "ARGR".
-- provider: DSPOffAttidutes
-- table: OFFICIELEATTITUDE   key: OT_ID   generator: GEN_OFFICIELEATTITUDE   rights: TOffAttitudesForm|TSelectIngerichteAttitudesForm|TBrowseIngerichteAttitudesForm|TIngerichteMotivatiesForm   owner: TOffAttitudesForm
SELECT OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP, OT_OPTIES, OT_VOLGORDE, OT_VERANDERDDOOR,
       OT_VERANDERDOP
FROM OFFICIELEATTITUDE
ORDER BY OT_CODE, OT_ID

-- The official motivations of one attitude.
-- provider: DSPOffMotivaties
-- params: OT_ID integer default -1
-- table: OFFICIELEMOTIVATIE   key: OM_ID   generator: GEN_OFFICIELEMOTIVATIE   rights: TOffAttitudeMotiveringForm   owner: TOffAttitudeMotiveringForm
SELECT OM_ID, OM_OFFATTITUDE_FK, OM_MOTIVATIE, OM_QUOTERING, OM_VERANDERDDOOR, OM_VERANDERDOP
FROM OFFICIELEMOTIVATIE
WHERE OM_OFFATTITUDE_FK = :OT_ID
ORDER BY OM_QUOTERING, OM_ID

-- The highest print order in a group of official attitudes (0 for an
-- empty group).
-- provider: DSPGetMaxVolgordeOffAttitude
-- rights: TOffAttitudesForm
-- params: groep integer default -1
-- fields: VOLGNR integer
SELECT COALESCE(MAX(OT_VOLGORDE), 0) AS VOLGNR
FROM OFFICIELEATTITUDE
WHERE OT_GROEP_FKP = :groep

-- The attitude models of an institution.
-- provider: DSPAttitudeModellen
-- params: IS_ID integer default -1
-- table: ATTITUDEMODEL   key: DM_ID   generator: GEN_ATTITUDEMODEL   rights: TAttitudeModelForm   owner: TAttitudeModelForm
SELECT DM_ID, DM_CODE, DM_OMSCHRIJVING, DM_INSTELLING_FK, DM_VERANDERDDOOR, DM_VERANDERDOP
FROM ATTITUDEMODEL
WHERE DM_INSTELLING_FK = :IS_ID
ORDER BY DM_CODE, DM_ID

-- The configured attitudes of one attitude model; code, title, description
-- and group are the official attitude's (read-only here, so the screen can
-- sort and filter on them).
-- provider: DSPIngAttitudes
-- params: DM_ID integer default -1
-- table: INGERICHTEATTITUDE   key: IA_ID   generator: GEN_INGERICHTEATTITUDE   rights: TSelectIngerichteAttitudesForm   owner: TSelectIngerichteAttitudesForm
-- fields: IA_CODE varchar(30) readonly, IA_TITEL varchar(50) readonly, IA_OMSCHRIJVING varchar(1024) readonly, IA_GROEP_FKP integer readonly, IA_GROEP varchar(10) readonly, OT_ID integer readonly
SELECT P_CODE AS IA_GROEP, IA_VOLGORDE, OT_CODE AS IA_CODE, OT_TITEL AS IA_TITEL, OT_DESCRIPTION AS IA_OMSCHRIJVING,
       IA_ID, IA_ATTITUDEMODEL_FK, IA_OFFATTITUDE_FK, IA_OPTIES, IA_VERANDERDDOOR, IA_VERANDERDOP,
       OT_GROEP_FKP AS IA_GROEP_FKP, OT_ID
FROM INGERICHTEATTITUDE
JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK
LEFT JOIN PARMTAB ON P_ID = OT_GROEP_FKP
WHERE IA_ATTITUDEMODEL_FK = :DM_ID
ORDER BY P_CODE, IA_VOLGORDE, IA_ID

-- The configured attitudes of one attitude model with their official
-- attitude and its group, read-only.
-- provider: DSPBrowseIngAttitudes
-- rights: TBrowseIngerichteAttitudesForm|TIngerichteMotivatiesForm
-- params: DM_ID integer default -1
SELECT OT_CODE, OT_TITEL, OT_DESCRIPTION, P_CODE, P_OMSCHRIJVING, IA_VOLGORDE, IA_VERANDERDDOOR, IA_VERANDERDOP,
       IA_ID, OT_ID
FROM INGERICHTEATTITUDE
JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK
LEFT JOIN PARMTAB ON P_ID = OT_GROEP_FKP
WHERE IA_ATTITUDEMODEL_FK = :DM_ID
ORDER BY OT_CODE, IA_ID

-- The configured motivations of an attitude model for one official
-- attitude, with the official sentence, its quotation and the quotation's
-- text in the school's words (code table "ATTQ", A0 for 10 to A3 for 40;
-- the standard words where the school has none).
-- provider: DSPIngMotivatiePerAtt
-- params: DM_ID integer default -1, OT_ID integer default -1
-- table: INGERICHTEMOTIVATIE   key: NM_ID   generator: GEN_INGERICHTEMOTIVATIE   rights: TIngerichteMotivatiesForm   owner: TIngerichteMotivatiesForm
-- fields: NM_QUOTERING integer readonly, NM_OFFMOTIVATIE varchar(255) readonly, NM_TEKSTQUOTERING varchar(1024) readonly
SELECT COALESCE((SELECT MIN(Q.P_OMSCHRIJVING) FROM PARMTAB Q
                 WHERE Q.P_TYPE = 'ATTQ' AND Q.P_CODE = 'A' || CAST(OM_QUOTERING / 10 - 1 AS VARCHAR(2))),
                CASE OM_QUOTERING WHEN 10 THEN 'Onvoldoende' WHEN 20 THEN 'Matig' WHEN 30 THEN 'Goed'
                                  WHEN 40 THEN 'Zeer goed' END) AS NM_TEKSTQUOTERING,
       OM_MOTIVATIE AS NM_OFFMOTIVATIE, OM_QUOTERING AS NM_QUOTERING, NM_ID, NM_ATTITUDEMODEL_FK,
       NM_OFFMOTIVATIE_FK, NM_FLAGS, NM_VERANDERDDOOR, NM_VERANDERDOP
FROM INGERICHTEMOTIVATIE
JOIN OFFICIELEMOTIVATIE ON OM_ID = NM_OFFMOTIVATIE_FK
WHERE NM_ATTITUDEMODEL_FK = :DM_ID AND OM_OFFATTITUDE_FK = :OT_ID
ORDER BY NM_ID

-- Every official motivation with its quotation's text, for choosing the
-- configured ones.
-- provider: DSPSelectOffMotivatie
-- rights: TIngerichteMotivatiesForm|TIngaveAttitudesLeerlingenForm
-- fields: OM_TEKSTQUOTERING varchar(1024)
SELECT COALESCE((SELECT MIN(Q.P_OMSCHRIJVING) FROM PARMTAB Q
                 WHERE Q.P_TYPE = 'ATTQ' AND Q.P_CODE = 'A' || CAST(OM_QUOTERING / 10 - 1 AS VARCHAR(2))),
                CASE OM_QUOTERING WHEN 10 THEN 'Onvoldoende' WHEN 20 THEN 'Matig' WHEN 30 THEN 'Goed'
                                  WHEN 40 THEN 'Zeer goed' END) AS OM_TEKSTQUOTERING,
       OM_MOTIVATIE, OM_ID, OM_OFFATTITUDE_FK, OM_QUOTERING
FROM OFFICIELEMOTIVATIE
ORDER BY OM_OFFATTITUDE_FK, OM_QUOTERING, OM_ID
