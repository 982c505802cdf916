-- The search of staff members over the whole database: every criterion is
-- a parameter that filters only when it is given (NULL: not asked). What
-- the user typed arrives as the sort form of a name (letters a to z only:
-- "...SORT" equal, "...SORTDEEL" contained), a SoundEx number, a date, a
-- year or an id; the statement itself is fixed.

-- Staff members by id, name, first name and birth date or year, with the
-- name of the birth municipality.
-- query: SearchPersoneel
-- rights: TSearchPersoneelForm|TNieuweSollicitantForm
-- params: PS_ID integer, NAAMSORT varchar(80), NAAMSORTDEEL varchar(80), SOUNDEXNAAM integer, VOORNAAMSORT varchar(80), VOORNAAMSORTDEEL varchar(80), SOUNDEXVOORNAAM integer, GEBOORTEDATUM date, GEBOORTEJAAR integer
-- fields: PS_GEBOORTEGEMEENTE varchar(50)
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_RIJKSREGISTERNUMMER,
       GM_DEELGEMEENTE AS PS_GEBOORTEGEMEENTE
FROM PERSONEEL
LEFT JOIN GEMEENTE ON (GM_ID = PS_GEBOORTEGEMEENTE_FK)
WHERE (:PS_ID IS NULL OR PS_ID = :PS_ID)
  AND (:NAAMSORT IS NULL OR PS_NAAMSORT = :NAAMSORT)
  AND (:NAAMSORTDEEL IS NULL OR PS_NAAMSORT LIKE ('%' || :NAAMSORTDEEL || '%'))
  AND (:SOUNDEXNAAM IS NULL OR PS_SOUNDEXNAAM = :SOUNDEXNAAM)
  AND (:VOORNAAMSORT IS NULL OR PS_VOORNAAMSORT = :VOORNAAMSORT)
  AND (:VOORNAAMSORTDEEL IS NULL OR PS_VOORNAAMSORT LIKE ('%' || :VOORNAAMSORTDEEL || '%'))
  AND (:SOUNDEXVOORNAAM IS NULL OR PS_SOUNDEXVOORNAAM = :SOUNDEXVOORNAAM)
  AND (:GEBOORTEDATUM IS NULL OR PS_GEBOORTEDATUM = :GEBOORTEDATUM)
  AND (:GEBOORTEJAAR IS NULL
       OR CAST(SUBSTR(CAST(PS_GEBOORTEDATUM AS VARCHAR(10)), 1, 4) AS INTEGER) = :GEBOORTEJAAR)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID
