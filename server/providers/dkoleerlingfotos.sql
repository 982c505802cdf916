-- The arts-school pupils' photos per class.

-- The pupils of an arts-school class on a date: those with a course line
-- in the class that runs on it. Only the photo name is written back.
-- provider: DSPDKOLeerlingFotos
-- params: WerkDatum date, KL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TDKOLeerlingFotoForm
-- scope: LL_ID IS NOT NULL
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
SELECT LL_NAAM, LL_VOORNAAM, LL_FOTO, LL_ID
FROM LEERLING
WHERE EXISTS (SELECT 1 FROM DKOLOOPBAAN
              JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
              JOIN INUIT ON IU_ID = DKV_INUIT_FK
              WHERE IU_LEERLING_FK = LL_ID AND DKB_KLAS_FK = :KL_ID
                AND DKB_VAN <= :WerkDatum AND DKB_TOT >= :WerkDatum)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID
