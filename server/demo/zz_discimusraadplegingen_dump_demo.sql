-- The register's answer to the demo school's query for every known
-- enrolment (query 3), with an object of each comparison outcome: a pupil,
-- enrolment and career line known alike, a career line whose record is
-- gone, a key of another kind, an enrolment with another local status, a
-- key that is not a number and one the school never sent.
INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_STATUSOBJECT) VALUES
    (880001, 1, 1, 1, NULL, 3),
    (880002, 1, 2, 1, NULL, 3),
    (880003, 1, 3, 21, NULL, 3),
    (880004, 1, 3, 99999999, NULL, 3),
    (880005, 1, 1, 1, NULL, 3);
UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"type":1,"id":"880001","naam":"Peeters","voornaam":"Lotte","stamboeknummer":"1","geboortedatum":"2012-05-14","nationaliteit":"Belg","straat":"Kerkstraat","huisnummer":"12","postcode":"9000","gemeente":"Gent","land":"BE"}
{"type":2,"id":"880002","inschrijving":"2025-09-01","uitschrijving":"2999-06-30"}
{"type":3,"id":"880003","van":"2025-09-01","tot":"2026-06-30","admgroep":"1A","hoofdstructuur":"311","financierbaar":"J"}
{"type":3,"id":"880004","van":"2024-09-01","tot":"2025-06-30","admgroep":"1A","situatie":"2","financierbaar":"J"}
{"type":3,"id":"880005","van":"2023-09-01","tot":"2024-06-30","admgroep":"1B","financierbaar":"N"}
{"type":2,"id":"2","inschrijving":"2023-09-01","uitschrijving":"2024-06-30"}
{"type":1,"id":"X-17","naam":"Janssens","voornaam":"Emma","stamboeknummer":"77","geboortedatum":"2011-01-20"}
{"type":1,"id":"880999","naam":"Maes","voornaam":"Tom","geboortedatum":"2012-11-02"}'
WHERE WCD_ID = 2003;
