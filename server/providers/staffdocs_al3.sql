-- Providers of the hour-package statements AL3 and AL3bis: the document,
-- the statement with its grid and totals, its staff members, their hours
-- and the rows of the detail print (job 82). Each writes only the rows of
-- its own document (scope).

-- The document of a statement (or of a general staff document); deleting
-- it takes the statement and its hours along.
-- provider: DSPDocumentData
-- params: DC_ID integer default -1
-- table: INSTELLINGDOCUMENT   key: DC_ID   rights: TAL3Form|TAL3BisForm
-- scope: DC_ID = :DC_ID
-- fields: IS_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(120) readonly, SC_INSTELLINGSNUMMER varchar(20) readonly
SELECT DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER,
       DC_VERANDERDDOOR, DC_VERANDERDOP
FROM INSTELLINGDOCUMENT
LEFT JOIN INSTELLING ON IS_ID = DC_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE DC_ID = :DC_ID

-- The statement of a document.
-- provider: DSPAL3
-- params: DC_ID integer default -1
-- table: AL3   key: AL3_ID   generator: GEN_AL3   rights: TAL3Form|TAL3BisForm
-- scope: AL3_DOCUMENT_FK = :DC_ID
SELECT *
FROM AL3
WHERE AL3_DOCUMENT_FK = :DC_ID

-- The staff members with hours in a statement.
-- provider: DSPAL3Personeel
-- params: AL3_ID integer default -1
-- rights: TAL3Form|TAL3BisForm
SELECT DISTINCT AL3D_PERSONEEL_FK, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_NAAMSORT, PS_VOORNAAMSORT
FROM AL3DETAIL
JOIN PERSONEEL ON PS_ID = AL3D_PERSONEEL_FK
WHERE AL3D_AL3_FK = :AL3_ID
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, AL3D_PERSONEEL_FK

-- The hours of a statement by staff member, function, grade and form, with
-- the codes and descriptions of what they name.
-- provider: DSPAL3Detail
-- params: AL3_ID integer default -1
-- table: AL3DETAIL   key: AL3D_ID   generator: GEN_AL3DETAIL   rights: TAL3Form|TAL3BisForm
-- scope: AL3D_AL3_FK = :AL3_ID
-- fields: AL3D_ADMTOESTAND varchar(10) readonly, AL3D_GRAAD varchar(10) readonly, AL3D_ONDERWIJSVORM varchar(10) readonly, AL3D_AMBT varchar(120) readonly, AL3D_VAK varchar(120) readonly, AL3D_GELIJKSTELVAK varchar(120) readonly, AL3D_VAKCODE varchar(10) readonly
SELECT AL3D_ID, AL3D_AL3_FK, AL3D_PERSONEEL_FK, AL3D_UREN, AL3D_ADMTOESTAND_FKP, AL3D_GRAAD_FKP, AL3D_ONDERWIJSVORM_FKP,
       AL3D_AMBT_FK, AL3D_VAK_FK, AL3D_VAKGELIJKSTELLING_FK, AL3D_TOTAAL, AL3D_TOTAALAMBT, AL3D_OPMERKING1,
       AL3D_OPMERKING2, AL3D_VERANDERDDOOR, AL3D_VERANDERDOP, AL3D_ONDERWIJSVORMGELIJKST_FKP,
       ADM.P_CODE AS AL3D_ADMTOESTAND, GR.P_CODE AS AL3D_GRAAD, OD.P_CODE AS AL3D_ONDERWIJSVORM,
       AM_OMSCHRIJVING AS AL3D_AMBT, OV.OV_OMSCHRIJVING AS AL3D_VAK, GV.OV_OMSCHRIJVING AS AL3D_GELIJKSTELVAK,
       OV.OV_CODE AS AL3D_VAKCODE
FROM AL3DETAIL
LEFT JOIN PARMTAB ADM ON ADM.P_ID = AL3D_ADMTOESTAND_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AL3D_GRAAD_FKP
LEFT JOIN PARMTAB OD ON OD.P_ID = AL3D_ONDERWIJSVORM_FKP
LEFT JOIN AMBT ON AM_ID = AL3D_AMBT_FK
LEFT JOIN OFFICIEELVAK OV ON OV.OV_ID = AL3D_VAK_FK
LEFT JOIN OFFICIEELVAK GV ON GV.OV_ID = AL3D_VAKGELIJKSTELLING_FK
WHERE AL3D_AL3_FK = :AL3_ID
ORDER BY AL3D_PERSONEEL_FK, AL3D_ID

-- The rows of a statement's detail print (job 82).
-- provider: DSPAL3Print
-- params: J_JOBID integer default -1 alias JobID
-- rights: TAL3Form|TAL3BisForm
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3,
       J_LONGTEXT1, J_LONGTEXT2, J_FLOAT1, J_FLOAT2, J_FLOAT3, J_FLOAT4, J_FLOAT5, J_CURRENCY1, J_CURRENCY2,
       J_CURRENCY3, J_CURRENCY4, J_CURRENCY5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 82
ORDER BY J_ID

-- The general document of a staff member's document (the values as lines
-- of name=value in PO_DATA), with the document and the staff member.
-- provider: DSPPSAlgDocument
-- params: PU_ID integer default -1
-- table: PERSONEELALGDOCUMENT   key: PO_ID   generator: GEN_PERSONEELALGDOCUMENT   rights: TPensioenBriefSchoolForm|TUitgesteldeBezoldigingForm|TUitgesteldeBezoldigingHForm|TAanvraagZorgkredietForm|TPersoneelInvulFormulierForm
-- scope: PO_PERSONEELDOCUMENT_FK = :PU_ID
-- fields: DC_DATUM date readonly, DC_OMSCHRIJVING varchar(255) readonly, IS_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(120) readonly, PS_CODE varchar(20) readonly, PS_NAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(20) readonly, PS_VOORNAAM varchar(50) readonly, IS_ID integer readonly, PS_ID integer readonly, SC_ID integer readonly, IM_ID integer readonly, SG_ID integer readonly
SELECT PO_ID, PO_PERSONEELDOCUMENT_FK, PO_SOURCE_FK, PO_TYPE, PO_DATA, PO_VERANDERDDOOR, PO_VERANDERDOP,
       DC_DATUM, DC_OMSCHRIJVING, IS_CODE, IS_NAAMGEBRUIKER, PS_CODE, PS_NAAM, PS_STAMBOEKNUMMER, PS_VOORNAAM,
       IS_ID, PS_ID, SC_ID, SC_INRICHTENDEMACHT_FK AS IM_ID, DC_SCHOLENGEMEENSCHAP_FK AS SG_ID
FROM PERSONEELALGDOCUMENT
JOIN PERSONEELDOCUMENT ON PU_ID = PO_PERSONEELDOCUMENT_FK
JOIN INSTELLINGDOCUMENT ON DC_ID = PU_DOCUMENT_FK
LEFT JOIN PERSONEEL ON PS_ID = PU_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = DC_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE PO_PERSONEELDOCUMENT_FK = :PU_ID
