-- The institutions a teaching-load simulation offers: its own.
-- provider: DSPLVSelectInstelling
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, SC_HOOFDSTRUCTUUR_FKP, P_CODE AS SC_HOOFDSTRUCTUUR, SC_ID
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB ON P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE

-- The locations of the simulation's institution.
-- provider: DSPLVSelectVestigingsPlaats
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, VP_ID, IS_CODE, VP_CODE, VP_NAAM
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
JOIN VESTIGINGSPLAATS ON VP_INSTELLING_FK = IS_ID
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, VP_CODE

-- The class groups of the classes a simulation covers.
-- provider: DSPLVSelectKlasGroepen
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, VP_ID, KL_ID, KG_ID, IS_CODE, VP_CODE, KL_CODE, KG_CODE, KG_OMSCHRIJVING
FROM LESVERDELING
JOIN KLAS ON KL_INSTELLING_FK = LT_INSTELLING_FK AND KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN KLASGROEP ON KG_KLAS_FK = KL_ID
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, VP_CODE, KL_CODE, KG_CODE

-- The lesson units of the classes a simulation covers.
-- provider: DSPLVSelectLesEenheden
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, VP_ID, KL_ID, LE_ID, IS_CODE, VP_CODE, KL_CODE, LE_CODE, LE_OMSCHRIJVING, LE_KLASPARTITIE_FK
FROM LESVERDELING
JOIN KLAS ON KL_INSTELLING_FK = LT_INSTELLING_FK AND KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN LESEENHEID ON LE_KLAS_FK = KL_ID
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, VP_CODE, KL_CODE, LE_CODE

-- The lesson groups of the simulation's institution; a new group gets its
-- id from the server and is committed at once.
-- provider: DSPLesGroep
-- params: LT_ID integer default -1
-- table: LESGROEP   key: LG_ID   generator: GEN_LESGROEP   rights: TLesVerdelingGroepForm
SELECT LG_ID, LG_INSTELLING_FK, LG_OMSCHRIJVING, LG_SCHOOLJAAR_FK, LG_VERANDERDDOOR, LG_VERANDERDOP
FROM LESGROEP
WHERE LG_INSTELLING_FK = (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID)
ORDER BY LG_OMSCHRIJVING, LG_ID

-- The parts of one lesson group.
-- provider: DSPLesgroepDetails
-- params: LG_ID integer default -1
-- table: LESGROEPDETAIL   key: LSD_ID   generator: GEN_LESGROEPDETAIL   rights: TLesVerdelingGroepForm
SELECT LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, LSD_OMSCHRIJVING, LSD_KLASCODE,
       LSD_VERANDERDDOOR, LSD_VERANDERDOP
FROM LESGROEPDETAIL
WHERE LSD_LESGROEP_FK = :LG_ID
ORDER BY LSD_ID

-- The parts of every lesson group a simulation can use (those of its
-- institution), with the group's name.
-- provider: DSPLesgroepDetailsLT
-- params: LT_ID integer default -1
-- rights: *
SELECT LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, LSD_OMSCHRIJVING, LSD_KLASCODE,
       LSD_VERANDERDDOOR, LSD_VERANDERDOP, LG_OMSCHRIJVING
FROM LESGROEP
JOIN LESGROEPDETAIL ON LSD_LESGROEP_FK = LG_ID
WHERE LG_INSTELLING_FK = (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID)
ORDER BY LSD_LESGROEP_FK, LSD_ID

-- The parts of the lesson groups the lines of a simulation use, by group.
-- provider: DSPSelectLesverdelingLesgroepdetails
-- params: LT_ID integer default -1
-- rights: *
SELECT LSD_LESGROEP_FK AS LTD_GROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_KLASCODE, LSD_CODE, LSD_OMSCHRIJVING
FROM LESGROEPDETAIL
WHERE LSD_LESGROEP_FK IN (SELECT LTD_GROEP_FK FROM LESVERDELINGDETAIL
                          WHERE LTD_LESVERDELING_FK = :LT_ID AND LTD_GROEPTYPE = 3)
ORDER BY LSD_LESGROEP_FK, LSD_ID

-- The rooms of the locations of the simulation's institution.
-- provider: DSPLVSelectLokalen
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, IS_CODE, VP_ID, VP_CODE, LK_ID, LK_CODE, LK_OMSCHRIJVING
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
JOIN VESTIGINGSPLAATS ON VP_INSTELLING_FK = IS_ID
JOIN LOKAAL ON LK_VESTIGINGSPLAATS_FK = VP_ID
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, LK_CODE

-- The organised subjects of the simulation's institution with their
-- official subject.
-- provider: DSPLVSelectVakken
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, IS_CODE, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_RUBRICERING_FKP
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
JOIN INGERICHTVAK ON IV_INSTELLING_FK = IS_ID
LEFT JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, IV_CODE

-- The official subjects with the code of their rubric.
-- provider: DSPLVSelectOffVakken
-- rights: *
SELECT OV_ID, OV_CODE, OV_OMSCHRIJVING, P_CODE
FROM OFFICIEELVAK
LEFT JOIN PARMTAB ON P_ID = OV_RUBRICERING_FKP
ORDER BY OV_CODE

-- The administrative groups organised in the simulation's institution.
-- provider: DSPLVSelectVLAdmgroep
-- params: LT_ID integer default -1
-- rights: *
SELECT IAG_INSTELLING_FK AS IS_ID, AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_STUDIEGEBIED_FKP
FROM LESVERDELING
JOIN INGADMGROEP ON IAG_INSTELLING_FK = LT_INSTELLING_FK
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
WHERE LT_ID = :LT_ID
ORDER BY AG_CODE

-- The units the simulation's institution organises, with their official
-- unit and its administrative group (both empty for a unit of the
-- institution's own).
-- provider: DSPLVSelectEenheden
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, IS_CODE, EE_ID, EE_CODE, EE_NAAMGEBRUIKER, OE_ID, OE_CODE, OE_NAAM, AG_ID, AG_CODE, AG_OMSCHRIJVING,
       AG_STUDIEGEBIED_FKP
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
JOIN EENHEID ON EE_INSTELLING_FK = IS_ID
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EE_OFFICIEELEENHEID_FK
LEFT JOIN ADMGROEP ON AG_ID = OE_ADMGROEP_FK
WHERE LT_ID = :LT_ID
ORDER BY AG_CODE, EE_CODE, EE_ID

-- The study areas (code table "STGB") a simulation line and the
-- administrative groups name.
-- provider: DSPLVSelectVLStudiegebied
-- params: LT_ID integer default -1
-- rights: *
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'STGB'
ORDER BY P_CODE, P_ID

-- The staff with an employment in the period (BEGINJAAR to EINDJAAR), in
-- one institution (IS_ID) or in any (-1): one row per staff member.
-- provider: DSPLVSelectDistPersoneel
-- params: EINDJAAR date, BEGINJAAR date, LT_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT PS_CODE, PS_NAAM, PS_VOORNAAM, PS_ID, PS_EMAIL, PS_AGENDA_FK, PS_ROEPNAAM
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM DIENSTVERBAND
              WHERE DV_PERSONEEL_FK = PS_ID AND (:IS_ID = -1 OR DV_INSTELLING_FK = :IS_ID)
                AND (DV_VAN IS NULL OR DV_VAN <= :EINDJAAR) AND (DV_TOT IS NULL OR DV_TOT >= :BEGINJAAR))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The rows of the dialog that matches the classes, class groups and lesson
-- units of a simulation copied from another school year with those of this
-- one (TypeRecord 0, 1 and 2); the simulation screen's job fills them.
-- provider: DSPLesverdelingCopyGroepen
-- params: J_JOBID integer default -1 alias JOBID, TYPERECORD integer default 0
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_LONGTEXT3, J_LONGTEXT4,
       J_TYPERECORD, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_SHORTTEXT2, J_SHORTTEXT4, J_LONGTEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = :TYPERECORD
ORDER BY J_EXTRALONGTEXT1, J_LONGTEXT3, J_ID
