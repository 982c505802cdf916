-- The staff platform and the internship declarations in the demo school.
--
-- Bart De Wilde works in the primary school only; his data are complete for
-- a notification. The primary school prints the fiche of every notification
-- it makes and mails it with its own text.
--
-- Sint-Michiels has pupils of 1A with internship contracts that were not
-- declared yet, a pupil of 1A with an accepted and a new declaration, and
-- pupils of 1B whose declarations were refused, received or cancelled, with
-- the calls made about them.

UPDATE PERSONEEL SET PS_RIJKSREGISTERNUMMER = '76110312305', PS_BANKREKENING = 'BE14063123456783',
                     PS_BANKREKENINGBIC = 'GKCCBEBB', PS_PERSONAID = '6c2f0d7e-3b91-4f1a-9b43-0e5d2a7c8f10'
 WHERE PS_ID = 2;

UPDATE INSTELLING SET IS_PERSONACREATEMELDINGPRINT = 3967,
                      IS_PERSONAMAILTEKST = 'Beste {PS_VOORNAAM} {PS_NAAM},

In bijlage vind je de fiche van de melding die de school over jou aan Persona doorgeeft.

Met vriendelijke groeten,
Het secretariaat van De Zonnebloem'
 WHERE IS_ID = 1;

-- The addresses of the declaration service (the option row's Dimona bit
-- chooses between them), the kinds of employment of an internship and the
-- document types of the notifications' fiches for signing.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DBPAR', 'DIMPROD', 'https://dimona.voorbeeld.be/aangiftes' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DBPAR', 'DIMTEST', 'https://dimona-test.voorbeeld.be/aangiftes' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'TPWN', '01', 'Stage binnen een opleiding' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'TPWN', '02', 'Stage in een duaal traject' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'TPWN', '03', 'Observatiestage' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DSDT', 'PM1', 'Persona melding personeelsdossier' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DSDT', 'PM3', 'Persona melding verblijfplaats' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DSDT', 'PM5', 'Persona melding betalingsgegevens' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DSDT', 'PM6', 'Persona melding fiscale toestand' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO BEDRIJF (BD_ID, BD_NAAM) VALUES
    (1, 'Garage Van Hecke'),
    (2, 'Bakkerij De Korenaar');
INSERT INTO PROJECT (PJ_ID, PJ_BEDRIJF_FK, PJ_OMSCHRIJVING, PJ_VAN, PJ_TOT) VALUES
    (1, 1, 'Onderhoud personenwagens', '2026-01-01', '2026-06-30');
-- Nore Aerts and Warre Van den Broeck's two contracts, Ella Vermeulen's one.
INSERT INTO LEERLINGCONTRACT (LC_ID, LC_INUIT_FK, LC_BEDRIJF_FK, LC_PROJECT_FK, LC_VAN, LC_TOT) VALUES
    (1, 13, 1, 1, '2026-02-02', '2026-02-20'),
    (2, 14, 2, NULL, '2026-03-02', '2026-03-13'),
    (3, 14, 1, 1, '2026-05-11', '2026-05-22'),
    (4, 15, 2, NULL, '2026-04-20', '2026-05-08');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_BEDRIJF';
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_PROJECT';
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_LEERLINGCONTRACT';

UPDATE LEERLING SET LL_RIJKSREGISTERNR = '12081712392' WHERE LL_ID = 17;
UPDATE LEERLING SET LL_RIJKSREGISTERNR = '12110912362' WHERE LL_ID = 18;

INSERT INTO DIMONA (DIM_ID, DIM_LEERLING_FK, DIM_INSTELLING_FK, DIM_SCHOOLJAAR_FK, DIM_KLAS_FK, DIM_STATUS,
                    DIM_TYPEWERKNEMER, DIM_STATUSWERKNEMER, DIM_PARITAIRCOMITE, DIM_AARDTEWERKSTELLING_FKP, DIM_VAN,
                    DIM_TOT, DIM_DIMONANUMMER, DIM_VERANDERDOP) VALUES
    (1, 16, 2, 1, 3, 3, 'STG', 'F2', 'XXX', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPWN' AND P_CODE = '01'),
     '2026-01-12', '2026-01-23', 'D2026000101', '2026-01-09T10:15:00.000'),
    (2, 17, 2, 1, 4, 5, 'STG', 'F2', 'XXX', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPWN' AND P_CODE = '01'),
     '2026-01-12', '2026-01-23', NULL, '2026-01-09T10:16:00.000'),
    (3, 18, 2, 1, 4, 1, 'STG', 'F2', 'XXX', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPWN' AND P_CODE = '03'),
     '2026-03-16', '2026-03-20', NULL, '2026-03-10T14:02:00.000'),
    (4, 19, 2, 1, 4, 7, 'STG', 'F2', 'XXX', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPWN' AND P_CODE = '03'),
     '2026-03-16', '2026-03-20', 'D2026000187', '2026-03-12T09:30:00.000'),
    (5, 16, 2, 1, 3, 0, 'STG', 'F2', 'XXX', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPWN' AND P_CODE = '01'),
     '2026-04-20', '2026-04-24', NULL, '2026-04-14T08:45:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_DIMONA';

INSERT INTO DIMONAWEBSERVICECALL (DWC_ID, DWC_DIMONA_FK, DWC_AANMAAKOP, DWC_CALLTYPE, DWC_CALLSTATUS,
                                  DWC_CALLSTATUSMESSAGE, DWC_RESPONSE) VALUES
    (1, 1, '2026-01-09T10:15:00.000', 'AANGIFTE', 'OK', 'Aangifte ontvangen',
     '{"aangifte":{"referentie":"D2026000101","status":"ontvangen"}}'),
    (2, 1, '2026-01-09T16:40:00.000', 'STATUS', 'OK', 'Aangifte aanvaard',
     '{"aangifte":{"referentie":"D2026000101","status":"aanvaard","periode":{"van":"2026-01-12","tot":"2026-01-23"}}}'),
    (3, 2, '2026-01-09T10:16:00.000', 'AANGIFTE', 'NOK', 'Aangifte geweigerd',
     '{"aangifte":{"status":"geweigerd","fouten":[{"code":"00913-362","tekst":"Het INSZ-nummer is onbekend"}]}}'),
    (4, 3, '2026-03-10T14:02:00.000', 'AANGIFTE', 'OK', 'Aangifte ontvangen',
     'Aangifte ontvangen, de verwerking volgt.'),
    (5, 4, '2026-03-12T09:30:00.000', 'ANNULATIE', 'OK', 'Aangifte geannuleerd',
     '{"annulatie":{"referentie":"D2026000187","status":"uitgevoerd"}}');
INSERT INTO DIMONAWEBSERVICECALLDETAIL (DWD_ID, DWD_WEBSERVICECALL_FK, DWD_DETAILTYPE, DWD_ERRORID, DWD_ERRORMESSAGE,
                                        DWD_INFORMATIETYPE, DWD_INFORMATIEDETAIL, DWD_RESPONSEMESSAGE) VALUES
    (1, 2, 'INFO', NULL, NULL, 'Periode', '12/01/2026 - 23/01/2026', 'Aanvaard'),
    (2, 3, 'FOUT', '00913-362', 'Het INSZ-nummer is onbekend', NULL, NULL, 'Geweigerd'),
    (3, 3, 'FOUT', '00913-301', 'De werknemer heeft geen geldige identificatie', NULL, NULL, 'Geweigerd');
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_DIMONAWEBSERVICECALL';
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_DIMONAWEBSERVICECALLDETAIL';
