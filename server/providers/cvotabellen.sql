-- The adult-education official tables ("CVO Gegevens"): the history of an
-- official course and of a training area, and the link screens between
-- modules, courses and study areas. The link rows belong to the tables the
-- department's import fills (owner TImportOffTabellenForm); each screen
-- writes them with its own right.

-- The history of one official course.
-- provider: DSPSelectOSPOffOpleidingHist
-- params: OO_ID integer default -1
-- rights: TOSPOffOpleidingForm
SELECT OOH_ID, OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM, OOH_EINDDATUM, OOH_HOMOGENEOPLEIDING
FROM OSPOFFOPLEIDINGHIST
WHERE OOH_OSPOFFOPLEIDING_FK = :OO_ID
ORDER BY OOH_BEGINDATUM, OOH_ID

-- The history of one VWO course, with its tariffs.
-- provider: DSPSelectVWOOpleidingHist
-- params: VO_ID integer default -1
-- rights: TVWOOpleidingenForm
SELECT VOH_ID, VOH_VWOOPLEIDING_FK, VOH_AFWIJKENDEMINIMUMLEEFTIJD, VOH_TARIEVEN, VOH_GELDIGVAN, VOH_GELDIGTOT
FROM VWOOPLEIDINGHIST
WHERE VOH_VWOOPLEIDING_FK = :VO_ID
ORDER BY VOH_GELDIGVAN, VOH_ID

-- The history of one training area, with its tariffs.
-- provider: DSPSelectVWOOGH
-- params: VOG_ID integer default -1
-- rights: TVWOOffOpleidingsgebiedForm
SELECT OGH_ID, OGH_VWOOPLEIDINGSGEBIED_FK, OGH_KBI, OGH_AFWIJKENDEMINIMUMLEEFTIJD, OGH_TARIEVEN, OGH_GELDIGVAN,
       OGH_GELDIGTOT
FROM VWOOPLEIDINGSGEBIEDHIST
WHERE OGH_VWOOPLEIDINGSGEBIED_FK = :VOG_ID
ORDER BY OGH_GELDIGVAN, OGH_ID

-- The courses of a module.
-- provider: DSPVWOModuleOpleidingen
-- params: VOM_ID integer default -1
-- table: VWOMODULEOPLEIDING   key: VMO_ID   generator: GEN_VWOMODULEOPLEIDING   rights: TVWOModulesForm
-- owner: TImportOffTabellenForm
-- scope: VMO_ID IS NOT NULL
-- fields: OO_CODE varchar(20) readonly, OO_OMSCHRIJVING varchar(255) readonly
SELECT VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK, VMO_BEGINDATUM, VMO_EINDDATUM, OO_CODE, OO_OMSCHRIJVING,
       VMO_VERANDERDDOOR, VMO_VERANDERDOP
FROM VWOMODULEOPLEIDING
LEFT JOIN OSPOFFOPLEIDING ON OO_ID = VMO_OSPOFFOPLEIDING_FK
WHERE VMO_VWOMODULE_FK = :VOM_ID
ORDER BY OO_CODE, VMO_ID

-- The modules of a course.
-- provider: DSPVWOOpleidingModules
-- params: OO_ID integer default -1
-- table: VWOMODULEOPLEIDING   key: VMO_ID   generator: GEN_VWOMODULEOPLEIDING   rights: TOSPOffOpleidingForm
-- owner: TImportOffTabellenForm
-- scope: VMO_ID IS NOT NULL
-- fields: VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(255) readonly
SELECT VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK, VMO_BEGINDATUM, VMO_EINDDATUM, VOM_CODE, VOM_OMSCHRIJVING,
       VMO_VERANDERDDOOR, VMO_VERANDERDOP
FROM VWOMODULEOPLEIDING
LEFT JOIN VWOMODULE ON VOM_ID = VMO_VWOMODULE_FK
WHERE VMO_OSPOFFOPLEIDING_FK = :OO_ID
ORDER BY VOM_CODE, VMO_ID

-- The study areas of a course.
-- provider: DSPVWOOpleidingStudiegebieden
-- params: OO_ID integer default -1
-- table: VWOSTUDIEGEBIEDOPLEIDING   key: VSO_ID   generator: GEN_VWOSTUDIEGEBIEDOPLEIDING   rights: TOSPOffOpleidingForm
-- owner: TImportOffTabellenForm
-- scope: VSO_ID IS NOT NULL
-- fields: VSG_CODE varchar(20) readonly, VSG_OMSCHRIJVING varchar(255) readonly
SELECT VSO_ID, VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK, VSO_BEGINDATUM, VSO_EINDDATUM, VSG_CODE,
       VSG_OMSCHRIJVING, VSO_VERANDERDDOOR, VSO_VERANDERDOP
FROM VWOSTUDIEGEBIEDOPLEIDING
LEFT JOIN VWOSTUDIEGEBIED ON VSG_ID = VSO_VWOSTUDIEGEBIED_FK
WHERE VSO_OSPOFFOPLEIDING_FK = :OO_ID
ORDER BY VSG_CODE, VSO_ID

-- The courses of a study area.
-- provider: DSPVWOStudiegebiedOpleidingen
-- params: VSG_ID integer default -1
-- table: VWOSTUDIEGEBIEDOPLEIDING   key: VSO_ID   generator: GEN_VWOSTUDIEGEBIEDOPLEIDING   rights: TVWOStudiegebiedenForm
-- owner: TImportOffTabellenForm
-- scope: VSO_ID IS NOT NULL
-- fields: OO_CODE varchar(20) readonly, OO_OMSCHRIJVING varchar(255) readonly
SELECT VSO_ID, VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK, VSO_BEGINDATUM, VSO_EINDDATUM, OO_CODE,
       OO_OMSCHRIJVING, VSO_VERANDERDDOOR, VSO_VERANDERDOP
FROM VWOSTUDIEGEBIEDOPLEIDING
LEFT JOIN OSPOFFOPLEIDING ON OO_ID = VSO_OSPOFFOPLEIDING_FK
WHERE VSO_VWOSTUDIEGEBIED_FK = :VSG_ID
ORDER BY OO_CODE, VSO_ID

-- The floating modules of a study area.
-- provider: DSPVWOStudiegebiedModules
-- params: VSG_ID integer default -1
-- table: VWOMODULESTUDIEGEBIED   key: VMS_ID   generator: GEN_VWOMODULESTUDIEGEBIED   rights: TVWOStudiegebiedenForm
-- owner: TImportOffTabellenForm
-- scope: VMS_ID IS NOT NULL
-- fields: VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(255) readonly
SELECT VMS_ID, VMS_VWOMODULE_FK, VMS_VWOSTUDIEGEBIED_FK, VMS_BEGINDATUM, VMS_EINDDATUM, VOM_CODE, VOM_OMSCHRIJVING,
       VMS_VERANDERDDOOR, VMS_VERANDERDOP
FROM VWOMODULESTUDIEGEBIED
LEFT JOIN VWOMODULE ON VOM_ID = VMS_VWOMODULE_FK
WHERE VMS_VWOSTUDIEGEBIED_FK = :VSG_ID
ORDER BY VOM_CODE, VMS_ID

-- The study areas a module floats in.
-- provider: DSPVWOModuleStudiegebieden
-- params: VOM_ID integer default -1
-- table: VWOMODULESTUDIEGEBIED   key: VMS_ID   generator: GEN_VWOMODULESTUDIEGEBIED   rights: TVWOModulesForm
-- owner: TImportOffTabellenForm
-- scope: VMS_ID IS NOT NULL
-- fields: VSG_CODE varchar(20) readonly, VSG_OMSCHRIJVING varchar(255) readonly
SELECT VMS_ID, VMS_VWOMODULE_FK, VMS_VWOSTUDIEGEBIED_FK, VMS_BEGINDATUM, VMS_EINDDATUM, VSG_CODE, VSG_OMSCHRIJVING,
       VMS_VERANDERDDOOR, VMS_VERANDERDOP
FROM VWOMODULESTUDIEGEBIED
LEFT JOIN VWOSTUDIEGEBIED ON VSG_ID = VMS_VWOSTUDIEGEBIED_FK
WHERE VMS_VWOMODULE_FK = :VOM_ID
ORDER BY VSG_CODE, VMS_ID
