-- The participant search of the search function: the module variants of
-- an institution's classes that run on the work date and match what the
-- user asked of the class (location, class and room text, the lesson
-- window, date and teacher, the training variant), and the participants by
-- name, birth, id and, with an institution, by a career line in one of
-- those module variants, their mobile phone and their number plate. Every
-- criterion is a parameter: one that is not given (NULL) does not filter.
-- Texts are compared as they are (REPLACE finds them, LIKE would read "%"
-- and "_" in them); times as "hh:nn", the lesson date as "yyyy-mm-dd".

-- The module variants of the institution's classes the other criteria ask
-- for; an institution without any gives no rows.
-- query: DSPVWOSearchModuleVarianten
-- rights: TVWOCursistSearchForm
-- params: IS_ID integer, WERKDATUM date, VP_ID integer, KLAS varchar(50), LOKAAL varchar(80), TIJDVAN varchar(5), TIJDTOT varchar(5), LESDATUM varchar(10), PS_ID integer, CIO_ID integer
SELECT DISTINCT IMV_ID
FROM VWOINGMODULEVARIANT
JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN LOKAAL ON LK_ID = VWK_STANDAARDLOKAAL_FK
WHERE VWK_INSTELLING_FK = :IS_ID
  AND VWK_VAN <= :WERKDATUM AND VWK_TOT >= :WERKDATUM
  AND (:VP_ID IS NULL OR VWK_VESTIGINGSPLAATS_FK = :VP_ID)
  AND (:KLAS IS NULL
       OR REPLACE(UPPER(VWK_CODE), UPPER(:KLAS), '') <> UPPER(VWK_CODE)
       OR REPLACE(UPPER(VWK_OMSCHRIJVING), UPPER(:KLAS), '') <> UPPER(VWK_OMSCHRIJVING))
  AND (:LOKAAL IS NULL
       OR REPLACE(UPPER(LK_CODE), UPPER(:LOKAAL), '') <> UPPER(LK_CODE)
       OR REPLACE(UPPER(LK_OMSCHRIJVING), UPPER(:LOKAAL), '') <> UPPER(LK_OMSCHRIJVING))
  AND (((:TIJDVAN IS NULL OR :TIJDTOT IS NULL) AND :LESDATUM IS NULL)
       OR EXISTS (SELECT 1 FROM VWOLESMOMENT
                   WHERE VWL_KLAS_FK = VWK_ID
                     AND (:TIJDVAN IS NULL OR :TIJDTOT IS NULL
                          OR (SUBSTR(CAST(VWL_VANUUR AS VARCHAR(30)), 12, 5) <= :TIJDTOT
                              AND SUBSTR(CAST(VWL_TOTUUR AS VARCHAR(30)), 12, 5) >= :TIJDVAN))
                     AND (:LESDATUM IS NULL OR SUBSTR(CAST(VWL_DATUM AS VARCHAR(30)), 1, 10) = :LESDATUM)
                     AND (:PS_ID IS NULL OR VWL_LESGEVER_FK = :PS_ID OR IMV_LESGEVER_FK = :PS_ID)))
  AND (:PS_ID IS NULL OR IMV_LESGEVER_FK = :PS_ID
       OR EXISTS (SELECT 1 FROM VWOLESMOMENT
                   WHERE VWL_KLAS_FK = VWK_ID AND VWL_LESGEVER_FK = :PS_ID
                     AND (:TIJDVAN IS NULL OR :TIJDTOT IS NULL
                          OR (SUBSTR(CAST(VWL_VANUUR AS VARCHAR(30)), 12, 5) <= :TIJDTOT
                              AND SUBSTR(CAST(VWL_TOTUUR AS VARCHAR(30)), 12, 5) >= :TIJDVAN))
                     AND (:LESDATUM IS NULL OR SUBSTR(CAST(VWL_DATUM AS VARCHAR(30)), 1, 10) = :LESDATUM)))
  AND (:CIO_ID IS NULL
       OR EXISTS (SELECT 1 FROM VWOKLASOPLEIDING
                   WHERE VKO_KLAS_FK = VWK_ID AND VKO_INGOPLEIDINGVARIANT_FK = :CIO_ID))
ORDER BY IMV_ID

-- The participants: by name (equal sort name, equal sound-alike number or
-- contained sort name), first name, birth date or year and id; with an
-- institution (IS_ID) only those with a career line in one of the module
-- variants DSPVWOSearchModuleVarianten gives for the same criteria, and
-- then also by mobile phone and number plate. Each row carries the chosen
-- institution and its school.
-- query: DSPSearchLeerling
-- rights: TVWOCursistSearchForm
-- params: NAAMSORT varchar(80), NAAMSORTDEEL varchar(80), SOUNDEXNAAM integer, VOORNAAMSORT varchar(80), VOORNAAMSORTDEEL varchar(80), SOUNDEXVOORNAAM integer, GEBOORTEDATUM date, GEBOORTEJAAR integer, LL_ID integer, IS_ID integer, WERKDATUM date, VP_ID integer, KLAS varchar(50), LOKAAL varchar(80), TIJDVAN varchar(5), TIJDTOT varchar(5), LESDATUM varchar(10), PS_ID integer, CIO_ID integer, GSM varchar(30), NUMMERPLAAT varchar(10)
-- fields: LL_GEBOORTEGEMEENTE varchar(50), IS_ID integer, SC_ID integer
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR, GM_DEELGEMEENTE AS LL_GEBOORTEGEMEENTE,
       LL_GSM, LL_NUMMERPLAAT, LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL,
       LL_VADERNAAM, LL_VADERVOORNAAM, LL_MOEDERNAAM, LL_MOEDERVOORNAAM,
       (SELECT I.IS_ID FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS IS_ID,
       (SELECT I.IS_SCHOOL_FK FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS SC_ID
FROM LEERLING
LEFT JOIN GEMEENTE ON (GM_ID = LL_GEBOORTEGEMEENTE_FK)
WHERE (:NAAMSORT IS NULL OR LL_NAAMSORT = :NAAMSORT)
  AND (:NAAMSORTDEEL IS NULL OR REPLACE(LL_NAAMSORT, :NAAMSORTDEEL, '') <> LL_NAAMSORT)
  AND (:SOUNDEXNAAM IS NULL OR LL_SOUNDEXNAAM = :SOUNDEXNAAM)
  AND (:VOORNAAMSORT IS NULL OR LL_VOORNAAMSORT = :VOORNAAMSORT)
  AND (:VOORNAAMSORTDEEL IS NULL OR REPLACE(LL_VOORNAAMSORT, :VOORNAAMSORTDEEL, '') <> LL_VOORNAAMSORT)
  AND (:SOUNDEXVOORNAAM IS NULL OR LL_SOUNDEXVOORNAAM = :SOUNDEXVOORNAAM)
  AND (:GEBOORTEDATUM IS NULL OR LL_GEBOORTEDATUM = :GEBOORTEDATUM)
  AND (:GEBOORTEJAAR IS NULL
       OR CAST(SUBSTR(CAST(LL_GEBOORTEDATUM AS VARCHAR(10)), 1, 4) AS INTEGER) = :GEBOORTEJAAR)
  AND (:LL_ID IS NULL OR LL_ID = :LL_ID)
  AND (:IS_ID IS NULL OR :GSM IS NULL OR REPLACE(LL_GSM, :GSM, '') <> LL_GSM)
  AND (:IS_ID IS NULL OR :NUMMERPLAAT IS NULL
       OR REPLACE(LL_NUMMERPLAAT, UPPER(:NUMMERPLAAT), '') <> LL_NUMMERPLAAT
       OR REPLACE(LL_NUMMERPLAAT, LOWER(:NUMMERPLAAT), '') <> LL_NUMMERPLAAT)
  AND (:IS_ID IS NULL OR EXISTS (
        SELECT 1
        FROM VWOLOOPBAAN
        JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
        JOIN INUIT ON IU_ID = VWI_INUIT_FK
        JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
        JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
        LEFT JOIN LOKAAL ON LK_ID = VWK_STANDAARDLOKAAL_FK
        WHERE IU_LEERLING_FK = LL_ID
          AND VWK_INSTELLING_FK = :IS_ID
          AND VWK_VAN <= :WERKDATUM AND VWK_TOT >= :WERKDATUM
          AND (:VP_ID IS NULL OR VWK_VESTIGINGSPLAATS_FK = :VP_ID)
          AND (:KLAS IS NULL
               OR REPLACE(UPPER(VWK_CODE), UPPER(:KLAS), '') <> UPPER(VWK_CODE)
               OR REPLACE(UPPER(VWK_OMSCHRIJVING), UPPER(:KLAS), '') <> UPPER(VWK_OMSCHRIJVING))
          AND (:LOKAAL IS NULL
               OR REPLACE(UPPER(LK_CODE), UPPER(:LOKAAL), '') <> UPPER(LK_CODE)
               OR REPLACE(UPPER(LK_OMSCHRIJVING), UPPER(:LOKAAL), '') <> UPPER(LK_OMSCHRIJVING))
          AND (((:TIJDVAN IS NULL OR :TIJDTOT IS NULL) AND :LESDATUM IS NULL)
               OR EXISTS (SELECT 1 FROM VWOLESMOMENT
                           WHERE VWL_KLAS_FK = VWK_ID
                             AND (:TIJDVAN IS NULL OR :TIJDTOT IS NULL
                                  OR (SUBSTR(CAST(VWL_VANUUR AS VARCHAR(30)), 12, 5) <= :TIJDTOT
                                      AND SUBSTR(CAST(VWL_TOTUUR AS VARCHAR(30)), 12, 5) >= :TIJDVAN))
                             AND (:LESDATUM IS NULL OR SUBSTR(CAST(VWL_DATUM AS VARCHAR(30)), 1, 10) = :LESDATUM)
                             AND (:PS_ID IS NULL OR VWL_LESGEVER_FK = :PS_ID OR IMV_LESGEVER_FK = :PS_ID)))
          AND (:PS_ID IS NULL OR IMV_LESGEVER_FK = :PS_ID
               OR EXISTS (SELECT 1 FROM VWOLESMOMENT
                           WHERE VWL_KLAS_FK = VWK_ID AND VWL_LESGEVER_FK = :PS_ID
                             AND (:TIJDVAN IS NULL OR :TIJDTOT IS NULL
                                  OR (SUBSTR(CAST(VWL_VANUUR AS VARCHAR(30)), 12, 5) <= :TIJDTOT
                                      AND SUBSTR(CAST(VWL_TOTUUR AS VARCHAR(30)), 12, 5) >= :TIJDVAN))
                             AND (:LESDATUM IS NULL OR SUBSTR(CAST(VWL_DATUM AS VARCHAR(30)), 1, 10) = :LESDATUM)))
          AND (:CIO_ID IS NULL
               OR EXISTS (SELECT 1 FROM VWOKLASOPLEIDING
                           WHERE VKO_KLAS_FK = VWK_ID AND VKO_INGOPLEIDINGVARIANT_FK = :CIO_ID))))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The training variants the institution organises, at the location's
-- Davinci location when a location is given (-1: all), with that location.
-- provider: DSPSelectVWOIngerichteOpleiding
-- params: IS_ID integer default -1, VP_ID integer default -1
-- rights: *
SELECT CIO_ID, VOO_CODE, VOO_OMSCHRIJVING, VVP_CODE, VVP_GEOGRAFIE, CIO_VAN, CIO_TOT, CIO_INSTELLING_FK
FROM VWOINGOPLEIDINGSVARIANT
JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
LEFT JOIN VWOVESTIGINGSPLAATS ON VVP_ID = CIO_VWOVESTIGINGSPLAATS_FK
WHERE CIO_INSTELLING_FK = :IS_ID
  AND (:VP_ID = -1 OR CIO_VWOVESTIGINGSPLAATS_FK = (SELECT VP_VWOVESTIGINGSPLAATS_FK FROM VESTIGINGSPLAATS
                                                    WHERE VP_ID = :VP_ID))
ORDER BY VOO_CODE, CIO_VAN, CIO_ID
