-- The participants of an adult-education class (each once) with the name
-- of their photo file; only the photo name is written back.
-- provider: DSPVWOInschrInKlasFoto
-- params: VWK_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TVWOCursistFotoForm
-- scope: LL_ID IS NOT NULL
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, LL_GEBOORTEDATUM date readonly, LL_FOTO varchar(80)
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, LL_FOTO
FROM LEERLING
WHERE EXISTS (SELECT 1 FROM VWOINSCHRIJVING
               JOIN VWOLOOPBAAN ON VL_VWOINSCHRIJVING_FK = VWI_ID
               JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
              WHERE VWI_LEERLING_FK = LL_ID AND IMV_VWOKLAS_FK = :VWK_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID
