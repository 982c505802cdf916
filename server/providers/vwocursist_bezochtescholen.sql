-- The schools an adult-education participant attended: his stays in the
-- school's own adult-education centres and in outside schools, the
-- adult-education schools a stay is chosen from, and the careers of a stay
-- that the stay's prints take.

-- The stays of one participant. IS_ID is the institution of this database
-- whose school the stay is in, empty for an outside school; the server's
-- pupil edit rule applies to every write (the institutions of the stay's
-- school).
-- provider: DSPVWOCursistInuit
-- params: LL_ID integer default -1
-- table: INUIT   key: IU_ID   generator: GEN_INUIT   rights: TVWOCursistInuitForm
-- scope: IU_LEERLING_FK IS NOT NULL
-- fields: IS_ID integer readonly
SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMAANMELDING, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       IU_STAMBOEKNUMMER, IU_FLAGS, IU_VERANDERDDOOR, IU_VERANDERDOP,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK AND IS_ID <> 0) AS IS_ID
FROM INUIT
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The adult-education schools of the database: those of the main
-- structures 317 and 417 by the official table, and the schools of the own
-- institutions of those structures. IS_ID and its texts are empty for an
-- outside school.
-- provider: DSPSelectVWOSchool
-- rights: TVWOCursistInuitForm
-- fields: IS_ID integer readonly, IS_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM,
       (SELECT MIN(I.IS_CODE) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_CODE,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_ID,
       (SELECT MIN(I.IS_NAAMGEBRUIKER) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID AND I.IS_ID <> 0) AS IS_NAAMGEBRUIKER,
       GM_POSTNUMMER, GM_DEELGEMEENTE
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE SC_HOOFDSTRUCTUUR_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE IN ('317', '417'))
   OR SC_ID IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_HOOFDSTRUCTUUR IN ('317', '417'))
ORDER BY SC_INSTELLINGSNUMMER, SC_ID

-- The careers of one stay (through its enrolment moments).
-- provider: DSPVWOLoopbaanInschrijving
-- params: inuit integer default -1
-- rights: TVWOCursistInuitForm
SELECT VL_ID
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
WHERE VWI_INUIT_FK = :inuit
ORDER BY VL_VAN, VL_ID
