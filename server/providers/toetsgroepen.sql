-- The tests of primary schools per teacher: the teacher's pupil groups and
-- their members, the pupils in his or her care to fill them from, the
-- groups of the teachers of an institution side by side, the teacher's
-- tests with their lists, and the rows of the result entry of one test.

-- The pupil groups of a teacher's service contract in a school year.
-- provider: DSPMijnLeerlingGroepen
-- params: DV_ID integer default -1, SJ_ID integer default -1
-- table: TOETSLEERLINGGROEP   key: TL_ID   generator: GEN_TOETSLEERLINGGROEP   rights: TMijnleerlingGroepenForm
SELECT TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, TL_SCHOOLJAAR_FK, TL_VERANDERDDOOR,
       TL_VERANDERDOP
FROM TOETSLEERLINGGROEP
WHERE TL_DIENSTVERBAND_FK = :DV_ID AND TL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY TL_CODE, TL_ID

-- The members of a pupil group, with the pupil and the class of the
-- career line each member points at.
-- provider: DSPLeerlingGroepDetails
-- params: TL_ID integer default -1
-- table: TOETSLEERLINGGROEPDETAIL   key: TLD_ID   generator: GEN_TOETSLEERLINGGROEPDETAIL   rights: TMijnleerlingGroepenForm
-- fields: LB_KLASNUMMER integer readonly, IU_STAMBOEKNUMMER varchar(7) readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, KL_CODE varchar(10) readonly
SELECT TLD_ID, TLD_INUIT_FK, TLD_LOOPBAAN_FK, TLD_TOETSLEERLINGGROEP_FK, TLD_VERANDERDDOOR, TLD_VERANDERDOP,
       LB_KLASNUMMER, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, KL_CODE
FROM TOETSLEERLINGGROEPDETAIL
JOIN INUIT ON IU_ID = TLD_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = TLD_LOOPBAAN_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID
ORDER BY KL_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, TLD_ID

-- The pupils in the care of the signed-in user (his or her "my pupils"),
-- with the career line and class each row points at, in class order. The
-- user is the session's: a U_ID the client sends is not used.
-- provider: DSPBrowseMijnLeerlingen
-- params: U_ID integer default -1
-- rights: *
SELECT FA_EXTRADATA, FA_ID, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, LB_VAN, LB_TOT, LB_KLASNUMMER, KG_CODE, KL_CODE,
       LL_ID, LB_ID, IU_ID, IU_SCHOOL_FK, KG_ID, KL_ID, KL_SCHOOLJAAR_FK
FROM MIJNLEERLING
JOIN INUIT ON IU_ID = FA_SOURCE_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN LOOPBAAN ON LB_ID = FA_SOURCE3_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE FA_GB_FK = CAST(:QUMO_USERID AS INTEGER)
ORDER BY KL_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, FA_ID

-- The grade of a class: the grade code of its pupils' career lines (the
-- first one); no row when none has one.
-- provider: DSPLeerjaarKlas
-- params: klasID integer default -1
-- rights: *
SELECT P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_ID = (SELECT MIN(LB_LEERJAAR_FKP) FROM LOOPBAAN
              JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
              WHERE KG_KLAS_FK = :klasID AND LB_LEERJAAR_FKP IS NOT NULL)

-- The pupil groups of a staff member (all his or her contracts) in a
-- school year.
-- provider: DSPBrowseLKleerlingGroepen
-- params: SJ_ID integer default -1, PS_ID integer default -1
-- rights: *
SELECT TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_ID, TL_DIENSTVERBAND_FK
FROM TOETSLEERLINGGROEP
JOIN DIENSTVERBAND ON DV_ID = TL_DIENSTVERBAND_FK
WHERE TL_SCHOOLJAAR_FK = :SJ_ID AND DV_PERSONEEL_FK = :PS_ID
ORDER BY TL_CODE, TL_ID

-- The pupils of a pupil group.
-- provider: DSPBrowseLeerlingGroepenleerlingen
-- params: TL_ID integer default -1
-- rights: *
SELECT LB_KLASNUMMER, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, KL_CODE, KG_CODE, TLD_ID
FROM TOETSLEERLINGGROEPDETAIL
JOIN INUIT ON IU_ID = TLD_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = TLD_LOOPBAAN_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID
ORDER BY KL_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, TLD_ID

-- The pupil groups of a teacher's contract in a school year, to choose one.
-- provider: DSPSelectLeerlingGroep
-- params: SJ_ID integer default -1, DV_ID integer default -1
-- rights: *
SELECT TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR
FROM TOETSLEERLINGGROEP
WHERE TL_SCHOOLJAAR_FK = :SJ_ID AND TL_DIENSTVERBAND_FK = :DV_ID
ORDER BY TL_CODE, TL_ID

-- The tests of a teacher's contract in the periods of a period model.
-- provider: DSPToetsen
-- params: DV_ID integer default -1, MP_ID integer default -1
-- table: TOETS   key: TT_ID   generator: GEN_TOETS   rights: TLeerkrachtToetsenForm
SELECT TT_ID, TT_VERANDERDDOOR, TT_VERANDERDOP, TT_OMSCHRIJVING, TT_DOELSTELLING_FK, TT_PERIODE_FK, TT_GEWICHT,
       TT_DATUM, TT_TIJD, TT_LEERLINGGROEP_FK, TT_FLAGS, TT_INGAVEMAX, TT_GEWENSTESCORE, TT_INGLEERDOMEIN_FK,
       TT_INGLEERGEBIED_FK
FROM TOETS
WHERE TT_LEERLINGGROEP_FK IN (SELECT TL_ID FROM TOETSLEERLINGGROEP WHERE TL_DIENSTVERBAND_FK = :DV_ID)
  AND TT_PERIODE_FK IN (SELECT PE_ID FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = :MP_ID)
ORDER BY TT_DATUM, TT_TIJD, TT_ID

-- The learning domains an institution set up (all grades), with their
-- official domain and area.
-- provider: DSPSelectIngLeerdomein
-- params: IS_ID integer default -1
-- rights: *
SELECT ILM_ID, OLM_ID, ILM_LEERJAAR, ILM_INGLEERGEBIED_FK, OLM_CODE, OLM_OMSCHRIJVING, OLG_CODE, OLG_OMSCHRIJVING,
       OLG_CATEGORIE_FKP, ILM_TYPEQUOTERING, ILM_VOLGORDE, ILM_FLAGS
FROM INGLEERDOMEIN
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN OFFLEERGEBIED ON OLG_ID = OLM_LEERGEBIED_FK
WHERE ILM_INSTELLING_FK = :IS_ID
ORDER BY ILM_LEERJAAR, ILM_VOLGORDE, ILM_ID

-- The official goals of the domains an institution set up.
-- provider: DSPSelectIngLeerdoel
-- params: IS_ID integer default -1
-- rights: *
SELECT OTD_OFFLEERDOMEIN_FK AS OLM_ID, OTD_ID, OTD_OMSCHRIJVING
FROM OFFDOELSTELLING
WHERE OTD_OFFLEERDOMEIN_FK IN (SELECT ILM_OFFLEERDOMEIN_FK FROM INGLEERDOMEIN WHERE ILM_INSTELLING_FK = :IS_ID)
ORDER BY OTD_OFFLEERDOMEIN_FK, OTD_ID

-- One test with the quotation of its domain, its period and the contract
-- of its group.
-- provider: DSPSelectToetsDef
-- params: TT_ID integer default -1
-- rights: *
SELECT TT_ID, TT_FLAGS, TT_INGAVEMAX, ILM_APPRECIATIE, ILM_TYPEQUOTERING, ILM_LETTERS, PE_CODE, PE_OMSCHRIJVING,
       PE_OPTIES, OLM_CODE, OLM_OMSCHRIJVING, TT_OMSCHRIJVING, ILM_INSTELLING_FK, TL_DIENSTVERBAND_FK, TL_CODE,
       TL_OMSCHRIJVING, TT_DATUM
FROM TOETS
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN PERIODEMODELPERIODE ON PE_ID = TT_PERIODE_FK
JOIN TOETSLEERLINGGROEP ON TL_ID = TT_LEERLINGGROEP_FK
WHERE TT_ID = :TT_ID

-- The rows of the result entry of a test (job 185): one per pupil of the
-- test's group with the stored result (J_INTEGER1 the result's id or 0,
-- J_INTEGER2 the enrolment, J_INTEGER3 the symbol mask, J_SHORTTEXT1 the
-- letter, J_EXTRALONGTEXT1 the appreciation, J_CURRENCY1 the points).
-- provider: DSPToetsIngaveResultaat
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, J_INTEGER4 integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_GEBOORTEDATUM date readonly, IU_STAMBOEKNUMMER varchar(7) readonly, LB_KLASNUMMER integer readonly, KL_CODE varchar(10) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_SHORTTEXT1, J_EXTRALONGTEXT1,
       J_CURRENCY1, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, LB_KLASNUMMER, KL_CODE
FROM JOBDATA
JOIN INUIT ON IU_ID = J_INTEGER2
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = J_INTEGER4
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 185
ORDER BY KL_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, J_ID

-- The symbols of the institution of a test's domain, by quotation value.
-- provider: DSPSelectToetsSymbool
-- params: TT_ID integer default -1
-- rights: *
SELECT TS_QUOTERING, TS_SYMBOOL, TS_ID
FROM TOETSSYMBOOL
WHERE TS_INSTELLING_FK = (SELECT ILM_INSTELLING_FK FROM TOETS JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
                          WHERE TT_ID = :TT_ID)
ORDER BY TS_QUOTERING, TS_ID

-- The results of the tests of a teacher's contract in a period model, one
-- row per test and pupil (the print of the test list).
-- provider: DSPToetsResultatenLijst
-- params: DV_ID integer default -1, MP_ID integer default -1
-- rights: *
SELECT TT_ID, TT_OMSCHRIJVING, TT_DATUM, TL_CODE, PE_CODE, OLM_OMSCHRIJVING, LL_NAAM, LL_VOORNAAM, TR_PUNTEN,
       TR_LETTER, TR_SYMBOOL, TR_APPRECIATIE, TT_INGAVEMAX
FROM TOETS
JOIN TOETSLEERLINGGROEP ON TL_ID = TT_LEERLINGGROEP_FK
JOIN PERIODEMODELPERIODE ON PE_ID = TT_PERIODE_FK
JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK
JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK
JOIN TOETSRESULTAAT ON TR_TOETS_FK = TT_ID
JOIN INUIT ON IU_ID = TR_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE TL_DIENSTVERBAND_FK = :DV_ID AND PE_PERIODEMODEL_FK = :MP_ID
ORDER BY TT_DATUM, TT_ID, LL_NAAM, LL_VOORNAAM

-- The members of every pupil group of a teacher's contract in a school
-- year (the print of all groups).
-- provider: DSPLeerlingGroepenSchooljaar
-- params: DV_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, LB_KLASNUMMER, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, KL_CODE, TL_ID,
       TLD_ID
FROM TOETSLEERLINGGROEP
JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TL_ID
JOIN INUIT ON IU_ID = TLD_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = TLD_LOOPBAAN_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE TL_DIENSTVERBAND_FK = :DV_ID AND TL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY TL_CODE, TL_ID, KL_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM
