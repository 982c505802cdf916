-- The import of the department's organised offices and subjects, the MNGI
-- contact persons and the adult-education tables. Writes need the rights
-- of the official-tables screen (TImportOffTabellenForm).

-- The office-control table; AM_ID -1 gives every row, another value the
-- rows of that office.
-- provider: DSPAmbtControle
-- params: AM_ID integer default -1
-- table: AMBTCONTROLE   key: AC_ID   generator: GEN_AMBTCONTROLE   rights: TAmbtControleForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: AC_ID IS NOT NULL
SELECT AC_ID, AC_RECORDTYPE, AC_AMBT_FK, AC_HOOFDSTRUCTUUR_FKP, AC_OPLEIDINGSVORM_FKP, AC_SOORT_FKP,
       AC_PERSONEELSCATEGORIE_FKP, AC_PERSONEELSCATEGORIE_REGL_FKP, AC_SGINSTELLING, AC_VAKVERPLICHT,
       AC_GELDIGVAN, AC_GELDIGTOT, AC_EINDEREGISTRATIE, AC_VERANDERDDOOR, AC_VERANDERDOP
FROM AMBTCONTROLE
WHERE :AM_ID = -1 OR AC_AMBT_FK = :AM_ID
ORDER BY AC_ID

-- The subject-office table, official rows and the school's own; OV_ID -1
-- gives every row, another value the rows of that subject.
-- provider: DSPOffVakAmbt
-- params: OV_ID integer default -1
-- table: OFFICIEELVAKAMBT   key: OA_ID   generator: GEN_OFFICIEELVAKAMBT   rights: TOffVakAmbtForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: OA_ID IS NOT NULL
SELECT OA_ID, OA_RECORDTYPE, OA_OFFICIEELVAK_FK, OA_AMBT_FK, OA_HOOFDSTRUCTUUR_FKP, OA_OPLEIDINGSVORM_FKP,
       OA_ONDERWIJSVORM_FKP, OA_GRAAD_FKP, OA_GEEN_LESUUR, OA_GELIJKSTELLING, OA_BEGINDATUM, OA_EINDDATUM,
       OA_EINDEREGISTRATIE, OA_SGINSTELLING, OA_VERANDERDDOOR, OA_VERANDERDOP
FROM OFFICIEELVAKAMBT
WHERE :OV_ID = -1 OR OA_OFFICIEELVAK_FK = :OV_ID
ORDER BY OA_ID

-- provider: DSPMNGICONTACT
-- table: MNGICONTACT   key: MNGI_ID   generator: GEN_MNGICONTACT   rights: TImportOffTabellenForm
SELECT MNGI_ID, MNGI_EMAIL, MNGI_NAAM, MNGI_TELEFOON, MNGI_GSM, MNGI_VERANDERDDOOR, MNGI_VERANDERDOP
FROM MNGICONTACT
ORDER BY MNGI_ID

-- The school's establishment locations with the number of their
-- institution (read only: the import only looks locations up).
-- provider: DSPVestigingsplaats
-- rights: TImportOffTabellenForm
SELECT VP_ID, VP_INSTELLING_FK, VP_DISCIMUSNUMMER, VP_NAAM, VP_VERANDERDDOOR, VP_VERANDERDOP, SC_INSTELLINGSNUMMER
FROM VESTIGINGSPLAATS
JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
ORDER BY VP_ID

-- The links between contacts and locations.
-- provider: DSPMNGIContactVest
-- table: MNGICONTACTVEST   key: MNVP_ID   generator: GEN_MNGICONTACTVEST   rights: TImportOffTabellenForm
SELECT MNVP_ID, MNVP_MNGICONTACT_FK, MNVP_VESTIGINGSPLAATS_FK, MNVP_VERANDERDDOOR, MNVP_VERANDERDOP
FROM MNGICONTACTVEST
ORDER BY MNVP_ID

-- The official CVO courses, for the import and the courses screen: a
-- course of the department ("O") is changed by the user with id 0 (and an
-- administrator, who runs the import) only.
-- provider: DSPOSPOffOpleiding
-- table: OSPOFFOPLEIDING   key: OO_ID   generator: GEN_OSPOFFOPLEIDING   rights: TImportOffTabellenForm|TOSPOffOpleidingForm|TVWOOpleidingenForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(OO_TYPERECORD, '') = 'U' OR :QUMO_USERID = 0 OR :QUMO_ADMIN = 1
SELECT OO_ID, OO_CODE, OO_OMSCHRIJVING, OO_TYPERECORD, OO_BEGINDATUM, OO_EINDDATUM, OO_DELER,
       OO_AFWIJKENDEMINIMUMLEEFTIJD, OO_GEANNULEERD, OO_OPLEIDINGSGEBIED_FK, OO_TARIEVEN, OO_WACHTLIJSTOPVOLGING,
       OO_ISCEDNIVEAU_FK, OO_ONDERWIJSVORM_FK, OO_ORGANISATIEVORM_FK, OO_TAAL_FK, OO_VLAAMSKWALIFICATIENIVEAU_FK,
       OO_VERANDERDDOOR, OO_VERANDERDOP
FROM OSPOFFOPLEIDING
ORDER BY OO_CODE, OO_TYPERECORD

-- provider: DSPOSPOffOpleidingHist
-- table: OSPOFFOPLEIDINGHIST   key: OOH_ID   generator: GEN_OSPOFFOPLEIDINGHIST   rights: TImportOffTabellenForm
SELECT OOH_ID, OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM, OOH_EINDDATUM, OOH_HOMOGENEOPLEIDING, OOH_VERANDERDDOOR,
       OOH_VERANDERDOP
FROM OSPOFFOPLEIDINGHIST
ORDER BY OOH_ID

-- The study areas, for the import and the study-areas screen (as the
-- courses: official rows for the user with id 0 and the importing
-- administrator).
-- provider: DSPVWOStudiegebieden
-- table: VWOSTUDIEGEBIED   key: VSG_ID   generator: GEN_VWOSTUDIEGEBIED   rights: TImportOffTabellenForm|TVWOStudiegebiedenForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(VSG_RECORDTYPE, '') = 'U' OR :QUMO_USERID = 0 OR :QUMO_ADMIN = 1
SELECT VSG_ID, VSG_CODE, VSG_OMSCHRIJVING, VSG_RECORDTYPE, VSG_BEGINDATUM, VSG_EINDDATUM, VSG_VERANDERDDOOR,
       VSG_VERANDERDOP
FROM VWOSTUDIEGEBIED
ORDER BY VSG_CODE, VSG_RECORDTYPE

-- The modules, as the combinations look them up by code; the career
-- screen's concurrent-module search reads their dates too; the modules
-- screen keeps them (official rows for the user with id 0 only).
-- provider: DSPVWOMODULES
-- table: VWOMODULE   key: VOM_ID   generator: GEN_VWOMODULE   rights: TImportOffTabellenForm|TVWOLoopbaanForm|TVWOModulesForm
-- owner: TImportOffTabellenForm
-- scope: COALESCE(VOM_RECORDTYPE, '') = 'U' OR :QUMO_USERID = 0
SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, VOM_BEGINDATUM, VOM_EINDDATUM, VOM_RECORDTYPE, VOM_VERANDERDDOOR,
       VOM_VERANDERDOP
FROM VWOMODULE
ORDER BY VOM_CODE

-- The combinations study area - course, for the import and the
-- combinations screen (with the codes and descriptions of both sides).
-- provider: DSPVWOStudiegebiedOpleidingCombinaties
-- table: VWOSTUDIEGEBIEDOPLEIDING   key: VSO_ID   generator: GEN_VWOSTUDIEGEBIEDOPLEIDING   rights: TImportOffTabellenForm|TVWOPleidingStudiegebiedCombinatiesForm
-- owner: TImportOffTabellenForm
-- scope: VSO_ID IS NOT NULL
-- fields: OO_CODE varchar(20) readonly, OO_OMSCHRIJVING varchar(255) readonly, VSG_CODE varchar(20) readonly, VSG_OMSCHRIJVING varchar(255) readonly
SELECT VSO_ID, VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK, VSO_BEGINDATUM, VSO_EINDDATUM, VSO_VERANDERDDOOR,
       VSO_VERANDERDOP,
       (SELECT OO_CODE FROM OSPOFFOPLEIDING WHERE OO_ID = VSO_OSPOFFOPLEIDING_FK) AS OO_CODE,
       (SELECT OO_OMSCHRIJVING FROM OSPOFFOPLEIDING WHERE OO_ID = VSO_OSPOFFOPLEIDING_FK) AS OO_OMSCHRIJVING,
       (SELECT VSG_CODE FROM VWOSTUDIEGEBIED WHERE VSG_ID = VSO_VWOSTUDIEGEBIED_FK) AS VSG_CODE,
       (SELECT VSG_OMSCHRIJVING FROM VWOSTUDIEGEBIED WHERE VSG_ID = VSO_VWOSTUDIEGEBIED_FK) AS VSG_OMSCHRIJVING
FROM VWOSTUDIEGEBIEDOPLEIDING
ORDER BY VSO_ID

-- The combinations module - course, for the import and the combinations
-- screen.
-- provider: DSPVWOModuleOpleidingCombinaties
-- table: VWOMODULEOPLEIDING   key: VMO_ID   generator: GEN_VWOMODULEOPLEIDING   rights: TImportOffTabellenForm|TVWOModuleOpleidingCombinatiesForm
-- owner: TImportOffTabellenForm
-- scope: VMO_ID IS NOT NULL
-- fields: OO_CODE varchar(20) readonly, OO_OMSCHRIJVING varchar(255) readonly, VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(255) readonly
SELECT VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK, VMO_BEGINDATUM, VMO_EINDDATUM, VMO_VERANDERDDOOR,
       VMO_VERANDERDOP,
       (SELECT OO_CODE FROM OSPOFFOPLEIDING WHERE OO_ID = VMO_OSPOFFOPLEIDING_FK) AS OO_CODE,
       (SELECT OO_OMSCHRIJVING FROM OSPOFFOPLEIDING WHERE OO_ID = VMO_OSPOFFOPLEIDING_FK) AS OO_OMSCHRIJVING,
       (SELECT VOM_CODE FROM VWOMODULE WHERE VOM_ID = VMO_VWOMODULE_FK) AS VOM_CODE,
       (SELECT VOM_OMSCHRIJVING FROM VWOMODULE WHERE VOM_ID = VMO_VWOMODULE_FK) AS VOM_OMSCHRIJVING
FROM VWOMODULEOPLEIDING
ORDER BY VMO_ID

-- The floating modules (module - study area), for the import, the
-- enrolment wizard and the floating-modules screen.
-- provider: DSPVWOModuleStudiegebiedCombinaties
-- table: VWOMODULESTUDIEGEBIED   key: VMS_ID   generator: GEN_VWOMODULESTUDIEGEBIED   rights: TImportOffTabellenForm|TVWOInschrijfWizardForm|TVWOZwevendeModulesForm   owner: TImportOffTabellenForm
-- scope: VMS_ID IS NOT NULL
-- fields: VSG_OMSCHRIJVING varchar(255) readonly, VSG_CODE varchar(20) readonly, VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(255) readonly
SELECT VMS_ID, VMS_VWOMODULE_FK, VMS_VWOSTUDIEGEBIED_FK, VMS_BEGINDATUM, VMS_EINDDATUM, VMS_VERANDERDDOOR,
       VMS_VERANDERDOP, (SELECT VSG_OMSCHRIJVING FROM VWOSTUDIEGEBIED WHERE VSG_ID = VMS_VWOSTUDIEGEBIED_FK) AS VSG_OMSCHRIJVING,
       (SELECT VSG_CODE FROM VWOSTUDIEGEBIED WHERE VSG_ID = VMS_VWOSTUDIEGEBIED_FK) AS VSG_CODE,
       (SELECT VOM_CODE FROM VWOMODULE WHERE VOM_ID = VMS_VWOMODULE_FK) AS VOM_CODE,
       (SELECT VOM_OMSCHRIJVING FROM VWOMODULE WHERE VOM_ID = VMS_VWOMODULE_FK) AS VOM_OMSCHRIJVING
FROM VWOMODULESTUDIEGEBIED
ORDER BY VMS_ID
