-- The enrolment moments of the older course-participant module and the
-- dialogs started from them: the class change, the early withdrawal and the
-- enrolment-fee exemption.

-- The moments of one participant, in one school (SC_ID) or in all (-1).
-- Deleting a moment deletes its curricula, amounts, payments and materials
-- (the server's delete rule of OSPINSCHRIJVING).
-- provider: DSPOSPInschrijvingen
-- params: LL_ID integer default -1, SC_ID integer default -1
-- table: OSPINSCHRIJVING   key: OI_ID   generator: GEN_OSPINSCHRIJVING   rights: TCursistOSPInschrijvingenForm
-- fields: OI_TEBETALEN float readonly, OI_BETAALD float readonly, OI_CORRECTIEPLAFONDBEDRAG float
-- fields: OI_INSCHRIJFWIJZE varchar(10) readonly, OO_CODE varchar(20) readonly, OO_OMSCHRIJVING varchar(255) readonly
-- fields: SC_ID integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly
-- fields: GB_NAAM varchar(30) readonly
SELECT OI_ID, OI_INUIT_FK, OI_OPLEIDING_FK, OI_INSCHRIJVINGOP, OI_INSCHRIJFWIJZE_FKP, OI_INSCHRIJVINGDOOR,
       OI_TEBETALEN, OI_BETAALD, OI_CORRECTIEPLAFONDBEDRAG, OI_FLAGS,
       OI_VRIJVELD1, OI_VRIJVELD2, OI_VRIJVELD3, OI_VRIJVELD4, OI_VRIJVELD5, OI_COPYVWO_FK,
       OI_VERANDERDDOOR, OI_VERANDERDOP,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = OI_INSCHRIJFWIJZE_FKP) AS OI_INSCHRIJFWIJZE,
       (SELECT OO_CODE FROM OSPOFFOPLEIDING WHERE OO_ID = OI_OPLEIDING_FK) AS OO_CODE,
       (SELECT OO_OMSCHRIJVING FROM OSPOFFOPLEIDING WHERE OO_ID = OI_OPLEIDING_FK) AS OO_OMSCHRIJVING,
       IU_SCHOOL_FK AS SC_ID, LL_NAAM, LL_VOORNAAM,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = OI_INSCHRIJVINGDOOR) AS GB_NAAM
FROM OSPINSCHRIJVING
JOIN INUIT ON IU_ID = OI_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_LEERLING_FK = :LL_ID AND (:SC_ID = -1 OR IU_SCHOOL_FK = :SC_ID)
ORDER BY OI_INSCHRIJVINGOP, OI_ID

-- The enrolments in schools of one participant, for the choice of a moment's
-- school.
-- provider: DSPSelectOSPInuit
-- params: LL_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TCursistAndereCurriculaForm
SELECT IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, SC_INSTELLINGSNUMMER, SC_NAAM, SC_ID
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, SC_INSTELLINGSNUMMER, IU_ID

-- The trainings an institution organises in a period.
-- provider: DSPSelectIngerichteOpleiding
-- params: IS_ID integer default -1, Begindatum date, Einddatum date
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TOSPVrijstellingenForm
SELECT IO_ID, IO_CODE, IO_OMSCHRIJVING, IO_VAN, IO_TOT, OO_ID, OO_CODE, OO_OMSCHRIJVING
FROM INGERICHTEOPLEIDING
JOIN OSPOFFOPLEIDING ON OO_ID = IO_OFFOPLEIDING_FK
WHERE IO_INSTELLING_FK = :IS_ID
  AND (IO_TOT IS NULL OR :Begindatum IS NULL OR IO_TOT >= :Begindatum)
  AND (IO_VAN IS NULL OR :Einddatum IS NULL OR IO_VAN <= :Einddatum)
ORDER BY OO_CODE, IO_ID

-- Every official training. (DSPSelectOSPOffOpleiding is the one "NVT"
-- training the official-table import takes as its default.)
-- provider: DSPSelectOSPOffOpleidingen
-- rights: TCursistOSPInschrijvingenForm|TVWOModulesForm|TVWOStudiegebiedenForm|TVWOPleidingStudiegebiedCombinatiesForm|TVWOModuleOpleidingCombinatiesForm|TStatCursistenPerInstellingForm
SELECT OO_ID, OO_CODE, OO_OMSCHRIJVING
FROM OSPOFFOPLEIDING
ORDER BY OO_CODE, OO_ID

-- The curricula of one moment, with their class unit.
-- provider: DSPBrowseCurriculaPerOSPinschrijving
-- params: OI_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm
SELECT CU_ID, CU_VRIJECURSIST, CU_VAN, CU_TOT, KL_TRAJECTCODE, KL_CODE, KL_OMSCHRIJVING, KH_LESVAN, KH_LESTOT,
       EE_CODE, EE_NAAMGEBRUIKER, AG_CODE, AG_OMSCHRIJVING, CU_URENVRIJSTELLING, OE_CODE, OE_NAAM, EE_OPTIE,
       CU_ZEROZUBEDRAG, CU_DATUMVERIFICATIE, CU_TOELATINGDOOR
FROM CURRICULUM
LEFT JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK
LEFT JOIN KLAS ON KL_ID = KH_KLAS_FK
LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EE_OFFICIEELEENHEID_FK
LEFT JOIN ADMGROEP ON AG_ID = COALESCE(KH_ADMGROEP_FK, OE_ADMGROEP_FK)
WHERE CU_OSPINSCHRIJVING_FK = :OI_ID
ORDER BY CU_VAN, CU_ID

-- One moment with its participant, school enrolment and training, for the
-- class change and the early withdrawal.
-- provider: DSPOSPUitschrijfInfo
-- params: OI_ID integer default 0
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm
-- fields: IS_ID integer readonly
SELECT OI_ID, OI_BETAALD, OI_TEBETALEN, OI_CORRECTIEPLAFONDBEDRAG, OI_INSCHRIJVINGOP, OI_OPLEIDING_FK,
       IU_ID, IU_STAMBOEKNUMMER, IU_SCHOOL_FK,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK AND IS_ID <> 0) AS IS_ID,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, OO_CODE, OO_OMSCHRIJVING
FROM OSPINSCHRIJVING
JOIN INUIT ON IU_ID = OI_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN OSPOFFOPLEIDING ON OO_ID = OI_OPLEIDING_FK
WHERE OI_ID = :OI_ID

-- Every curriculum of one enrolment in a school, through its moments.
-- provider: DSPSelectCurriculumPerOSPInschrijving
-- params: IU_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TOSPTeBetalenForm
-- fields: KHORGANISATIEVORM varchar(10) readonly
SELECT CU_ID, CU_VAN, CU_TOT, KL_ID, KL_CODE, KL_TRAJECTCODE, KH_ID, KH_REGISTRATIEMOMENT, KH_ORGANISATIEVORM_FKP,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = KH_ORGANISATIEVORM_FKP) AS KHORGANISATIEVORM,
       KL_TRAJECT_FK AS TR_ID, AG_CODE, AG_OMSCHRIJVING, OE_CODE, OE_NAAM, CU_OSPINSCHRIJVING_FK,
       CU_OSPVRIJSTELLINGIG_FK
FROM CURRICULUM
JOIN OSPINSCHRIJVING ON OI_ID = CU_OSPINSCHRIJVING_FK
LEFT JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK
LEFT JOIN KLAS ON KL_ID = KH_KLAS_FK
LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EE_OFFICIEELEENHEID_FK
LEFT JOIN ADMGROEP ON AG_ID = COALESCE(KH_ADMGROEP_FK, OE_ADMGROEP_FK)
WHERE OI_INUIT_FK = :IU_ID
ORDER BY CU_VAN, CU_ID

-- The materials bought with one moment.
-- provider: DSPSelectInschrijvingsMateriaal
-- params: OI_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TOSPTeBetalenForm
SELECT ED_ID, ED_OMSCHRIJVING, ED_AANTAL, ED_KOSTPRIJS
FROM OSPMATERIAAL
WHERE ED_OSPINSCHRIJVING_FK = :OI_ID
ORDER BY ED_ID

-- The enrolment-fee exemptions: those of the institution and the shared
-- ones, or every one when no institution is given.
-- provider: DSPSelectOSPVrijstellingIG
-- params: IS_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TOSPBetalingenForm|TStatCursistenPerInstellingForm
SELECT OVI_ID, OVI_CODE, OVI_OMSCHRIJVING, OVI_BEDRAGCURSIST, OVI_BEDRAGFONDS
FROM OSPVRIJSTELLINGIG
WHERE :IS_ID = -1 OR OVI_INSTELLING_FK IS NULL OR OVI_INSTELLING_FK = :IS_ID
ORDER BY OVI_CODE, OVI_ID

-- The classes of an institution in a school year that follow a trajectory
-- of the training: the classes a moment's curricula may move to.
-- provider: DSPOSPSelectKlasWisselKlas
-- params: IS_ID integer default -1, SJ_ID integer default -1, OO_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm
SELECT KL_ID, KL_TRAJECTCODE, KL_CODE, KL_OMSCHRIJVING, KL_LESVAN, KL_LESTOT, KL_MAXLEERLINGEN, KL_FLAGS,
       KL_TRAJECT_FK, KL_VESTIGINGSPLAATS_FK AS VP_ID
FROM KLAS
JOIN TRAJECT ON TR_ID = KL_TRAJECT_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND TR_OFFOPLEIDING_FK = :OO_ID
ORDER BY KL_TRAJECTCODE, KL_CODE, KL_ID

-- The class units of one class with what their enrolment fee is made of.
-- provider: DSPDSPOSPKLasWisselKlasData
-- params: KL_ID integer default -1
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm
SELECT KH_ID, KH_ZEROZUVAN, KH_ZEROZUTOT, KH_EXTRABEDRAG, KH_ADMGROEP_FK, KH_EENHEID_FK, EE_CODE, EE_NAAMGEBRUIKER,
       EE_LESTIJDEN, EE_BEDRAGTOEGEVOEGD, EE_INSCHRIJVINGSGELDLESTIJDEN, EE_OFFICIEELEENHEID_FK AS EE_OFFEENHEID_FK,
       OE_DEFAULTLESTIJDEN
FROM KLASEENHEID
LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EE_OFFICIEELEENHEID_FK
WHERE KH_KLAS_FK = :KL_ID
ORDER BY KH_ZEROZUVAN, EE_CODE, KH_ID

-- The curricula of one moment whose exemption and Zerozu amount the
-- exemption dialog rewrites.
-- provider: DSPUpdateVrijstellingIG
-- params: OI_ID integer default -1
-- table: CURRICULUM   key: CU_ID   rights: TCursistOSPInschrijvingenForm|TOSPBetalingenForm
-- scope: CU_OSPINSCHRIJVING_FK IS NOT NULL
-- fields: CU_ZEROZUBEDRAG float, EE_LESTIJDEN integer readonly, OE_DEFAULTLESTIJDEN integer readonly
-- fields: EE_BEDRAGTOEGEVOEGD float readonly, EE_INSCHRIJVINGSGELDLESTIJDEN integer readonly
SELECT CU_ID, CU_OSPVRIJSTELLINGIG_FK, CU_FLAGS, CU_ZEROZUBEDRAG, CU_KLASEENHEID_FK, CU_OSPINSCHRIJVING_FK,
       CU_VERANDERDOP, CU_VERANDERDDOOR, EE_LESTIJDEN, OE_DEFAULTLESTIJDEN, EE_BEDRAGTOEGEVOEGD,
       EE_INSCHRIJVINGSGELDLESTIJDEN
FROM CURRICULUM
LEFT JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK
LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EE_OFFICIEELEENHEID_FK
WHERE CU_OSPINSCHRIJVING_FK = :OI_ID
ORDER BY CU_ID
