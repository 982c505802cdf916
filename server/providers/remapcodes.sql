-- The code remaps of the server maintenance: the rows of each code table
-- the screens offer as old and new row. The remaps themselves
-- ("DSPRemapGemeente", ...) are served by the server's remap handlers
-- (server/jobs/Remapcodesjobs.h).

-- provider: DSPSelectRemapGemeente
-- rights: TRemapGemeenteForm
SELECT GM_ID, GM_FUSIEGEMEENTE, GM_DEELGEMEENTE, GM_POSTCODE, GM_POSTNUMMER, GM_NISCODE, LN_NISCODE, LN_NAAM,
       LN_ISOCODE, GM_RECORDTYPE
FROM GEMEENTE
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
ORDER BY GM_POSTNUMMER, GM_ID

-- provider: DSPSelectRemapAmbt
-- rights: TRemapAmbtForm
SELECT AM_ID, AM_CODE, AM_OMSCHRIJVING, AM_RECORDTYPE
FROM AMBT
ORDER BY AM_CODE, AM_ID

-- provider: DSPSelectRemapOffVak
-- rights: TRemapOffVakForm
-- fields: OV_RUBRICERING varchar(20) readonly
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, P_CODE AS OV_RUBRICERING, OV_RECORDTYPE
FROM OFFICIEELVAK
LEFT JOIN PARMTAB ON P_ID = OV_RUBRICERING_FKP
ORDER BY OV_CODE, OV_ID

-- provider: DSPSelectRemapAdmgroep
-- rights: TRemapAdmGroepForm
-- fields: P_CODE varchar(20) readonly
SELECT AG_ID, AG_CODE, P_CODE, AG_OMSCHRIJVING, AG_GELDIGVAN, AG_GELDIGTOT, AG_RECORDTYPE
FROM ADMGROEP
LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP
ORDER BY AG_CODE, P_CODE, AG_ID

-- provider: DSPSelectRemapEenheid
-- rights: TRemapOffEenheidForm
SELECT OE_ID, OE_CODE, OE_NAAM, AG_CODE, AG_OMSCHRIJVING, OE_RECORDTYPE
FROM OFFICIEELEENHEID
LEFT JOIN ADMGROEP ON AG_ID = OE_ADMGROEP_FK
ORDER BY OE_CODE, OE_ID

-- provider: DSPSelectRemapModule
-- rights: TRemapOffModuleForm
SELECT MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_RECORDTYPE, MO_TYPE, MO_BEGINDATUM, MO_EINDDATUM
FROM MODULE
ORDER BY MO_CODE, MO_ID
