-- The pupils of a class on a date with the name of their photo file; only
-- the photo name is written back.
-- provider: DSPLeerlingFotos
-- params: WerkDatum date, KL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TLeerlingFotoForm
-- scope: LL_ID IS NOT NULL
-- fields: LB_KLASNUMMER integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
SELECT LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_FOTO, LL_ID
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KG_KLAS_FK = :KL_ID
  AND LB_VAN <= :WerkDatum AND (LB_TOT IS NULL OR LB_TOT >= :WerkDatum)
ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils of an institution (one location or one class of it, -1: all)
-- with a career line in a period, with their identifying numbers; only the
-- photo name is written back.
-- provider: DSPLLFotosPeriodiek
-- params: IS_ID integer default -1, EINDDATUM date, BEGINDATUM date, VP_ID integer default -1, KL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TFotoLeerlingForm
-- scope: LL_ID IS NOT NULL
-- fields: LB_KLASNUMMER integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, LL_RIJKSREGISTERNR varchar(11) readonly, IU_STAMBOEKNUMMER varchar(7) readonly
SELECT LL_NAAM, LL_VOORNAAM, LL_FOTO, LB_KLASNUMMER, LL_ID, LL_RIJKSREGISTERNR, IU_STAMBOEKNUMMER
FROM LEERLING
JOIN INUIT ON IU_LEERLING_FK = LL_ID
JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                           JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                           JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
                          WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = :IS_ID
                            AND L.LB_VAN <= :EINDDATUM AND (L.LB_TOT IS NULL OR L.LB_TOT >= :BEGINDATUM)
                            AND (:KL_ID = -1 OR K.KL_ID = :KL_ID)
                            AND (:VP_ID = -1 OR K.KL_VESTIGINGSPLAATS_FK = :VP_ID)
                          ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils enrolled in a school in part of a period, once each, with the
-- name of their photo file.
-- provider: DSPSelectLeerlingMetFoto
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TLeerlingFotoInKastForm|TVWOCursistFotoInKastForm|TDKOLeerlingFotoInKastForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_FOTO
FROM LEERLING
WHERE EXISTS (SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = LL_ID AND IU_SCHOOL_FK = :SC_ID
                 AND IU_DATUMINSCHRIJVING <= :EindDatum
                 AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :BeginDatum))
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID
