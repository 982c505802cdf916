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
