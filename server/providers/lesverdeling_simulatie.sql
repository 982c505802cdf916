-- The classes a teaching-load simulation covers: those of its institution in
-- its school year, for the simulation's look-ups and the import of lines
-- from classes.
-- provider: DSPLVSelectKlassen
-- params: LT_ID integer default -1
-- rights: *
SELECT IS_ID, VP_ID, KL_ID, IS_CODE, VP_CODE, KL_CODE, KL_OMSCHRIJVING, KL_LOKAAL_FK
FROM LESVERDELING
JOIN KLAS ON KL_INSTELLING_FK = LT_INSTELLING_FK AND KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE LT_ID = :LT_ID
ORDER BY IS_CODE, VP_CODE, KL_CODE

-- The header of a teaching-load simulation.
-- provider: DSPGetLesVerdelingData
-- params: LT_ID integer default -1
-- rights: *
SELECT LT_ID, LT_ACTIEF, LT_FLAGS, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_VERSLEUTELD, LT_OMSCHRIJVING
FROM LESVERDELING
WHERE LT_ID = :LT_ID

-- The hour packages of the institution of a simulation, every school year;
-- the simulation screens add up those of one year.
-- provider: DSPLesverdelingUrenPakket
-- params: LT_ID integer default -1
-- rights: *
SELECT IT_ID, IT_INSTELLING_FK AS IS_ID, IT_UREN, IT_EXTRA, IT_SOORTUUR_FKP, IT_SCHOOLJAAR_FK
FROM LESVERDELING
JOIN INSTELLINGURENPAKKET ON IT_INSTELLING_FK = LT_INSTELLING_FK
WHERE LT_ID = :LT_ID
ORDER BY IT_ID

-- The employments of the staff in a period (BEGINJAAR to EINDJAAR): one
-- row per employment of a staff member in an institution; DV_ACTIEF "+"
-- while it still runs at the end of the period.
-- provider: DSPLVSelectPersoneel
-- params: EINDJAAR date, BEGINJAAR date, LT_ID integer default -1
-- rights: *
-- fields: DV_ACTIEF varchar(1)
SELECT IS_CODE, PS_CODE, SC_INSTELLINGSNUMMER, PS_NAAM, PS_VOORNAAM, PS_ID, IS_ID, DV_ID,
       CASE WHEN DV_TOT IS NULL OR DV_TOT >= :EINDJAAR THEN '+' ELSE '-' END AS DV_ACTIEF, SC_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
WHERE (DV_VAN IS NULL OR DV_VAN <= :EINDJAAR) AND (DV_TOT IS NULL OR DV_TOT >= :BEGINJAAR)
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID, IS_CODE
