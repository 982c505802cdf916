-- The schools a participant of the older course-participant module is
-- enrolled in: his enrolments in schools (INUIT), the adult-education
-- schools an enrolment is chosen from, and the curricula of an enrolment
-- that its prints take.

-- The enrolments of one participant, latest withdrawal last. IS_ID is the
-- institution of this database whose school the enrolment is in, empty for
-- an outside school; the server's pupil edit rule applies to every write
-- (the institutions of the enrolment's school).
-- provider: DSPCursistInuit
-- params: LL_ID integer default -1
-- table: INUIT   key: IU_ID   generator: GEN_INUIT   rights: TCursistInuitForm
-- scope: IU_LEERLING_FK IS NOT NULL
-- fields: IS_ID integer readonly
SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING,
       IU_STAMBOEKNUMMER, IU_FLAGS, IU_VERANDERDDOOR, IU_VERANDERDOP,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK AND IS_ID <> 0) AS IS_ID
FROM INUIT
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMUITSCHRIJVING, IU_ID

-- The adult-education schools: those of the main structures 317 and 417 by
-- the official table and the schools of the own institutions of those
-- structures. IS_ID and its texts are empty for an outside school.
-- provider: DSPSelectOSPSchool
-- rights: TCursistInuitForm
-- fields: IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT (SELECT MIN(I.IS_CODE) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_CODE,
       SC_INSTELLINGSNUMMER, SC_NAAM, SC_ID,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_ID,
       (SELECT MIN(I.IS_NAAMGEBRUIKER) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_NAAMGEBRUIKER,
       GM_POSTNUMMER, GM_DEELGEMEENTE
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE SC_HOOFDSTRUCTUUR_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE IN ('317', '417'))
   OR SC_ID IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_HOOFDSTRUCTUUR IN ('317', '417'))
ORDER BY SC_INSTELLINGSNUMMER, SC_ID

-- The curricula of one enrolment in a school (through its enrolment moments).
-- provider: DSPCurriculaInschrijving
-- params: inuit integer default -1
-- rights: TCursistInuitForm
SELECT CU_ID
FROM CURRICULUM
JOIN OSPINSCHRIJVING ON OI_ID = CU_OSPINSCHRIJVING_FK
WHERE OI_INUIT_FK = :inuit
ORDER BY CU_ID
