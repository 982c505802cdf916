-- Web report cards printed per class group or per pupil of an entity (an
-- institution group of type 2 for one school year) or of one institution:
-- the point-book sites, the rows of job 488, the print models to choose
-- from, the class groups and pupils, and the institution list the screens
-- open from.

-- The point-book site of an entity in the school year.
-- provider: DSPSelectIGPBWebsite
-- params: IG_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT WW_ID, WW_DNS, WW_BASEURL
FROM INSTELLINGGROEP
JOIN WEBSITE ON WW_ID = IG_QVPUNTENBOEKSITE_FK
WHERE IG_ID = :IG_ID AND IG_TYPE = 2 AND IG_SCHOOLJAAR_FK = :SJ_ID
ORDER BY WW_DNS

-- The point-book sites of the entities of the school year an institution
-- belongs to.
-- provider: DSPSelectISPBWebsite
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT DISTINCT WW_ID, WW_DNS, WW_BASEURL
FROM INSTELLINGGROEPDET
JOIN INSTELLINGGROEP ON IG_ID = IGD_INSTELLINGGROEP_FK
JOIN WEBSITE ON WW_ID = IG_QVPUNTENBOEKSITE_FK
WHERE IGD_INSTELLING_FK = :IS_ID AND IG_TYPE = 2 AND IG_SCHOOLJAAR_FK = :SJ_ID
ORDER BY WW_DNS

-- The class groups of job 488: the chosen print model and the tick are the
-- screen's, the status and the fetched grades (J_MEMO) the server's.
-- provider: DSPWebAfdrukPrepareKlasgroep
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 488 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SELECTED char(1) column J_BOOLEAN1, RA_ID integer column J_INTEGER5, RA_CODE varchar(50) column J_TEXT1
-- fields: KG_ID integer readonly, VK_ID integer readonly, RVM_ID integer readonly, KL_ID integer readonly, VOLGORDE integer readonly
-- fields: J_EXTRALONGTEXT1 varchar(255) readonly, J_MEMO text readonly
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly, KG_CODE varchar(5) readonly
-- fields: KG_OMSCHRIJVING varchar(50) readonly, VK_CODE varchar(10) readonly, VK_OMSCHRIJVING varchar(80) readonly
SELECT J.J_ID, J.J_JOBID, J.J_JOBTYPE, J.J_TYPERECORD, J.J_BOOLEAN1 AS SELECTED, J.J_INTEGER1 AS KG_ID,
       J.J_INTEGER2 AS VK_ID, J.J_INTEGER3 AS RVM_ID, J.J_INTEGER4 AS KL_ID, J.J_INTEGER5 AS RA_ID,
       J.J_TEXT1 AS RA_CODE, J.J_INTEGER7 AS VOLGORDE, J.J_EXTRALONGTEXT1, J.J_MEMO,
       K.KL_CODE, K.KL_OMSCHRIJVING, G.KG_CODE, G.KG_OMSCHRIJVING, P.VK_CODE, P.VK_OMSCHRIJVING
FROM JOBDATA J
LEFT JOIN KLASGROEP G ON G.KG_ID = J.J_INTEGER1
LEFT JOIN KLAS K ON K.KL_ID = J.J_INTEGER4
LEFT JOIN VAKKENPAKKET P ON P.VK_ID = J.J_INTEGER2
WHERE J.J_JOBID = :J_JOBID AND J.J_JOBTYPE = :J_JOBTYPE
ORDER BY K.KL_CODE, G.KG_CODE, J.J_INTEGER7, J.J_ID

-- The pupils of one class group of job 488, in the order the job sorted
-- them.
-- provider: DSPWebAfdrukPrepareLeerling
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 488 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SELECTED char(1) column J_BOOLEAN1, RA_ID integer column J_INTEGER5, RA_CODE varchar(50) column J_TEXT1
-- fields: KG_ID integer readonly, VK_ID integer readonly, RVM_ID integer readonly, KL_ID integer readonly, VOLGORDE integer readonly
-- fields: LL_ID integer readonly, LL_VOORNAAM varchar(30) readonly, LL_NAAM varchar(50) readonly
-- fields: J_EXTRALONGTEXT1 varchar(255) readonly, J_MEMO text readonly
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly, KG_CODE varchar(5) readonly
-- fields: KG_OMSCHRIJVING varchar(50) readonly, VK_CODE varchar(10) readonly, VK_OMSCHRIJVING varchar(80) readonly
SELECT J.J_ID, J.J_JOBID, J.J_JOBTYPE, J.J_TYPERECORD, J.J_BOOLEAN1 AS SELECTED, J.J_INTEGER1 AS KG_ID,
       J.J_INTEGER2 AS VK_ID, J.J_INTEGER3 AS RVM_ID, J.J_INTEGER4 AS KL_ID, J.J_INTEGER5 AS RA_ID,
       J.J_TEXT1 AS RA_CODE, J.J_INTEGER7 AS VOLGORDE, J.J_INTEGER6 AS LL_ID, J.J_LONGTEXT1 AS LL_VOORNAAM,
       J.J_LONGTEXT2 AS LL_NAAM, J.J_EXTRALONGTEXT1, J.J_MEMO,
       K.KL_CODE, K.KL_OMSCHRIJVING, G.KG_CODE, G.KG_OMSCHRIJVING, P.VK_CODE, P.VK_OMSCHRIJVING
FROM JOBDATA J
LEFT JOIN KLASGROEP G ON G.KG_ID = J.J_INTEGER1
LEFT JOIN KLAS K ON K.KL_ID = J.J_INTEGER4
LEFT JOIN VAKKENPAKKET P ON P.VK_ID = J.J_INTEGER2
WHERE J.J_JOBID = :J_JOBID AND J.J_JOBTYPE = :J_JOBTYPE
ORDER BY K.KL_CODE, G.KG_CODE, J.J_INTEGER7, J.J_ID

-- The print models of the subject models that the subject packages of the
-- entity's institutions use in the school year (one row per model).
-- provider: DSPWebRapSelectAfdrukmodelInstellinggroep
-- params: SJ_ID integer default -1, IG_ID integer default -1
-- rights: *
-- fields: VK_ID integer
SELECT RA_ID, RA_CODE, RA_OMSCHRIJVING, MIN(VK_ID) AS VK_ID, RA_RAPPORTVAKKENMODEL_FK, RA_RAPPORTMEMOTYPE_FKP
FROM WEBRAPPORT
JOIN VAKKENPAKKET ON VK_RAPPORTVAKKENMODEL_FK = RA_RAPPORTVAKKENMODEL_FK
JOIN INSTELLINGGROEPDET ON IGD_INSTELLING_FK = VK_INSTELLING_FK
WHERE IGD_INSTELLINGGROEP_FK = :IG_ID AND VK_SCHOOLJAAR_FK = :SJ_ID
GROUP BY RA_ID, RA_CODE, RA_OMSCHRIJVING, RA_RAPPORTVAKKENMODEL_FK, RA_RAPPORTMEMOTYPE_FKP
ORDER BY RA_CODE, RA_ID

-- The same for the subject packages of one institution.
-- provider: DSPWebRapSelectAfdrukmodelInstelling
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: *
-- fields: VK_ID integer
SELECT RA_ID, RA_CODE, RA_OMSCHRIJVING, MIN(VK_ID) AS VK_ID, RA_RAPPORTVAKKENMODEL_FK, RA_RAPPORTMEMOTYPE_FKP
FROM WEBRAPPORT
JOIN VAKKENPAKKET ON VK_RAPPORTVAKKENMODEL_FK = RA_RAPPORTVAKKENMODEL_FK
WHERE VK_INSTELLING_FK = :IS_ID AND VK_SCHOOLJAAR_FK = :SJ_ID
GROUP BY RA_ID, RA_CODE, RA_OMSCHRIJVING, RA_RAPPORTVAKKENMODEL_FK, RA_RAPPORTMEMOTYPE_FKP
ORDER BY RA_CODE, RA_ID

-- The pupils of a class on a date, with their enrolment and the school
-- year's code (the documents in the report cabinet are filed under it).
-- provider: DSPRapportKlasLeerlingenDatum
-- params: KL_ID integer default -1, Datum date
-- rights: *
SELECT LB_ID, LB_KLASNUMMER, KG_ID, IU_ID, LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT, SJ_CODE
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :Datum AND LB_TOT >= :Datum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The class groups of the entity's institutions in the school year.
-- provider: DSPWebRapSelectKlasgroepSJenET
-- params: SJ_ID integer default -1, IG_ID integer default -1
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KL_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLINGGROEPDET ON IGD_INSTELLING_FK = KL_INSTELLING_FK
WHERE IGD_INSTELLINGGROEP_FK = :IG_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KG_CODE, KG_ID

-- The class groups of one institution in the school year.
-- provider: DSPWebRapSelectKlasgroepSJenIS
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KL_CODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KG_CODE, KG_ID

-- The institutions the web-report screens per institution open from.
-- provider: DSPWebRapBrowseInstelling
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_FLAGS, IS_KLEUR, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM,
       SC_GEMEENTE_FK, GM_POSTNUMMER, GM_DEELGEMEENTE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
ORDER BY IS_CODE

-- The subjects of an entity, each with its official subject.
-- provider: DSPINSTELLINGGROEPINGVAK
-- params: IG_ID integer default -1
-- table: INSTELLINGGROEPINGVAK   key: IGV_ID   generator: GEN_INSTELLINGGROEPINGVAK   rights: TEntiteitVakkenForm
-- fields: OV_CODE varchar(10) readonly, OV_OMSCHRIJVING varchar(120) readonly
SELECT IGV_ID, IGV_CODE, IGV_NAAMGEBRUIKER, IGV_OFFICIEELVAK_FK, IGV_FLAGS, IGV_INSTELLINGGROEP_FK,
       IGV_VERANDERDDOOR, IGV_VERANDERDOP, OV_CODE, OV_OMSCHRIJVING
FROM INSTELLINGGROEPINGVAK
LEFT JOIN OFFICIEELVAK ON OV_ID = IGV_OFFICIEELVAK_FK
WHERE IGV_INSTELLINGGROEP_FK = :IG_ID
ORDER BY IGV_CODE, IGV_ID

-- The official subjects of the organised subjects of an entity's
-- institutions.
-- provider: DSPSelectISOffVakPerIG
-- params: IG_ID integer default -1
-- rights: *
-- fields: OV_RUBRICERING varchar(10), OV_HOOFDSTRUCTUUR varchar(10)
SELECT DISTINCT OV_ID, OV_CODE, OV_OMSCHRIJVING, R.P_CODE AS OV_RUBRICERING, OV_TAALVAK,
       CAST(NULL AS VARCHAR(10)) AS OV_HOOFDSTRUCTUUR
FROM OFFICIEELVAK
JOIN INGERICHTVAK ON IV_OFFICIEELVAK_FK = OV_ID
JOIN INSTELLINGGROEPDET ON IGD_INSTELLING_FK = IV_INSTELLING_FK
LEFT JOIN PARMTAB R ON R.P_ID = OV_RUBRICERING_FKP
WHERE IGD_INSTELLINGGROEP_FK = :IG_ID
ORDER BY OV_CODE, OV_ID

-- The organised subjects of the entity's institutions that no subject of
-- the entity bundles yet.
-- provider: DSPSelectIGVMogelijkeVakken
-- params: IGV_ID integer default -1
-- rights: *
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IS_CODE, IS_NAAMGEBRUIKER
FROM INSTELLINGGROEPINGVAK G
JOIN INSTELLINGGROEPDET ON IGD_INSTELLINGGROEP_FK = G.IGV_INSTELLINGGROEP_FK
JOIN INGERICHTVAK ON IV_INSTELLING_FK = IGD_INSTELLING_FK
JOIN INSTELLING ON IS_ID = IV_INSTELLING_FK
WHERE G.IGV_ID = :IGV_ID
  AND NOT EXISTS (SELECT 1 FROM INSTELLINGGROEPINGVAKDET D
                  JOIN INSTELLINGGROEPINGVAK E ON E.IGV_ID = D.IGIV_INSTELLINGGROEPINGVAK_FK
                  WHERE D.IGIV_INGVAK_FK = IV_ID AND E.IGV_INSTELLINGGROEP_FK = G.IGV_INSTELLINGGROEP_FK)
ORDER BY IV_CODE, IS_CODE, IV_ID

-- The organised subjects an entity subject bundles.
-- provider: DSPIGIV
-- params: IGV_ID integer default -1
-- table: INSTELLINGGROEPINGVAKDET   key: IGIV_ID   generator: GEN_INSTELLINGGROEPINGVAKDET   rights: TEntiteitVakkenForm
-- fields: IV_CODE varchar(10) readonly, IV_NAAMGEBRUIKER varchar(80) readonly, IS_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT IGIV_ID, IGIV_INGVAK_FK, IGIV_INSTELLINGGROEPINGVAK_FK, IGIV_VERANDERDDOOR, IGIV_VERANDERDOP,
       IV_CODE, IV_NAAMGEBRUIKER, IS_CODE, IS_NAAMGEBRUIKER
FROM INSTELLINGGROEPINGVAKDET
LEFT JOIN INGERICHTVAK ON IV_ID = IGIV_INGVAK_FK
LEFT JOIN INSTELLING ON IS_ID = IV_INSTELLING_FK
WHERE IGIV_INSTELLINGGROEPINGVAK_FK = :IGV_ID
ORDER BY IV_CODE, IS_CODE, IGIV_ID

-- The school-year divisions of an entity (of the school year, when one is
-- given), each with its year evaluation.
-- provider: DSPWebRapSelectSchooljaarIndeling
-- params: IG_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT SI_ID, SI_CODE, SI_OMSCHRIJVING, SI_FLAGS, SI_INSTELLINGGROEP_FK, SI_VERANDERDDOOR, SI_VERANDERDOP,
       J.JE_ID, J.JE_AANTALPERIODES, J.JE_FLAGS
FROM SCHOOLJAARINDELING
JOIN INSTELLINGGROEP ON IG_ID = SI_INSTELLINGGROEP_FK
LEFT JOIN JAAREVALUATIE J ON J.JE_SCHOOLJAARINDELING_FK = SI_ID
WHERE SI_INSTELLINGGROEP_FK = :IG_ID AND (:SJ_ID = -1 OR IG_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY SI_CODE, SI_ID

-- The synthesis periods of a year evaluation.
-- provider: DSPWebRapSelectPeriodeEvaluatie
-- params: JE_ID integer default -1
-- rights: *
SELECT PEV_ID, PEV_JAAREVALUATIE_FK, PEV_VOLGORDE, PEV_CODE, PEV_OMSCHRIJVING, PEV_AANTALDW, PEV_AANTALEX, PEV_FLAGS
FROM PERIODEEVALUATIE
WHERE PEV_JAAREVALUATIE_FK = :JE_ID
ORDER BY PEV_VOLGORDE, PEV_ID

-- The daily-work and exam periods of a synthesis period.
-- provider: DSPWebRapPeriodes
-- params: PEV_ID integer default -1
-- rights: *
SELECT WRP_ID AS ID, WRP_PERIODEEVALUATIE_FK AS PEVID, WRP_VOLGORDE AS VOLGORDE, WRP_CODE AS CODE,
       WRP_OMSCHRIJVING AS OMSCHRIJVING, WRP_PERIODETYPE AS PERIODETYPE, WRP_VERANDERDDOOR AS VERANDERDDOOR,
       WRP_VERANDERDOP AS VERANDERDOP
FROM WEBRAPPERIODE
WHERE WRP_PERIODEEVALUATIE_FK = :PEV_ID
ORDER BY WRP_VOLGORDE, WRP_ID

-- The subject models of the institutions of an entity.
-- provider: DSPWebRapSelectRapportVakkenModel
-- params: IG_ID integer default -1
-- rights: *
SELECT RVM_ID, RVM_CODE, RVM_OMSCHRIJVING, RVM_FLAGS, RVM_INSTELLING_FK, RVM_SCHOOLJAAR_FK, RVM_VERANDERDDOOR,
       RVM_VERANDERDOP
FROM RAPPORTVAKKENMODEL
WHERE RVM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :IG_ID)
ORDER BY RVM_CODE, RVM_ID

-- provider: DSPWebRapVakkenmodelVakkenBlok
-- params: RVM_ID integer default -1
-- rights: *
SELECT RVL_ID, RVL_RAPPORTVAKKENMODEL_FK, RVL_VOLGORDE, RVL_CODE, RVL_OMSCHRIJVING, RVL_GEWICHT, RVL_FLAGS,
       RVL_VERANDERDDOOR, RVL_VERANDERDOP
FROM RAPPORTVAKKENBLOK
WHERE RVL_RAPPORTVAKKENMODEL_FK = :RVM_ID
ORDER BY RVL_VOLGORDE, RVL_ID

-- provider: DSPWebRapVakkenmodelVak
-- params: RVM_ID integer default -1
-- rights: *
SELECT RVV_ID, RVV_RAPPORTVAKKENMODEL_FK, RVV_RAPPORTVAKKENBLOK_FK, RVV_VOLGORDE, RVV_CODE, RVV_OMSCHRIJVING,
       RVV_GEWICHT, RVV_FLAGS, RVV_VERANDERDDOOR, RVV_VERANDERDOP
FROM RAPPORTVAKKENVAK
WHERE RVV_RAPPORTVAKKENMODEL_FK = :RVM_ID
ORDER BY RVV_VOLGORDE, RVV_ID

-- The subject parts of a model; their school-year division is set here.
-- provider: DSPWebRapVakkenmodelVakonderdelen
-- params: RVM_ID integer default -1
-- table: RAPPORTVAKONDERDEEL   key: RVO_ID   generator: GEN_RAPPORTVAKKENONDERDEEL   rights: TWebRapVakkenModelForm
SELECT RVO_ID, RVO_RAPPORTVAKKENMODEL_FK, RVO_RAPPORTVAKKENVAK_FK, RVO_VOLGORDE, RVO_CODE, RVO_OMSCHRIJVING,
       RVO_GEWICHT, RVO_INGERICHTVAK_FK, RVO_SCHOOLJAARINDELING_FK, RVO_VERANDERDDOOR, RVO_VERANDERDOP
FROM RAPPORTVAKONDERDEEL
WHERE RVO_RAPPORTVAKKENMODEL_FK = :RVM_ID
ORDER BY RVO_VOLGORDE, RVO_ID

-- The style sheets of an entity: the style sheet itself is a
-- component stream in RSS_STYLESHEET.
-- provider: DSPWebRapStyleSheet
-- params: IG_ID integer default -1
-- table: RAPPORTSTYLESHEET   key: RSS_ID   generator: GEN_RAPPORTSTYLESHEET   rights: TWebRapStyleSheetForm
SELECT RSS_ID, RSS_CODE, RSS_OMSCHRIJVING, RSS_STYLESHEET, RSS_INSTELLINGSGROEP_FK, RSS_VERANDERDDOOR, RSS_VERANDERDOP
FROM RAPPORTSTYLESHEET
WHERE RSS_INSTELLINGSGROEP_FK = :IG_ID
ORDER BY RSS_CODE, RSS_ID
