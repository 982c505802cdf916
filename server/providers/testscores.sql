-- The tests of primary schools: the official learning areas, domains and
-- goals, the areas and domains an institution sets up per grade with their
-- quotation, the school's test symbols, the institutions of the signed-in
-- teacher and the test period models of an institution.

-- The official learning areas with their category's code (code table
-- "LGCAT").
-- provider: DSPOffLeergebieden
-- table: OFFLEERGEBIED   key: OLG_ID   generator: GEN_OFFLEERGEBIED   rights: TOffLeerGebiedenForm
-- fields: OLG_CATEGORIE varchar(10) readonly
SELECT OLG_ID, OLG_CODE, OLG_OMSCHRIJVING, OLG_CATEGORIE_FKP, P_CODE AS OLG_CATEGORIE, OLG_VERANDERDDOOR,
       OLG_VERANDERDOP
FROM OFFLEERGEBIED
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
ORDER BY OLG_CODE, OLG_ID

-- The official learning domains of one area.
-- provider: DSPOffLeerdomeinen
-- params: OLG_ID integer default -1
-- table: OFFLEERDOMEIN   key: OLM_ID   generator: GEN_OFFLEERDOMEIN   rights: TOffLeerDomeinenForm
SELECT OLM_ID, OLM_CODE, OLM_OMSCHRIJVING, OLM_LEERGEBIED_FK, OLM_VERANDERDDOOR, OLM_VERANDERDOP
FROM OFFLEERDOMEIN
WHERE OLM_LEERGEBIED_FK = :OLG_ID
ORDER BY OLM_CODE, OLM_ID

-- The official goals of one domain; bit 0 of OTD_FLAGS: a national test.
-- provider: DSPDoelstelling
-- params: OLM_ID integer default -1
-- table: OFFDOELSTELLING   key: OTD_ID   generator: GEN_OFFDOELSTELLING   rights: TOffLeerDoelenForm
SELECT OTD_ID, OTD_OMSCHRIJVING, OTD_FLAGS, OTD_OFFLEERDOMEIN_FK, OTD_VERANDERDDOOR, OTD_VERANDERDOP
FROM OFFDOELSTELLING
WHERE OTD_OFFLEERDOMEIN_FK = :OLM_ID
ORDER BY OTD_ID

-- The official learning areas to choose the set-up ones from.
-- provider: DSPSelectOffLeergebied
-- rights: *
-- fields: OLG_CATEGORIE varchar(10)
SELECT OLG_ID, OLG_CATEGORIE_FKP, OLG_OMSCHRIJVING, P_CODE AS OLG_CATEGORIE, OLG_CODE
FROM OFFLEERGEBIED
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
ORDER BY OLG_CODE, OLG_ID

-- The learning areas an institution set up for one grade, with the
-- official area's description and category.
-- provider: DSPIngLeergebieden
-- params: IS_ID integer default -1, LeerJaar integer default 1
-- table: INGLEERGEBIED   key: ILG_ID   generator: GEN_INGLEERGEBIED   rights: TIngLeerGebiedForm
-- fields: OLG_CATEGORIE_FKP integer readonly, OLG_OMSCHRIJVING varchar(80) readonly, OLG_CATEGORIE varchar(10) readonly
SELECT ILG_ID, ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE, ILG_VERANDERDDOOR,
       ILG_VERANDERDOP, OLG_CATEGORIE_FKP, OLG_OMSCHRIJVING, P_CODE AS OLG_CATEGORIE
FROM INGLEERGEBIED
JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
WHERE ILG_INSTELLING_FK = :IS_ID AND ILG_LEERJAAR = :LeerJaar
ORDER BY ILG_VOLGORDE, ILG_ID

-- Every set-up learning area of an institution (all grades) with the
-- number of its set-up domains.
-- provider: DSPSelectIngLeergebied
-- rights: *
-- params: IS_ID integer default -1
-- fields: OLG_CATEGORIE varchar(10), AANTALLEERDOMEINEN integer
SELECT ILG_ID, ILG_LEERJAAR, OLG_ID, OLG_CODE, OLG_OMSCHRIJVING, OLG_CATEGORIE_FKP, P_CODE AS OLG_CATEGORIE,
       (SELECT COUNT(*) FROM INGLEERDOMEIN WHERE ILM_INGLEERGEBIED_FK = ILG_ID) AS AANTALLEERDOMEINEN
FROM INGLEERGEBIED
JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
WHERE ILG_INSTELLING_FK = :IS_ID
ORDER BY ILG_LEERJAAR, ILG_VOLGORDE, ILG_ID

-- The official domains of the areas an institution set up for one grade.
-- provider: DSPSelectIngLeergebiedDomeinen
-- rights: *
-- params: IS_ID integer default -1, Leerjaar integer default 1
-- fields: OLG_CATEGORIE varchar(10)
SELECT ILG_LEERJAAR, OLG_OMSCHRIJVING, OLG_CATEGORIE_FKP, OLG_ID, P_CODE AS OLG_CATEGORIE, OLM_OMSCHRIJVING, OLM_ID,
       ILG_ID
FROM INGLEERGEBIED
JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK
JOIN OFFLEERDOMEIN ON OLM_LEERGEBIED_FK = OLG_ID
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
WHERE ILG_INSTELLING_FK = :IS_ID AND ILG_LEERJAAR = :Leerjaar
ORDER BY ILG_VOLGORDE, ILG_ID, OLM_CODE, OLM_ID

-- The learning domains an institution set up for one grade, with their
-- official domain and area.
-- provider: DSPIngLeerdomeinen
-- params: IS_ID integer default -1, Leerjaar integer default 1
-- table: INGLEERDOMEIN   key: ILM_ID   generator: GEN_INGLEERDOMEIN   rights: TIngLeerDomeinForm
-- fields: OLM_OMSCHRIJVING varchar(80) readonly, OLG_OMSCHRIJVING varchar(80) readonly, OLG_ID integer readonly, OLG_CATEGORIE_FKP integer readonly, OLG_CATEGORIE varchar(10) readonly
SELECT ILM_ID, ILM_INSTELLING_FK, ILM_LEERJAAR, ILM_INGLEERGEBIED_FK, ILM_OFFLEERDOMEIN_FK, ILM_TYPEQUOTERING,
       ILM_LETTERS, ILM_APPRECIATIE, ILM_FLAGS, ILM_VOLGORDE, ILM_VERANDERDDOOR, ILM_VERANDERDOP,
       OLM_OMSCHRIJVING, OLG_OMSCHRIJVING, OLG_ID, OLG_CATEGORIE_FKP, P_CODE AS OLG_CATEGORIE
FROM INGLEERDOMEIN
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN OFFLEERGEBIED ON OLG_ID = OLM_LEERGEBIED_FK
LEFT JOIN PARMTAB ON P_ID = OLG_CATEGORIE_FKP
WHERE ILM_INSTELLING_FK = :IS_ID AND ILM_LEERJAAR = :Leerjaar
ORDER BY ILM_VOLGORDE, ILM_ID

-- The symbols (pictures) of an institution's symbol tests with their
-- quotation value.
-- provider: DSPToetsSymbool
-- params: IS_ID integer default -1
-- table: TOETSSYMBOOL   key: TS_ID   generator: GEN_TOETSSYMBOOL   rights: TToetsSymbolenForm
SELECT TS_ID, TS_INSTELLING_FK, TS_QUOTERING, TS_SYMBOOL, TS_VERANDERDDOOR, TS_VERANDERDOP
FROM TOETSSYMBOOL
WHERE TS_INSTELLING_FK = :IS_ID
ORDER BY TS_QUOTERING, TS_ID

-- The institutions in which the signed-in user has a service contract, one
-- row each (its first contract there); with FilterDatum 1 only contracts
-- that run on the work date. The user is the session's: a U_ID the client
-- sends is not used.
-- provider: DSPSelectMijnInstellingen
-- rights: *
-- params: U_ID integer default -1, WerkDatum date, FilterDatum integer default 1
SELECT DV_VAN, DV_TOT, DV_ID, SC_ID, SC_INSTELLINGSNUMMER, IS_ID, IS_CODE, IS_NAAMGEBRUIKER
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE PS_USER_FK = CAST(:QUMO_USERID AS INTEGER)
  AND DV_ID = (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D JOIN PERSONEEL P ON P.PS_ID = D.DV_PERSONEEL_FK
               WHERE P.PS_USER_FK = CAST(:QUMO_USERID AS INTEGER) AND D.DV_INSTELLING_FK = IS_ID
                 AND (:FilterDatum <> 1 OR :WerkDatum IS NULL
                      OR ((D.DV_VAN IS NULL OR D.DV_VAN <= :WerkDatum) AND (D.DV_TOT IS NULL OR D.DV_TOT >= :WerkDatum))))
ORDER BY IS_CODE, IS_ID

-- The period models of an institution, among which the test period model
-- of a school year ("T" and the school year's code).
-- provider: DSPSelectToetsenPeriodeModellen
-- rights: *
-- params: IS_ID integer default -1
SELECT MP_ID, MP_CODE, MP_OMSCHRIJVING
FROM PERIODEMODEL
WHERE MP_INSTELLING_FK = :IS_ID
ORDER BY MP_CODE, MP_ID
