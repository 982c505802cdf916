-- What the participant search before an enrolment finds on the centre
-- "CVO Zonnedal": the participants' national numbers as the database keeps
-- them (eleven digits) and Segers with only a bis number. The careers of
-- the centre's participants are their earlier courses; the sort names and
-- sound-alike numbers are the server's.
UPDATE LEERLING SET LL_RIJKSREGISTERNR = REPLACE(REPLACE(LL_RIJKSREGISTERNR, '.', ''), '-', '')
 WHERE LL_ID BETWEEN 97401 AND 97420;
UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = '72521213672' WHERE LL_ID = 97419;
