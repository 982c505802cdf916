-- The register's answer to Sint-Michiels' double-enrolment query (query
-- 6): a pupil the other school enrolled later (the school may write the
-- pupil out), one enrolled on the same day with the register's remark,
-- and one the school does not know.
UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"type":2,"stamboeknummer":"2500001","van":"2026-11-20","tot":"2027-06-30","eigeninschrijving":"2025-09-01","andereinschrijving":"2026-11-20","instellingsnummer":"012345","hoofdstructuur":"311"}
{"type":1,"stamboeknummer":"2500002","van":"2026-09-01","tot":"2027-06-30","eigeninschrijving":"2026-09-01","andereinschrijving":"2026-09-01","instellingsnummer":"012345","hoofdstructuur":"311","opmerking":"De leerling is in beide scholen op dezelfde dag ingeschreven."}
{"type":2,"stamboeknummer":"9999999","van":"2026-10-01","tot":"2027-06-30","eigeninschrijving":"2026-09-01","andereinschrijving":"2026-10-01","instellingsnummer":"099999","hoofdstructuur":"311"}'
WHERE WCD_ID = 2005;

-- The attendance records the register holds for a Sint-Michiels pupil
-- (query 1): two absences another school reported and a day in the own
-- school.
UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'7f3c1e2a-0001|2026-10-05|V|Z|012345|1
7f3c1e2a-0002|2026-10-05|N|Z|012345|1
7f3c1e2a-0003|2026-10-12|V|B|023456|1'
WHERE WCD_ID = 2001;
UPDATE DISCIMUSJOB SET DJ_PARAMS = 'Schooljaar=2026
InuitID=13
Overzicht=0
Leerling=Lotte Peeters'
WHERE DJ_ID = 1;
