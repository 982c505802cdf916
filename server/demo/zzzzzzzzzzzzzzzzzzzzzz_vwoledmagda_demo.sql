-- What the adult-education registers answered for the demo participants:
-- Stijn Raes's certificates in the LED database, fetched 40 days before
-- 20 December 2026 (older than the 30 days after which the LED tab
-- consults again), and the KBI dossier MAGDA's test service gave for him,
-- which the HVN registration of Amira Benali points at too. The addresses
-- of the MAGDA services are parameter rows of the database (the option
-- row's MAGDA bit chooses between them).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DBPAR', 'MAGDAPROD', 'https://magda.voorbeeld.be/GeefDossierKBI' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DBPAR', 'MAGDATEST', 'https://magda-test.voorbeeld.be/GeefDossierKBI' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO LEERLINGLED (LED_ID, LED_LEERLING_FK, LED_DATA, LED_DATUMRAADPLEGING, LED_VERANDERDDOOR, LED_VERANDERDOP)
VALUES (97401, 97418, '<?xml version="1.0"?>
<Bewijzen>
  <Bewijs>
    <Leverancier><Naam>CVO Zonnedal</Naam></Leverancier>
    <Basis><Authenticiteit><Naam>Authentiek</Naam></Authenticiteit></Basis>
    <BijkomendeInformatie><Naam>Bewijs omschrijving</Naam><Inhoud>Certificaat Nederlands NT2 Richtgraad 1</Inhoud></BijkomendeInformatie>
  </Bewijs>
  <Bewijs>
    <Leverancier><Naam>Syntra Midden</Naam></Leverancier>
    <Basis><Authenticiteit><Naam>Niet authentiek</Naam></Authenticiteit></Basis>
    <BijkomendeInformatie><Naam>Bewijs omschrijving</Naam><Inhoud>Attest Boekhouden</Inhoud></BijkomendeInformatie>
  </Bewijs>
</Bewijzen>', '2026-11-10', 'demo', '2026-11-10T10:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 97401 WHERE GEN_NAAM = 'GEN_LEERLINGLED';

INSERT INTO MAGDAKBIDOSSIER (MKD_ID, MKD_LEERLING_FK, MKD_INSZ, MKD_URLLOCATION, MKD_DATUMRAADPLEGING,
                             MKD_VERANDERDDOOR, MKD_VERANDERDOP)
VALUES (97401, 97418, '84091313541', 1, '2026-12-01T09:30:00.000', 'demo', '2026-12-01T09:30:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 97401 WHERE GEN_NAAM = 'GEN_MAGDAKBIDOSSIER';
INSERT INTO MAGDAKBIPERSONALIA (MKP_ID, MKP_MAGDAKBIDOSSIER_FK, MKP_INSZ, MKP_GEBOORTEDATUM, MKP_GESLACHT,
                                MKP_NATIONALITEIT, MKP_ADRES)
VALUES (97401, 97401, '84091313541', '1984-09-13', 'M', 'Belg', 'Kortrijksesteenweg 10, 9000 Gent');
INSERT INTO MAGDADATA (MAD_ID, MAD_MAGDADIENST, MAD_ELEMENTTYPE, MAD_MDATCODE, MAD_MASTERRECORD_FK,
                       MAD_ELEMENTNAAM1, MAD_DATA1) VALUES
    (97401, 0, 0, 'VOORNAAM', 97401, 'Voornaam', 'Stijn'),
    (97402, 0, 0, 'ACHTERNAAM', 97401, 'Achternaam', 'Raes'),
    (97403, 0, 0, 'TELEFOON', 97401, 'Telefoon', '0470 17 27 37'),
    (97404, 0, 0, 'EMAIL', 97401, 'E-mail', 'stijn.raes@cursist.zonnedal.be');
INSERT INTO MAGDAKBIKLANTPROFIEL (MKK_ID, MKK_MAGDAKBIDOSSIER_FK, MKK_SCHOLINGSNIVEAU, MKK_DIPLOMA,
                                  MKK_ARBEIDSSITUATIE, MKK_MOEDERTAAL)
VALUES (97401, 97401, 'Middengeschoold', 'Diploma secundair onderwijs', 'Werkzoekend', 'Nederlands');
INSERT INTO MAGDAKBIICTMIDDEL (MKIM_ID, MKIM_KLANTPROFIEL_FK, MKIM_MIDDEL, MKIM_FLAGS) VALUES
    (97401, 97401, 'Computer', 1),
    (97402, 97401, 'Smartphone', 0);
INSERT INTO MAGDAKBICONTRACT (MKC_ID, MKC_MAGDAKBIDOSSIER_FK, MKC_TYPE, MKC_BEGINDATUM, MKC_EINDDATUM, MKC_STATUS)
VALUES (97401, 97401, 'Inburgeringscontract', '2025-09-01', '2026-08-31', 'Lopend');
INSERT INTO MAGDAKBIOPSCHORTING (MKO_ID, MKO_TYPE, MKO_MASTER_FK, MKO_BEGINDATUM, MKO_EINDDATUM, MKO_REDEN)
VALUES (97401, 0, 97401, '2026-01-05', '2026-02-15', 'Ziekte');
INSERT INTO MAGDAKBITRAJECT (MKT_ID, MKT_MAGDAKBIDOSSIER_FK, MKT_TYPE, MKT_BEGINDATUM, MKT_EINDDATUM, MKT_STATUS)
VALUES (97401, 97401, 'NT2-traject', '2025-09-08', '2026-06-30', 'Actief');
INSERT INTO MAGDAKBITRAJECTONDERDEEL (MKTO_ID, MKTO_TRAJECT_FK, MKTO_ONDERDEEL, MKTO_BEGINDATUM, MKTO_EINDDATUM)
VALUES (97401, 97401, 'Nederlands Richtgraad 1', '2025-09-08', '2026-01-26');
INSERT INTO MAGDAKBIMOCURSUS (MKMC_ID, MKMC_MAGDAKBIDOSSIER_FK, MKMC_CURSUS, MKMC_CENTRUM, MKMC_NIVEAU,
                              MKMC_BEGINDATUM, MKMC_EINDDATUM)
VALUES (97401, 97401, 'Maatschappelijke oriëntatie', 'Agentschap Integratie', 'Basis', '2025-10-01', '2025-12-15');
INSERT INTO MAGDAKBILESMOMENT (MKLM_ID, MKLM_TYPE, MKLM_MASTER_FK, MKLM_DAG, MKLM_BEGINUUR, MKLM_EINDUUR)
VALUES (97401, 0, 97401, 'Dinsdag', '09:00', '12:00');
INSERT INTO MAGDAKBIBETALING (MKB_ID, MKB_MAGDAKBIDOSSIER_FK, MKB_DATUM, MKB_BEDRAG, MKB_OMSCHRIJVING, MKB_FLAGS)
VALUES (97401, 97401, '2025-09-01', 0, 'Inschrijvingsgeld NT2', 1);
UPDATE GENERATORS SET GEN_WAARDE = 97404 WHERE GEN_NAAM = 'GEN_MAGDADATA';
UPDATE HVNAANMELDING SET HA_MKBIDOSSIERTEST_FK = 97401 WHERE HA_ID = 97501;
