-- The curricula of the older course-participant module on "CVO Zonnedal"
-- for Sofie Aydin: her NT2 and bookkeeping curricula of the moments, a
-- curriculum as a free participant and one on the waiting list; a
-- curriculum she followed at Scheldeland; her unit exemptions in both
-- enrolments and her certificates of three types with their forms. The
-- administrative groups of the trainings (and one without units), the
-- official unit "999999", and the code tables of the evaluation result
-- ("EOER"), the certificate obtained ("EOSB"), the first lesson ("EOSA1")
-- and the leave type ("VERL") get their codes; funding gets code "11".

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_STANDAARD) VALUES
    (95701, 'EOER', '01', 'Nog niet geëvalueerd', '-'),
    (95702, 'EOER', '02', 'Uitgeschreven', '-'),
    (95703, 'EOER', '03', 'Niet geslaagd', '-'),
    (95704, 'EOER', '04', 'Geslaagd', '+'),
    (95705, 'EOSB', '00', 'Geen studiebewijs', '+'),
    (95706, 'EOSB', '01', 'Deelcertificaat', '-'),
    (95707, 'EOSB', '02', 'Certificaat', '-'),
    (95708, 'EOSA1', 'J', 'Eerste les gevolgd', '+'),
    (95709, 'EOSA1', 'N', 'Eerste les niet gevolgd', '-'),
    (95710, 'VERL', '?', 'Geen verlof', '+'),
    (95711, 'VERL', 'BEV', 'Betaald educatief verlof', '-'),
    (95712, 'VERL', 'BVV', 'Betaald vormingsverlof', '-');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT 95713, 'FINO', '11', 'Niet financierbaar (vrije cursist)'
 WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '11');
UPDATE PARMTAB SET P_STANDAARD = '+' WHERE P_TYPE = 'FINO' AND P_CODE = '12';
UPDATE PARMTAB SET P_STANDAARD = '+' WHERE P_TYPE = 'MXUR' AND P_CODE = '00';

INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_OFFOSPOPLEIDING_FK) VALUES
    (95701, '803451', 'NT2 richtgraad 1', 'S', '2015-09-01', 95101),
    (95702, '804120', 'Boekhouden', 'S', '2015-09-01', 95102),
    (95703, '804129', 'Boekhouden - vrije ruimte', 'S', '2015-09-01', 95102);

UPDATE OFFICIEELEENHEID SET OE_ADMGROEP_FK = 95701 WHERE OE_ID IN (95101, 95102);
UPDATE OFFICIEELEENHEID SET OE_ADMGROEP_FK = 95702 WHERE OE_ID = 95103;
INSERT INTO OFFICIEELEENHEID (OE_ID, OE_CODE, OE_NAAM, OE_ADMGROEP_FK) VALUES
    (95701, '999999', 'Eenheid niet gekend', NULL),
    (95702, 'BK2', 'Boekhouden 2', 95702);
INSERT INTO EENHEID (EE_ID, EE_INSTELLING_FK, EE_OFFICIEELEENHEID_FK, EE_CODE, EE_NAAMGEBRUIKER, EE_LESTIJDEN,
                     EE_INSCHRIJVINGSGELDLESTIJDEN, EE_BEDRAGTOEGEVOEGD) VALUES
    (95701, 7701, 95702, 'BOEK2', 'Boekhouden 2', 40, 20, 0);

-- Classes of the centre's trajectories in two school years (2025-2026 and
-- 2026-2027) with their
-- class units (units organised in a class, with their lesson dates).
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TRAJECT_FK, KL_TRAJECTCODE,
                  KL_LESVAN, KL_LESTOT, KL_MAXLEERLINGEN) VALUES
    (95701, 7701, 2, 'R1-VR', 'NT2 richtgraad 1 vrijdag', 95101, 'NT2-R1', '2026-09-11', '2027-06-18', 15),
    (95702, 7701, 1, 'R1-ZA', 'NT2 richtgraad 1 zaterdag', 95101, 'NT2-R1', '2025-09-13', '2026-06-20', 15),
    (95703, 7701, 2, 'BK-VR', 'Boekhouden vrijdag', 95102, 'BOEK', '2026-09-11', '2027-06-18', 20);
INSERT INTO KLASEENHEID (KH_ID, KH_KLAS_FK, KH_EENHEID_FK, KH_LESVAN, KH_LESTOT, KH_ZEROZUVAN, KH_ZEROZUTOT,
                         KH_REGISTRATIEMOMENT, KH_EXTRABEDRAG) VALUES
    (95701, 95701, 95101, '2026-09-11', '2027-01-29', '2026-09-11', '2027-01-29', '2026-10-02', 0),
    (95702, 95701, 95102, '2027-02-05', '2027-06-18', '2027-02-05', '2027-06-18', '2027-02-26', 0),
    (95703, 95702, 95101, '2025-09-13', '2026-01-31', '2025-09-13', '2026-01-31', '2025-10-04', 0),
    (95704, 95703, 95103, '2026-09-11', '2027-01-29', '2026-09-11', '2027-01-29', '2026-10-02', 0),
    (95705, 95703, 95701, '2027-02-05', '2027-06-18', '2027-02-05', '2027-06-18', '2027-02-26', 0);

-- Sofie Aydin's curricula in the centre: those of her moments, one as a
-- free participant and one on the waiting list (neither from a moment).
UPDATE CURRICULUM SET CU_INUIT_FK = 97401, CU_EENHEID_FK = 95101, CU_ADMGROEP_FK = 95701,
       CU_EVALUATIERESULTAAT_FKP = 95701, CU_STUDIEBEWIJS_FKP = 95705, CU_VERLOFTYPE_FKP = 95710,
       CU_FINANCIERBAARHEID_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '12'),
       CU_LESDAG1AANWEZIG_FKP = 95708, CU_TOELATINGDOOR = 'N'
 WHERE CU_ID = 95101;
UPDATE CURRICULUM SET CU_INUIT_FK = 97401, CU_EENHEID_FK = 95103, CU_ADMGROEP_FK = 95702,
       CU_EVALUATIERESULTAAT_FKP = 95702, CU_STUDIEBEWIJS_FKP = 95705, CU_VERLOFTYPE_FKP = 95710,
       CU_FINANCIERBAARHEID_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '12'),
       CU_LESDAG1AANWEZIG_FKP = 95708, CU_TOELATINGDOOR = 'N'
 WHERE CU_ID = 95102;
INSERT INTO CURRICULUM (CU_ID, CU_INUIT_FK, CU_OSPINSCHRIJVING_FK, CU_KLASEENHEID_FK, CU_EENHEID_FK, CU_ADMGROEP_FK,
                        CU_VAN, CU_TOT, CU_FLAGS, CU_VRIJECURSIST, CU_OSPVRIJSTELLINGIG_FK, CU_ZEROZUBEDRAG,
                        CU_EVALUATIERESULTAAT_FKP, CU_SCORE, CU_SCORETEKST, CU_GETUIGSCHRIFTBEHAALD,
                        CU_STUDIEBEWIJS_FKP, CU_TOELATINGDOOR, CU_VERLOFTYPE_FKP, CU_FINANCIERBAARHEID_FKP,
                        CU_LESDAG1AANWEZIG_FKP) VALUES
    (95701, 97401, NULL, 95702, 95102, 95701, '2027-02-01', '2027-06-15', 0, '+', 95101, 0,
     95704, 72, NULL, '+', 95706, 'P', 95710,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '11'), 95708),
    (95702, 97401, NULL, 95705, 95702, 95702, '2027-02-03', '2027-06-16', 1, '-', 95101, 0,
     95701, NULL, NULL, '-', 95705, 'N', 95710,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '12'), 95708),
-- At Scheldeland, before the centre.
    (95703, 97451, NULL, NULL, 95101, 95701, '2019-09-02', '2020-01-31', 0, '-', NULL, 0,
     95704, NULL, NULL, '+', 95706, 'N', 95710, NULL, NULL);

-- Her exemptions: of bookkeeping 2 in the centre, of NT2 1.1 at Scheldeland.
INSERT INTO OSPVRIJSTELLING (VI_ID, VI_INUIT_FK, VI_INGEENHEID_FK, VI_REDEN, VI_FLAGS) VALUES
    (95701, 97401, 95701, 'Diploma secundair onderwijs handel', 1),
    (95702, 97451, 95101, 'Eerder verworven competenties', 0);

-- The certificate types of the centre, each printed on its own form, and
-- her certificates: a partial certificate and an attestation bound to a
-- curriculum, and a certificate.
INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER, AT_OPTIES) VALUES
    (95701, 7701, 'deelcert', 'Deelcertificaat', 'ospdeelcert.arf', 0),
    (95702, 7701, 'ATTEST', 'Attest van verworven competenties', 'ospattest.arf', 0),
    (95703, 7701, 'CERT', 'Certificaat', 'ospcertificaat.arf', 0);
INSERT INTO OSPGETUIGSCHRIFT (OG_ID, OG_INUIT_FK, OG_ATTEST_FK, OG_DATUM, OG_DIPLOMATEKST, OG_CURRICULUM_FK,
                              OG_LESTIJDEN, OG_FLAGS) VALUES
    (95701, 97401, 95701, '2027-01-29', 'Deelcertificaat richtgraad 1.1', 95101, 120, 0),
    (95702, 97401, 95702, '2027-06-20', 'Attest richtgraad 1.2', 95701, 120, 1),
    (95703, 97401, 95703, '2027-06-30', 'Certificaat Nederlands tweede taal richtgraad 1', NULL, 240, 0);

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(CU_ID) FROM CURRICULUM)
 WHERE GEN_NAAM = 'GEN_CURRICULUM' AND GEN_WAARDE < (SELECT MAX(CU_ID) FROM CURRICULUM);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VI_ID) FROM OSPVRIJSTELLING)
 WHERE GEN_NAAM = 'GEN_OSPVRIJSTELLING' AND GEN_WAARDE < (SELECT MAX(VI_ID) FROM OSPVRIJSTELLING);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OG_ID) FROM OSPGETUIGSCHRIFT)
 WHERE GEN_NAAM = 'GEN_OSPGETUIGSCHRIFT' AND GEN_WAARDE < (SELECT MAX(OG_ID) FROM OSPGETUIGSCHRIFT);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(EE_ID) FROM EENHEID)
 WHERE GEN_NAAM = 'GEN_EENHEID' AND GEN_WAARDE < (SELECT MAX(EE_ID) FROM EENHEID);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OE_ID) FROM OFFICIEELEENHEID)
 WHERE GEN_NAAM = 'GEN_OFFICIEELEENHEID' AND GEN_WAARDE < (SELECT MAX(OE_ID) FROM OFFICIEELEENHEID);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KH_ID) FROM KLASEENHEID)
 WHERE GEN_NAAM = 'GEN_KLASEENHEID' AND GEN_WAARDE < (SELECT MAX(KH_ID) FROM KLASEENHEID);
