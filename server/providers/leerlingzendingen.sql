-- The pupil submissions of the Zerozu exchange.

-- The institutions of the exchanges, with the main structure of their
-- school.
-- provider: DSPBrowseInstellingDepartement
-- rights: *
-- fields: P_CODE varchar(10) readonly
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS, IS_FLAGS2, IS_KLEUR,
       IS_ZEROZUSCHOOL, IS_VERANDERDDOOR, IS_VERANDERDOP,
       SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_HOOFDSTRUCTUUR_FKP, GM_POSTNUMMER, GM_DEELGEMEENTE,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY IS_CODE

-- The pupils a submission job prepared (record type 1); the screen changes
-- only the tick.
-- provider: DSPPrepareProbAfwZending
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_LONGTEXT1, J_LONGTEXT2, J_SHORTTEXT1, J_SHORTTEXT2,
       J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_DATE1, J_LONGTEXT3, J_SHORTTEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = 1
ORDER BY J_SHORTTEXT1, J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The toddlers of the nursery attendance submission, with the half days
-- possible and absent; the screen changes the absences (and so the half
-- days present) and the tick.
-- provider: DSPPrepareKleuterAanwezighedenTelling
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_LONGTEXT1, J_LONGTEXT2, J_SHORTTEXT1, J_SHORTTEXT2,
       J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_DATE1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = 1
ORDER BY J_SHORTTEXT1, J_LONGTEXT1, J_LONGTEXT2, J_ID
