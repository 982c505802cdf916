-- The overview of entered grades (job 104), the subject titulars of a
-- class (job 87), the points books with their access rows and the
-- categories of the points books per configured subject.

-- The result of job 104: per ticked class and subject part the grades
-- expected (J_INTEGER5) and entered (J_INTEGER6) in the chosen period.
-- provider: DSPIngegevenPunten
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TIngegevenPuntenForm
SELECT J_ID, J_INTEGER1 AS KL_ID, KL_CODE, KL_OMSCHRIJVING, J_INTEGER2, J_SHORTTEXT2, J_LONGTEXT2, J_INTEGER3,
       J_SHORTTEXT3, J_LONGTEXT3, J_INTEGER4, J_LONGTEXT4, J_INTEGER5, J_INTEGER6
FROM JOBDATA
JOIN KLAS ON KL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 104
ORDER BY KL_CODE, J_ID

-- The titular rows of one class, as job 87 prepared them; the screen
-- changes the titular and adds rows for additional titulars.
-- provider: DSPVakTitularis
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_SHORTTEXT1,
       J_LONGTEXT1, J_SHORTTEXT2, J_LONGTEXT2, J_BOOLEAN1, J_BOOLEAN2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 87
ORDER BY J_SHORTTEXT1, J_ID

-- The configured subjects of an institution, as the categories screen reads
-- them ("DSPIngVak" is the subjects screen's own, with its rights).
-- provider: DSPCategorieIngVak
-- params: IS_ID integer default -1
-- rights: TBeheerCategorieenForm
SELECT IV_ID, IV_INSTELLING_FK, IV_CODE, IV_OFFICIEELVAK_FK, IV_NAAMGEBRUIKER
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID

-- The points-book categories of a configured subject.
-- provider: DSPCategorie
-- params: IV_ID integer default -1
-- table: CATEGORIE   key: CR_ID   generator: GEN_CATEGORIE   rights: TBeheerCategorieenForm
SELECT CR_ID, CR_INGVAK_FK, CR_NAAM, CR_OMSCHRIJVING, CR_WEGING, CR_DEFAULT, CR_VERANDERDOP, CR_VERANDERDDOOR
FROM CATEGORIE
WHERE CR_INGVAK_FK = :IV_ID
ORDER BY CR_NAAM, CR_ID

-- The points books a user has access to, one row per user with access,
-- of one school year (-1: of all). An owner's own row is never written
-- through this list: the hand-over job changes it.
-- provider: DSPUserPuntenboek
-- params: schooljaar integer default -1, UserFK integer default -1
-- table: USERPUNTENBOEK   key: UP_ID   generator: GEN_USERPUNTENBOEK   rights: TPuntenboekBeheerForm
-- fields: PB_NAAM varchar(127) readonly, PB_USER_FK integer readonly, PB_SCHOOLJAAR integer readonly
-- scope: UP_USER_FK <> (SELECT PB_USER_FK FROM PUNTENBOEK WHERE PB_ID = UP_PUNTENBOEK_FK)
SELECT PB_NAAM, PB_USER_FK, UP_ID, UP_VERANDERDOP, UP_VERANDERDDOOR, UP_PUNTENBOEK_FK, UP_USER_FK, UP_FLAGS,
       PB_SCHOOLJAAR
FROM USERPUNTENBOEK
JOIN PUNTENBOEK ON PB_ID = UP_PUNTENBOEK_FK
WHERE UP_PUNTENBOEK_FK IN (SELECT B.UP_PUNTENBOEK_FK FROM USERPUNTENBOEK B WHERE B.UP_USER_FK = :UserFK)
  AND (:schooljaar = -1 OR PB_SCHOOLJAAR = :schooljaar)
ORDER BY PB_SCHOOLJAAR DESC, PB_NAAM, UP_PUNTENBOEK_FK, UP_ID

-- Every staff member of the school with a login who was in service
-- between the dates, by login, with his or her first service contract in
-- that time.
-- provider: DSPPersoneelMetLoginInPeriode
-- params: SC_ID integer, BeginDatum date, EindDatum date
-- rights: *
SELECT DISTINCT PS_USER_FK AS U_ID, PS_NAAM, PS_VOORNAAM, DV_ACTIEF, DV_TOT, DV_VAN, PS_GESLACHT, PS_STAMBOEKNUMMER,
       PS_ID, DV_ID, PS_GEBOORTEDATUM, GB_NAAM AS U_NAAM
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
LEFT JOIN GEBRUIKER ON GB_ID = PS_USER_FK
WHERE PS_USER_FK IS NOT NULL
  AND DV_ID = (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D
               WHERE D.DV_PERSONEEL_FK = PS_ID
                 AND (D.DV_SCHOOL_FK = :SC_ID
                      OR D.DV_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = :SC_ID))
                 AND (D.DV_VAN IS NULL OR D.DV_VAN <= :EindDatum)
                 AND (D.DV_TOT IS NULL OR D.DV_TOT >= :BeginDatum))
ORDER BY PS_NAAM, PS_VOORNAAM
