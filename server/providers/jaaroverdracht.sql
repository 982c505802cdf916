-- Moving pupils of a class group to a class group of a later school year
-- or of another institution: the pupils a class group has on a date.

-- The pupils of a class group on a date, with the enrolment and career
-- values a transfer carries along. LL_SELECTED is the screen's tick.
-- provider: DSPSelectLeerlingInKlasGroep
-- params: KG_ID integer default -1, WerkDatum date
-- rights: *
-- fields: REGIME varchar(10) readonly, MIDDAGMAAL varchar(10) readonly, LL_SELECTED char(1)
SELECT LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_ID, LB_ID, IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       LB_VAKKENPAKKET_FK, LB_INTERNAAT_FK, RG.P_CODE AS REGIME, MM.P_CODE AS MIDDAGMAAL, LB_LEVENSBESCHOUWING_FKP,
       LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG, '-' AS LL_SELECTED
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN PARMTAB RG ON RG.P_ID = LB_REGIME_FKP
LEFT JOIN PARMTAB MM ON MM.P_ID = LB_MIDDAGMAAL_FKP
WHERE LB_KLASGROEP_FK = :KG_ID AND LB_VAN <= :WerkDatum AND LB_TOT >= :WerkDatum
ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM

-- Whether an enrolment still exists (the transfer removes enrolments that
-- began on or after its date only when they are still there).
-- provider: DSPOverdrachtInschrijving
-- params: IU_ID integer default -1
-- rights: *
SELECT IU_ID
FROM INUIT
WHERE IU_ID = :IU_ID
