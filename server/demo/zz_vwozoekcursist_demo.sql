-- What the participant search before an enrolment finds on the centre
-- "CVO Zonnedal": the participants' national numbers as the database keeps
-- them (eleven digits), Segers with only a bis number, and two persons
-- without any number who share the birth date of Raes, one his namesake
-- and one whose names only sound alike. Neither of the two is enrolled
-- anywhere. The careers of the centre's participants are their earlier
-- courses. The sort names and sound-alike numbers are the server's.
UPDATE LEERLING SET LL_RIJKSREGISTERNR = REPLACE(REPLACE(LL_RIJKSREGISTERNR, '.', ''), '-', '')
 WHERE LL_ID BETWEEN 97401 AND 97420;
UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = '72521213672' WHERE LL_ID = 97419;

INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_GEBOORTEDATUM) VALUES
    (97801, 'Raes', 'Stijn', 'M', '1984-09-13'),
    (97802, 'Raas', 'Stein', 'M', '1984-09-13');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING)
 WHERE GEN_NAAM = 'GEN_LEERLING' AND GEN_WAARDE < (SELECT MAX(LL_ID) FROM LEERLING);
