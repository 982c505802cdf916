-- The choice of an hour distribution of an institution.

-- The hour distributions of an institution (of one school year when
-- FilterSJ is 1).
-- provider: DSPSelectUurVerdeling
-- params: IS_ID integer default -1, FilterSJ integer default 0, SJ_ID integer default -1
-- rights: TLesVerdelingForm
SELECT UV_ID, UV_OMSCHRIJVING, UV_ACTIEF, UV_VERSLEUTELD, UV_SCHOOLJAAR_FK
FROM UURVERDELINGSIMULATIE
WHERE UV_INSTELLING_FK = :IS_ID AND (:FilterSJ = 0 OR UV_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY UV_SCHOOLJAAR_FK DESC, UV_OMSCHRIJVING, UV_ID
