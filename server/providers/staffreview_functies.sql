-- The functions staff hold through a service relation, their personalised
-- lines, and the competences of the catalogue, of functions and of staff
-- functions.

-- The functions of a service relation.
-- provider: DSPDienstverbandFuncties
-- params: DV_ID integer default -1
-- table: DIENSTVERBANDFUNCTIE   key: DU_ID   generator: GEN_DIENSTVERBANDFUNCTIE   rights: TDienstverbandFunctiesForm   owner: TDienstverbandFunctiesForm
-- fields: SC_ID integer readonly
SELECT DU_ID, DU_DIENSTVERBAND_FK, DU_FUNCTIE_FK, DU_VAN, DU_TOT, DU_OPMERKING, DU_FLAGS, DU_CATEGORIE_FKP,
       DU_WERKPLAATS_FKP, DU_ROL_FKP, DU_VERANDERDDOOR, DU_VERANDERDOP, DV_SCHOOL_FK AS SC_ID
FROM DIENSTVERBANDFUNCTIE
JOIN DIENSTVERBAND ON DV_ID = DU_DIENSTVERBAND_FK
WHERE DU_DIENSTVERBAND_FK = :DV_ID
ORDER BY DU_VAN, DU_ID

-- The function definitions of a function type, as the pickers list them.
-- provider: DSPSelectFunctieDefinitie
-- params: FunctieType integer default 1
-- rights: *
SELECT FB_ID, FB_CODE, FB_TITEL, FB_FLAGS
FROM FUNCTIEBESCHRIJVING
WHERE FB_TYPE = :FunctieType
ORDER BY FB_CODE, FB_ID

-- The holders of a function in an institution's school: the service-relation
-- functions of relations that run during the period, with the person.
-- provider: DSPPersoneelInFunctiePerIS
-- params: SC_ID integer default -1, FB_ID integer default -1, BeginDatum date, EindDatum date
-- table: DIENSTVERBANDFUNCTIE   key: DU_ID   generator: GEN_DIENSTVERBANDFUNCTIE   rights: TPersoneelFunctieInGroep   owner: TDienstverbandFunctiesForm
-- fields: DV_ID integer readonly, PS_ID integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_NAAMSORT varchar(50) readonly, PS_VOORNAAMSORT varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_GEBOORTEDATUM date readonly
SELECT DU_ID, DU_DIENSTVERBAND_FK, DU_FUNCTIE_FK, DU_VAN, DU_TOT, DU_FLAGS, DU_VERANDERDDOOR, DU_VERANDERDOP,
       DV_ID, PS_ID, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM
FROM DIENSTVERBANDFUNCTIE
JOIN DIENSTVERBAND ON DV_ID = DU_DIENSTVERBAND_FK
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE DV_SCHOOL_FK = :SC_ID AND DU_FUNCTIE_FK = :FB_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DU_ID

-- The print templates of a service-relation function's definition.
-- provider: DSPGetDVFunctieReports
-- params: DU_ID integer default -1
-- rights: *
SELECT FB_ID, FB_FORMULIER, FB_GEPERSONALISEERDFORMULIER
FROM DIENSTVERBANDFUNCTIE
JOIN FUNCTIEBESCHRIJVING ON FB_ID = DU_FUNCTIE_FK
WHERE DU_ID = :DU_ID

-- The personalised lines of a service-relation function in one section.
-- provider: DSPPersoneelFunctieDetails
-- params: DU_ID integer default -1, P_ID integer default -1
-- table: DIENSTVERBANDFUNCTIEDETAIL   key: DUD_ID   generator: GEN_DIENSTVERBANDFUNCTIEDETAIL   rights: TPersoneelFunctiePersonalisatieForm
SELECT DUD_ID, DUD_DIENSTVERBANDFUNCTIE_FK, DUD_SECTIE_FKP, DUD_SOURCE_FK, DUD_VOLGORDE, DUD_CODE, DUD_OMSCHRIJVING,
       DUD_TYPERECORD, DUD_FLAGS, DUD_VERANDERDDOOR, DUD_VERANDERDOP
FROM DIENSTVERBANDFUNCTIEDETAIL
WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :DU_ID AND DUD_SECTIE_FKP = :P_ID
ORDER BY DUD_VOLGORDE, DUD_ID

-- The sections of a service-relation function: those of its definition's
-- lines and of its own lines.
-- provider: DSPDVFunctieSecties
-- params: DU_ID integer default -1
-- rights: *
SELECT P_ID, P_CODE, P_EXTRA, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_ID IN (SELECT FBD_SECTIETYPE_FKP FROM FUNCTIEBESCHRIJVINGDETAIL
               JOIN DIENSTVERBANDFUNCTIE ON DU_FUNCTIE_FK = FBD_FUNCTIE_FK WHERE DU_ID = :DU_ID)
   OR P_ID IN (SELECT DUD_SECTIE_FKP FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :DU_ID)
ORDER BY P_CODE, P_ID

-- The colleagues in the school who hold the same function (this one left
-- out).
-- provider: DSPSelectPSDVFunctie
-- params: DU_ID integer default -1, DU_FUNCTIE_FK integer default -1, SC_ID integer default -1
-- rights: *
SELECT DU_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM
FROM DIENSTVERBANDFUNCTIE
JOIN DIENSTVERBAND ON DV_ID = DU_DIENSTVERBAND_FK
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE DU_FUNCTIE_FK = :DU_FUNCTIE_FK AND DV_SCHOOL_FK = :SC_ID AND DU_ID <> :DU_ID
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DU_ID

-- The personalised lines of a service-relation function with their
-- section, in section order.
-- provider: DSPSelectPersFunctieDetailsTV
-- params: DU_ID integer default -1
-- rights: *
SELECT DUD_ID, DUD_SECTIE_FKP, P_CODE AS DUD_SECTIE_CODE, P_OMSCHRIJVING AS DUD_SECTIE_OMSCHRIJVING, DUD_VOLGORDE,
       DUD_CODE, DUD_OMSCHRIJVING
FROM DIENSTVERBANDFUNCTIEDETAIL
LEFT JOIN PARMTAB ON P_ID = DUD_SECTIE_FKP
WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :DU_ID
ORDER BY P_CODE, DUD_SECTIE_FKP, DUD_VOLGORDE, DUD_ID

-- The catalogue of competences with the description of their cluster.
-- provider: DSPCompetenties
-- table: COMPETENTIE   key: CP_ID   generator: GEN_COMPETENTIE   rights: TCompetentiesFicheForm
-- fields: CP_CLUSTER varchar(200) readonly
SELECT CP_ID, CP_CLUSTER_FKP, CP_CODE, CP_NAAM, CP_VOLGORDE, CP_DEFINITIE, CP_FLAGS, CP_TYPE, CP_VERANDERDDOOR,
       CP_VERANDERDOP, P_OMSCHRIJVING AS CP_CLUSTER
FROM COMPETENTIE
LEFT JOIN PARMTAB ON P_ID = CP_CLUSTER_FKP
ORDER BY CP_VOLGORDE, CP_ID

-- The indicators of a competence.
-- provider: DSPCompetentieIndicatoren
-- params: CP_ID integer default -1
-- table: COMPETENTIEDETAIL   key: CPD_ID   generator: GEN_COMPETENTIEDETAIL   rights: TCompetentiesFicheForm
SELECT CPD_ID, CPD_COMPETENTIE_FK, CPD_VOLGORDE, CPD_OMSCHRIJVING, CPD_VERANDERDDOOR, CPD_VERANDERDOP
FROM COMPETENTIEDETAIL
WHERE CPD_COMPETENTIE_FK = :CP_ID
ORDER BY CPD_VOLGORDE, CPD_ID

-- The competences a function definition requires.
-- provider: DSPFunctieCompetenties
-- params: FB_ID integer default -1
-- table: FUNCTIEBESCHRIJVINGCOMPETENTIE   key: FBC_ID   generator: GEN_FUNCTIEBESCHRIJVINGCOMPETENTIE   rights: TFunctieCompetentiesForm
SELECT FBC_ID, FBC_FUNCTIEBESCHRIJVING_FK, FBC_COMPETENTIE_FK, FBC_VEREISTNIVEAU_FKP, FBC_NIVEAUBEHALENOP_FKP,
       FBC_VERANDERDDOOR, FBC_VERANDERDOP
FROM FUNCTIEBESCHRIJVINGCOMPETENTIE
WHERE FBC_FUNCTIEBESCHRIJVING_FK = :FB_ID
ORDER BY FBC_ID

-- The competences wanted in a staff member's function.
-- provider: DSPPersoneelCompetenties
-- params: DU_ID integer default -1
-- table: PERSONEELCOMPETENTIE   key: PSC_ID   generator: GEN_PERSONEELCOMPETENTIE   rights: TPersoneelCompetentiesForm
SELECT PSC_ID, PSC_DIENSTVERBANDFUNCTIE_FK, PSC_COMPETENTIE_FK, PSC_VEREISTNIVEAU_FKP, PSC_NIVEAUBEHALENOP_FKP,
       PSC_OPMERKING, PSC_FLAGS, PSC_VERANDERDDOOR, PSC_VERANDERDOP
FROM PERSONEELCOMPETENTIE
WHERE PSC_DIENSTVERBANDFUNCTIE_FK = :DU_ID
ORDER BY PSC_ID

-- The competences as the pickers list them.
-- provider: DSPSelectCompetentie
-- rights: *
SELECT CP_ID, CP_CLUSTER_FKP, CP_CODE, CP_NAAM, CP_VOLGORDE, CP_FLAGS, P_OMSCHRIJVING AS CP_CLUSTER
FROM COMPETENTIE
LEFT JOIN PARMTAB ON P_ID = CP_CLUSTER_FKP
ORDER BY CP_VOLGORDE, CP_ID
