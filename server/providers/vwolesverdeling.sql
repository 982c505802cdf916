-- The lesson allocation of adult education and the check of the planned
-- lesson periods of many classes.

-- The allocation lines job 324 prepared: the Document 3B line, the class
-- unit (organised module variant), teacher, titular, official subject and
-- class in J_INTEGER1 to J_INTEGER6, the hours in J_CURRENCY1, with the
-- texts of the class, the module and the three persons and subject. The
-- screen changes the hours and persons and adds lines; job 324 writes them
-- back.
-- provider: DSPVWOLesverdeling
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: TVWOLesverdelingForm
-- scope: J_JOBTYPE = 324
-- fields: VWK_CODE varchar(25) readonly, VWK_OMSCHRIJVING varchar(150) readonly, IMV_ID integer readonly, IMV_LESVAN date readonly, IMV_LESTOT date readonly, VOM_ID integer readonly, VOM_CODE char(8) readonly, VOM_OMSCHRIJVING varchar(150) readonly, VMV_LESTIJDENINSCHRIJVINGSGELD integer readonly, VMV_LESTIJDENORGANISATIE integer readonly, VD3_LESGEVER varchar(120), VD3_TITULARIS varchar(120), VD3_VAK varchar(80)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_CURRENCY1, VWK_CODE, VWK_OMSCHRIJVING, IMV_ID, IMV_LESVAN, IMV_LESTOT, VOM_ID, VOM_CODE, VOM_OMSCHRIJVING,
       VMV_LESTIJDENINSCHRIJVINGSGELD, VMV_LESTIJDENORGANISATIE,
       L.PS_NAAM || ' ' || L.PS_VOORNAAM AS VD3_LESGEVER,
       T.PS_NAAM || ' ' || T.PS_VOORNAAM AS VD3_TITULARIS,
       OV_CODE AS VD3_VAK
FROM JOBDATA
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = J_INTEGER2
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN VWOKLAS ON VWK_ID = J_INTEGER6
LEFT JOIN PERSONEEL L ON L.PS_ID = J_INTEGER3
LEFT JOIN PERSONEEL T ON T.PS_ID = J_INTEGER4
LEFT JOIN OFFICIEELVAK ON OV_ID = J_INTEGER5
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 324
ORDER BY J_ID

-- The official subjects an institution may give: those offices of its
-- main structure may teach (every subject when the structure has none),
-- and those its Document 3B lines already name.
-- provider: DSPSelectOffVakIng
-- params: IS_ID integer default -1
-- rights: TVWOLesverdelingForm
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING
FROM OFFICIEELVAK
WHERE OV_ID IN (SELECT OA_OFFICIEELVAK_FK FROM OFFICIEELVAKAMBT
                 WHERE OA_HOOFDSTRUCTUUR_FKP = (SELECT SC_HOOFDSTRUCTUUR_FKP FROM INSTELLING
                                                  JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE IS_ID = :IS_ID))
   OR NOT EXISTS (SELECT 1 FROM OFFICIEELVAKAMBT
                   WHERE OA_HOOFDSTRUCTUUR_FKP = (SELECT SC_HOOFDSTRUCTUUR_FKP FROM INSTELLING
                                                    JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE IS_ID = :IS_ID))
   OR OV_ID IN (SELECT VD3_OFFICIEELVAK_FK FROM VWOINGMODULEVARDOC3B
                  JOIN VWOINGMODULEVARIANT ON IMV_ID = VD3_VWOINGMODULEVARIANT_FK
                  JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK
                 WHERE CIO_INSTELLING_FK = :IS_ID)
ORDER BY OV_CODE, OV_ID

-- The hours the Document 3B lines give an organised module variant.
-- provider: DSPVWOSelectLesurenCount
-- params: IMV_ID integer default -1
-- rights: TVWOLesverdelingForm
-- fields: THECOUNT currency
SELECT COALESCE(SUM(VD3_UREN), 0) AS THECOUNT
FROM VWOINGMODULEVARDOC3B
WHERE VD3_VWOINGMODULEVARIANT_FK = :IMV_ID

-- The planned lesson periods of each organised module variant as job 320
-- computed them, with the class, the module and the variant's dates.
-- provider: DSPBrowseVWOCheckLestijden
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TVWOCheckAantalLesmomentenForm
-- fields: VKL_ID integer, IMV_ID integer, VOM_ID integer, IMV_TOTAALUREN currency, IMV_VEREISTEUREN currency, IMV_PERCENTAGE currency, IMV_NOGTEPLANNEN currency, IMV_LESVAN date, IMV_LESTOT date, IMV_REGISTRATIEMOMENT date, IMV_LESTIJDENAFSTANDSONDERWIJS integer, VMV_LESTIJDENORGANISATIE integer, IMV_AFGELASTOP date
SELECT J_ID, J_INTEGER1 AS VKL_ID, J_INTEGER2 AS IMV_ID, J_INTEGER3 AS VOM_ID,
       J_CURRENCY1 AS IMV_TOTAALUREN, J_CURRENCY2 AS IMV_VEREISTEUREN, J_CURRENCY3 AS IMV_PERCENTAGE,
       J_CURRENCY4 AS IMV_NOGTEPLANNEN, VWK_CODE AS VKL_CODE, VWK_OMSCHRIJVING AS VKL_OMSCHRIJVING, VOM_OMSCHRIJVING,
       J_DATE1 AS IMV_LESVAN, J_DATE2 AS IMV_LESTOT, J_DATE3 AS IMV_REGISTRATIEMOMENT,
       J_INTEGER4 AS IMV_LESTIJDENAFSTANDSONDERWIJS, J_INTEGER5 AS VMV_LESTIJDENORGANISATIE, J_DATE4 AS IMV_AFGELASTOP
FROM JOBDATA
LEFT JOIN VWOKLAS ON VWK_ID = J_INTEGER1
LEFT JOIN VWOMODULE ON VOM_ID = J_INTEGER3
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 320
ORDER BY J_ID
