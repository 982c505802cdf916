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
