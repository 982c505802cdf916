-- The import of a day's absences from a file: the pupils of an institution
-- with a career line in one of its classes on the date, to match the
-- file's rows against (national number, else the sort forms of the names).
-- provider: DSPSelectAfwLLperIS
-- params: IS_ID integer default -1, WerkDatum date
-- rights: TAfwImportForm
SELECT DISTINCT LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER
FROM LOOPBAAN
INNER JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
INNER JOIN KLAS ON KL_ID = KG_KLAS_FK
INNER JOIN INUIT ON IU_ID = LB_INUIT_FK
INNER JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KL_INSTELLING_FK = :IS_ID AND LB_VAN <= :WerkDatum AND LB_TOT >= :WerkDatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID
