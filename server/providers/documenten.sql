-- The document cabinet. Cabinets and documents are written only through
-- the cabinet jobs (7901 to 7904), which check the user's rights on the
-- cabinet; the providers here only read.

-- The cabinets offered on a screen, with the user's rights bits on each
-- (key 'KAST:' and the code; an administrator has all).
-- provider: DSPKastenScherm
-- rights: *
-- params: SCHERM varchar(80)
-- fields: K_RECHTEN integer readonly
SELECT K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LOCATIE, K_URI, K_LINKTABEL, K_LINKVELD, K_EXTENSIES, K_OPTIES,
       S_ID, S_SCHERM, S_OMSCHRIJVING,
       CASE WHEN EXISTS (SELECT 1 FROM GEBRUIKER WHERE GB_ID = :QUMO_USERID AND GB_ADMIN = '+') THEN 15
            ELSE COALESCE((SELECT GR_RECHTEN FROM GEBRUIKERRECHT
                           WHERE GR_GB_FK = :QUMO_USERID AND GR_SLEUTEL = 'KAST:' || K_CODE), 0)
       END AS K_RECHTEN
FROM KASTSCHERM INNER JOIN KAST ON K_ID = S_KAST_FK
WHERE S_SCHERM = :SCHERM
ORDER BY K_CODE

-- The documents of one record in one cabinet, oldest first; only for a
-- user who may fetch from the cabinet.
-- provider: DSPDocumentenKast
-- rights: *
-- params: K_ID integer default -1, D_BRON_FK bigint default -1
SELECT D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_ORIGINELENAAM, D_OPSLAGNAAM, D_OMSCHRIJVING, D_REFERENTIE1,
       D_REFERENTIE2, D_AANGEMAAKTDOOR, D_AANGEMAAKTOP, D_VERANDERDDOOR, D_LAATSTEWIJZIGING, K_CODE, K_LOCATIE, K_URI
FROM DOCUMENTEN INNER JOIN KAST ON K_ID = D_KAST_FK
WHERE D_KAST_FK = :K_ID AND D_BRON_FK = :D_BRON_FK
  AND (EXISTS (SELECT 1 FROM GEBRUIKER WHERE GB_ID = :QUMO_USERID AND GB_ADMIN = '+')
       OR EXISTS (SELECT 1 FROM GEBRUIKERRECHT
                  WHERE GR_GB_FK = :QUMO_USERID AND GR_SLEUTEL = 'KAST:' || K_CODE AND (GR_RECHTEN & 1) <> 0))
ORDER BY D_ID

-- Document ids are drawn by every user; the cabinet jobs check the rights.
-- generator: GEN_DOCUMENT
-- rights: *
