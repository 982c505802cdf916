-- The staff member linked to the signed-in user. Always the caller's own
-- link: the user id the client sends is not trusted.
-- provider: DSPUserlinkPersoneel
-- params: U_ID integer default -1
-- rights: *
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_USER_FK
FROM PERSONEEL
WHERE PS_USER_FK = :QUMO_USERID
ORDER BY PS_ID
LIMIT 1

-- The institutions where a staff member (only the caller's own) has a
-- service contract on a date, with that contract.
-- provider: DSPBrowseInstBegeleider
-- params: serverdatum date, PS_ID integer default -1
-- rights: TBrowseInstBegeleiderForm
SELECT IS_ID, IS_CODE, IS_FLAGS, IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM,
       PS_GESLACHT, PS_FLAGS, DV_ID, DV_ACTIEF, DV_FLAGS
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
JOIN PERSONEEL ON PS_ID = :PS_ID AND PS_USER_FK = :QUMO_USERID
JOIN DIENSTVERBAND ON DV_ID = (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D
                                WHERE D.DV_PERSONEEL_FK = PS_ID
                                  AND (D.DV_INSTELLING_FK = IS_ID OR (D.DV_INSTELLING_FK IS NULL AND D.DV_SCHOOL_FK = SC_ID))
                                  AND (D.DV_VAN IS NULL OR D.DV_VAN <= :serverdatum)
                                  AND (D.DV_TOT IS NULL OR D.DV_TOT >= :serverdatum))
ORDER BY IS_CODE

-- The pupils whose contracts in an institution's school a staff member
-- (only the caller's own) supervises or coordinates, once each. Filters:
-- a class on the date (KL_ID, -1 all), a company (BD_ID, -1 all), only
-- contracts whose file is not complete (dossierNOK 0; bit 4 of LC_VLAGGEN)
-- and only contracts running on a date (actief "yyyy-MM-dd"; "1" all).
-- provider: DSPLLMijnStages
-- params: PS_ID integer default -1, IS_ID integer default -1, werkdatum date, KL_ID integer default -1, BD_ID integer default -1, dossierNOK integer default 1, actief varchar(10) default '1'
-- rights: TLLMijnStagesForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM, MIN(IU_ID) AS IU_ID
FROM LEERLINGCONTRACT
JOIN INUIT ON IU_ID = LC_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK
JOIN PERSONEEL ON PS_ID = :PS_ID AND PS_USER_FK = :QUMO_USERID
WHERE (LC_BEGELEIDERSCHOOL_FK = PS_ID OR LC_COORDINATORSCHOOL_FK = PS_ID)
  AND (:BD_ID = -1 OR LC_BEDRIJF_FK = :BD_ID)
  AND (:dossierNOK = 1 OR (LC_VLAGGEN / 16) % 2 = 0)
  AND (:actief = '1' OR (CAST(LC_VAN AS VARCHAR(10)) <= :actief AND CAST(LC_TOT AS VARCHAR(10)) >= :actief))
  AND (:KL_ID = -1 OR EXISTS (SELECT 1 FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                               WHERE LB_INUIT_FK = IU_ID AND KG_KLAS_FK = :KL_ID
                                 AND LB_VAN <= :werkdatum AND (LB_TOT IS NULL OR LB_TOT >= :werkdatum)))
GROUP BY LL_ID, LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID

-- The companies of the contracts a staff member (only the caller's own)
-- supervises or coordinates.
-- provider: DSPBrowseBedrijvenMijnStages
-- params: PS_ID integer default -1
-- rights: TLLMijnStagesForm
SELECT BD_ID, BD_NAAM, GM_POSTNUMMER, GM_DEELGEMEENTE
FROM BEDRIJF
LEFT JOIN GEMEENTE ON GM_ID = BD_GEMEENTE_FK
WHERE EXISTS (SELECT 1 FROM LEERLINGCONTRACT JOIN PERSONEEL ON PS_ID = :PS_ID AND PS_USER_FK = :QUMO_USERID
               WHERE LC_BEDRIJF_FK = BD_ID
                 AND (LC_BEGELEIDERSCHOOL_FK = PS_ID OR LC_COORDINATORSCHOOL_FK = PS_ID))
ORDER BY BD_NAAM, BD_ID
