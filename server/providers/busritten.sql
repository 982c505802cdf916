-- The pupils on one bus ride whose transport runs on the date, with the
-- ride's code and the pupil's names; new rows are always on a ride.
-- provider: DSPBusritLeerlingen
-- params: VR_BUSRIT_FK integer default -1, werkdatum date
-- table: LEERLINGVERVOER   key: VR_ID   generator: GEN_LEERLINGVERVOER   rights: TBusritForm
-- scope: VR_BUSRIT_FK IS NOT NULL
-- fields: VR_BUSRITCODE varchar(10) readonly, LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, LL_NAAMSORT varchar(50) readonly, LL_VOORNAAMSORT varchar(50) readonly
SELECT VR_ID, VR_BUSRIT_FK, VR_LEERLING_FK, VR_VOLGNNUMMER, VR_ACTIEF, VR_VAN, VR_TOT, VR_OPSTAPPLAATS_FK,
       VR_AFSTAPPLAATS_FK, VR_AFSTAPPLAATSAFWEZIG_FK, VR_OPSTAPUUR, VR_AFSTAPUUR, VR_AFSTAPUURWOENSDAG,
       VR_TIJDSTIPPEN, VR_VERANDERDDOOR, VR_VERANDERDOP, BR_CODE AS VR_BUSRITCODE, LL_ID, LL_NAAM, LL_VOORNAAM,
       LL_NAAMSORT, LL_VOORNAAMSORT
FROM LEERLINGVERVOER
JOIN LEERLING ON LL_ID = VR_LEERLING_FK
LEFT JOIN BUSRIT ON BR_ID = VR_BUSRIT_FK
WHERE VR_BUSRIT_FK = :VR_BUSRIT_FK
  AND (VR_VAN IS NULL OR VR_VAN <= :werkdatum) AND (VR_TOT IS NULL OR VR_TOT >= :werkdatum)
ORDER BY VR_VOLGNNUMMER, VR_ID

-- The pupils with a career line in a class of an institution on a date,
-- once each; for an arts school the pupils with an option enrolment in the
-- institution's school running on the date.
-- provider: DSPSelectLeerlingInInst
-- params: IS_ID integer default -1, Werkdatum date
-- rights: TBusritForm|TDKOIngavePuntenPerVakForm|TDKOIngavePuntenPerLeerkrachtForm
-- fields: LL_OMSCHRIJVING varchar(120)
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LL_GEBOORTEDATUM,
       LL_NAAM || ' ' || LL_VOORNAAM AS LL_OMSCHRIJVING, LL_NAAMSORT, LL_VOORNAAMSORT
FROM LEERLING
JOIN INUIT ON IU_LEERLING_FK = LL_ID
WHERE EXISTS (SELECT 1 FROM LOOPBAAN
               JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
               JOIN KLAS ON KL_ID = KG_KLAS_FK
              WHERE LB_INUIT_FK = IU_ID AND KL_INSTELLING_FK = :IS_ID
                AND LB_VAN <= :Werkdatum AND (LB_TOT IS NULL OR LB_TOT >= :Werkdatum))
   OR (EXISTS (SELECT 1 FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = IU_ID)
       AND IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
       AND IU_DATUMINSCHRIJVING <= :Werkdatum
       AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :Werkdatum))
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID
