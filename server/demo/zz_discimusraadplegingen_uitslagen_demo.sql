-- The register's answers to Sint-Michiels' support, certificate and CLB
-- queries (2, 8, 9 and 10), and an answered refusal query (12) and
-- school-career query (13) beside the ones still being handled or failed.

UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"type":0,"stamboeknummer":"2500001","insz":"","naam":"","voornaam":"","geboortedatum":"2013-04-02","begindatum":"2026-09-01","instellingsnummer":"023456","naamschool":"Sint-Michielscollege Zonnedal"}
{"type":0,"insz":"13051200177","naam":"Wauters","voornaam":"Emma","geboortedatum":"2013-05-12","begindatum":"2026-10-15","instellingsnummer":"023456","naamschool":"Sint-Michielscollege Zonnedal"}'
WHERE WCD_ID = 2002;

UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"stamboeknummer":"2500001","resultaat":"OK","instellingsnummer":"023456","school":"Sint-Michielscollege Zonnedal","datum":"2026-06-30","admgroepcode":"1A","admgroep":"Eerste leerjaar A","studiebewijscode":"GETUIG","studiebewijs":"Getuigschrift eerste graad","status":"Geregistreerd"}
{"stamboeknummer":"2500002","resultaat":"Fout","instellingsnummer":"023456","school":"Sint-Michielscollege Zonnedal","datum":"2026-06-30","admgroepcode":"1A","admgroep":"Eerste leerjaar A","studiebewijscode":"ATTEST","studiebewijs":"Oriënteringsattest A","status":"Geweigerd","foutmelding":"De administratieve groep is onbekend."}'
WHERE WCD_ID = 2007;

UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"stamboeknummer":"2500001","resultaat":"OK","instellingsnummer":"012345","school":"Basisschool De Zonnebloem","datum":"2025-06-30","admgroepcode":"L6","admgroep":"Zesde leerjaar","studiebewijscode":"GBO","studiebewijs":"Getuigschrift basisonderwijs","status":"Geregistreerd"}'
WHERE WCD_ID = 2008;

UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS =
'{"stamboeknummer":"2500001","resultaat":"OK","instellingsnummer":"112233","school":"CLB Zonnedal","datum":"2026-10-01","identificatie":"CLB-0042","status":"Beschikbaar"}
{"stamboeknummer":"2500001","resultaat":"OK","instellingsnummer":"112233","school":"CLB Zonnedal","datum":"2025-11-20","identificatie":"CLB-0017","status":"Beschikbaar"}'
WHERE WCD_ID = 2009;

INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, WC_AANMAAKDOOR,
                            WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS) VALUES
    (2012, 803, 'V', 'O', 2, 1, '2026-12-13T08:00:00.000', '2026-12-13T08:01:00.000', '2026-12-13T08:01:00.000', 0),
    (2013, 16, 'V', 'O', 2, 1, '2026-12-13T09:00:00.000', '2026-12-13T09:01:00.000', '2026-12-13T09:01:00.000', 0);
INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, WCD_DETAILS, WCD_COUNT,
                                  WCD_VERANDERDOP) VALUES
    (2011, 2012, 0, NULL,
'{"instellingsnummer":"023456","soortprogramma":"1","schooljaar":"2026","tijdstip":"2026-05-04","vestigingsplaats":"1","admgroep":"7","soort":"311","voornaam":"Emma","familienaam":"Wauters","insz":"13051200177","geboortedatum":"2013-05-12","straat":"Dorpsstraat","huisnummer":"21","postcode":"9000","gemeente":"Gent","landcode":"150","reden":"CAP","capaciteitsoort":"PED_EENH","capaciteit":"24","wachtrijsoort":"Chronologisch","wachtrijplaats":"3","pedagogischeeenheid":"1A","ondertekening":"2026-05-05"}
{"instellingsnummer":"023456","soortprogramma":"1","schooljaar":"2026","tijdstip":"2026-06-10","vestigingsplaats":"1","admgroep":"7","soort":"321","typebuitengewoon":"Type 9","voornaam":"Noah","familienaam":"Claes","insz":"13020300155","geboortedatum":"2013-02-03","straat":"Kerkstraat","huisnummer":"4","postcode":"9000","gemeente":"Gent","landcode":"150","reden":"DU","startuitsluiting":"2026-03-01","ondertekening":"2026-06-11"}',
     1, '2026-12-13T08:01:00.000'),
    (2012, 2013, 0, NULL,
'{"llid":"13","instellingsnummer":"012345","schooljaar":"2024","begindatum":"2024-09-01","einddatum":"2025-06-30","admgroep":"L6","inschrijvingtoegevoegd":"Ja","inschrijvingboodschap":"","loopbaantoegevoegd":"Ja","loopbaanboodschap":""}
{"llid":"13","instellingsnummer":"023456","schooljaar":"2025","begindatum":"2025-09-01","einddatum":"2026-06-30","admgroep":"1A","inschrijvingtoegevoegd":"Nee","inschrijvingboodschap":"De inschrijving bestaat al.","loopbaantoegevoegd":"Nee","loopbaanboodschap":"De loopbaan bestaat al."}
{"llid":"14","instellingsnummer":"023456","schooljaar":"2025","begindatum":"2025-09-01","einddatum":"2026-06-30","admgroep":"1A","inschrijvingtoegevoegd":"Nee","inschrijvingboodschap":"","loopbaantoegevoegd":"Nee","loopbaanboodschap":""}',
     1, '2026-12-13T09:01:00.000');
INSERT INTO DISCIMUSJOB (DJ_ID, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK, DJ_PARAMS, DJ_EXTRAINFO, DJ_INSTELLING_FK, DJ_FLAGS,
                         DJ_AANMAAKOP, DJ_VERANDERDDOOR, DJ_VERANDERDOP) VALUES
    (12, 9, 2012, 'DWEID000=1', '2026', 2, 0, '2026-12-13T08:00:00.000', 1, '2026-12-13T08:00:00.000'),
    (13, 11, 2013, 'ISID=2
TYPE=0
LLID001=13|2A|2025-09-01|2999-06-30
LLID002=14|2A|2025-09-01|2999-06-30', 'huidige leerlingen', 2, 0, '2026-12-13T09:00:00.000', 1,
     '2026-12-13T09:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WC_ID) FROM WEBSERVICECALL) WHERE GEN_NAAM = 'GEN_WEBSERVICECALL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL) WHERE GEN_NAAM = 'GEN_WEBSERVICECALLDETAIL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DJ_ID) FROM DISCIMUSJOB) WHERE GEN_NAAM = 'GEN_DISCIMUSJOB';
