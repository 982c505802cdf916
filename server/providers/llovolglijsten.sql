-- The pupil lists of a login in the follow-up module (the lists themselves
-- are composed by the server, jobs/Llolijstenjobs.h): the institutions of
-- the login's groups and pupils and the kinds and types of the care file.

-- The institutions in which the login has groups or pupils.
-- provider: DSPBrowseMijnGroepenInstellingen
-- params: U_ID integer default -1
-- rights: *
SELECT DISTINCT SC_ID, SC_INSTELLINGSNUMMER, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_NAAM
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE EXISTS (SELECT 1 FROM MIJNGROEP WHERE FA_GB_FK = :U_ID AND FA_SOURCE2_FK = IS_ID)
   OR EXISTS (SELECT 1 FROM MIJNLEERLING JOIN INUIT ON IU_ID = FA_SOURCE_FK
               WHERE FA_GB_FK = :U_ID AND IU_SCHOOL_FK = IS_SCHOOL_FK)
ORDER BY IS_CODE, IS_ID

-- The kinds of the care file: their code is the code table of their care
-- types ("TLZM", "TLZL", "TLZS", "TLZE").
-- provider: DSPSelectZorgficheTypes
-- rights: *
SELECT P_ID, P_CODE, P_OMSCHRIJVING, P_EXTRA
FROM PARMTAB
WHERE P_TYPE = 'TLZF'
ORDER BY P_CODE, P_ID

-- The care types of the four areas.
-- provider: DSPSelectZorgficheItems
-- rights: *
SELECT P_ID, P_CODE, P_OMSCHRIJVING, P_TYPE
FROM PARMTAB
WHERE P_TYPE IN ('TLZM', 'TLZL', 'TLZS', 'TLZE')
ORDER BY P_TYPE, P_CODE, P_ID

