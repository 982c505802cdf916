-- The register's answer to Sint-Michiels' double-enrolment query (query
-- 6): a pupil the other school enrolled later (the school may write the
-- pupil out), one enrolled on the same day with the register's remark,
-- and one the school does not know.
UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"type":2,"stamboeknummer":"2500001","van":"2026-11-20","tot":"2027-06-30","eigeninschrijving":"2025-09-01","andereinschrijving":"2026-11-20","instellingsnummer":"012345","hoofdstructuur":"311"}
{"type":1,"stamboeknummer":"2500002","van":"2026-09-01","tot":"2027-06-30","eigeninschrijving":"2026-09-01","andereinschrijving":"2026-09-01","instellingsnummer":"012345","hoofdstructuur":"311","opmerking":"De leerling is in beide scholen op dezelfde dag ingeschreven."}
{"type":2,"stamboeknummer":"9999999","van":"2026-10-01","tot":"2027-06-30","eigeninschrijving":"2026-09-01","andereinschrijving":"2026-10-01","instellingsnummer":"099999","hoofdstructuur":"311"}'
WHERE WCD_ID = 2005;
