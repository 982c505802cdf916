-- The profiles of the logins of every staff member who has or had a
-- contract in an institution: one row per profile, a login without one on
-- a row of its own. Never a password or its hash.
-- provider: DSPProfielenInstelling
-- params: IS_ID integer default -1
-- rights: TPersoneelLoginForm
-- fields: PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, U_NAAM varchar(100) readonly, O_NAAM varchar(10) readonly, O_BESCHRIJVING varchar(50) readonly
SELECT PS_CODE, PS_NAAM, PS_VOORNAAM, GB_NAAM AS U_NAAM, PF_NAAM AS O_NAAM, PF_OMSCHRIJVING AS O_BESCHRIJVING
FROM PERSONEEL
JOIN GEBRUIKER ON GB_ID = PS_USER_FK
LEFT JOIN GEBRUIKERPROFIEL ON GP_GB_FK = GB_ID
LEFT JOIN PROFIEL ON PF_ID = GP_PF_FK
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (DV_INSTELLING_FK = :IS_ID
                      OR (DV_INSTELLING_FK IS NULL
                          AND DV_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID))))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID, PF_NAAM
