-- The user logins of staff members: linking existing users that no staff
-- member has to staff members without one.

-- The staff members of an institution with a contract there on the date
-- who have no user; the link screen writes PS_USER_FK only.
-- provider: DSPPersoneelLinkUser
-- params: Datum date, IS_ID integer default -1
-- table: PERSONEEL   key: PS_ID   rights: TPersoneelLinkUserForm
-- scope: PS_ID IS NOT NULL
-- fields: PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_USER_FK
FROM PERSONEEL
WHERE PS_USER_FK IS NULL
  AND EXISTS (SELECT 1
                FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (DV_INSTELLING_FK = :IS_ID
                      OR (DV_INSTELLING_FK IS NULL
                          AND DV_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
                 AND (DV_VAN IS NULL OR DV_VAN <= :Datum)
                 AND (DV_TOT IS NULL OR DV_TOT >= :Datum))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The active users no staff member is linked to that are valid on the date
-- (or without end). Never a password or its hash.
-- provider: DSPSelectUsersNotLinked
-- params: GeldigTOT date
-- rights: TPersoneelLinkUserForm
-- fields: U_ID integer readonly, U_NAAM varchar(100) readonly, U_NAAMVOLLEDIG varchar(50) readonly, U_GELDIGTOT date readonly, U_LAATSTELOGIN timestamp readonly
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG, GB_GELDIGTOT AS U_GELDIGTOT,
       GB_LAATSTELOGIN AS U_LAATSTELOGIN
FROM GEBRUIKER
WHERE GB_ACTIEF = '+'
  AND NOT EXISTS (SELECT 1 FROM PERSONEEL WHERE PS_USER_FK = GB_ID)
  AND (GB_GELDIGTOT IS NULL OR GB_GELDIGTOT >= :GeldigTOT)
ORDER BY GB_NAAM, GB_ID

-- The login of a staff member, under the names the login tab uses (the
-- fiche's DSPPersoneelLogin serves only its name and e-mail address). Never a
-- password or its hash: U_PASWOORD stays empty (it is only sent, with job
-- 10830 or 10833, never read back). U_CHANGEPWVERPLICHT is bit 11 of the
-- flags. Written only through the jobs of the tab.
-- provider: DSPPersoneelLoginInfo
-- params: PS_ID integer default -1
-- rights: TPersoneelLoginForm
-- fields: U_ID integer readonly, U_NAAM varchar(100), U_NAAMVOLLEDIG varchar(50), U_PASWOORD varchar(65), U_APPFLAGS integer, U_GELDIGTOT date, U_KANVERANDERPASW varchar(1), U_PWGELDIGTOT date, U_ATTEMPTS integer readonly, U_EMAIL varchar(100), U_VERANDERDDOOR varchar(30) readonly, U_VERANDERDOP timestamp readonly
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG, CAST(NULL AS VARCHAR(65)) AS U_PASWOORD,
       GB_APPFLAGS AS U_APPFLAGS, GB_GELDIGTOT AS U_GELDIGTOT, GB_KANVERANDERPASW AS U_KANVERANDERPASW,
       GB_PWGELDIGTOT AS U_PWGELDIGTOT, GB_ATTEMPTS AS U_ATTEMPTS, GB_EMAIL AS U_EMAIL,
       GB_VERANDERDDOOR AS U_VERANDERDDOOR, GB_VERANDERDOP AS U_VERANDERDOP
FROM GEBRUIKER
JOIN PERSONEEL ON PS_USER_FK = GB_ID
WHERE PS_ID = :PS_ID

-- The profiles of a user.
-- provider: DSPUserProfiles
-- params: U_ID integer default -1
-- rights: TPersoneelLoginForm
-- fields: UO_USER_FK integer readonly, UO_PROFILE_FK integer readonly
SELECT GP_GB_FK AS UO_USER_FK, GP_PF_FK AS UO_PROFILE_FK
FROM GEBRUIKERPROFIEL
WHERE GP_GB_FK = :U_ID
ORDER BY GP_PF_FK

-- Every profile a staff member's login may get.
-- provider: DSPSelectPersoneelProfile
-- rights: TPersoneelLoginForm
-- fields: O_ID integer readonly, O_NAAM varchar(10) readonly, O_BESCHRIJVING varchar(50) readonly
SELECT PF_ID AS O_ID, PF_NAAM AS O_NAAM, PF_OMSCHRIJVING AS O_BESCHRIJVING
FROM PROFIEL
ORDER BY PF_NAAM, PF_ID
