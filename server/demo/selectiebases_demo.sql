-- An adult-education centre and an arts school beside the two schools of
-- the demo: the centre's adult-education classes with their lessons in both
-- school years (the class job executors list them), the arts school's
-- locations, organised administrative groups and subjects, and the code
-- tables the arts-school pupil selection offers (some rows no longer valid,
-- which the selection leaves out).

INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, SC_STRAATNR, SC_INRICHTENDEMACHT_FK) VALUES
    (7701, '034567', 'Centrum voor Volwassenenonderwijs Zonnedal', 'Stationsstraat', '40', 1),
    (7702, '045678', 'Academie voor Muziek, Woord en Dans Zonnedal', 'Kunstlaan', '7', 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SC_ID) FROM SCHOOL) WHERE GEN_NAAM = 'GEN_SCHOOL';

-- The arts school organises music (0x20), word (0x40) and dance (0x80).
INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS, IS_KLEUR) VALUES
    (7701, 'ZCV', 'CVO Zonnedal', 7701, '317', 0, 15134975),
    (7702, 'ZKA', 'Kunstacademie Zonnedal', 7702, '316', 224, 16443110);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IS_ID) FROM INSTELLING) WHERE GEN_NAAM = 'GEN_INSTELLING';

INSERT INTO VESTIGINGSPLAATS (VP_ID, VP_INSTELLING_FK, VP_DISCIMUSNUMMER, VP_CODE, VP_NAAM) VALUES
    (7701, 7701, '001', '40', 'Stationsstraat'),
    (7702, 7702, '001', '50', 'Kunstlaan'),
    (7703, 7702, '002', '60', 'Filiaal Parkwijk');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VP_ID) FROM VESTIGINGSPLAATS) WHERE GEN_NAAM = 'GEN_VESTIGINGSPLAATS';

-- The centre's adult-education classes with a lesson each week of their
-- first weeks.
INSERT INTO VWOKLAS (VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_INSTELLING_FK, VWK_VESTIGINGSPLAATS_FK, VWK_VAN, VWK_TOT) VALUES
    (7701, 'NT2-A1-MA', 'Nederlands tweede taal A1 maandagavond', 7701, 7701, '2025-09-08', '2026-01-26'),
    (7702, 'SPA-1-DI', 'Spaans 1 dinsdagavond', 7701, 7701, '2025-09-09', '2026-06-16'),
    (7703, 'NT2-A1-MA', 'Nederlands tweede taal A1 maandagavond', 7701, 7701, '2026-09-07', '2027-01-25'),
    (7704, 'SPA-1-DI', 'Spaans 1 dinsdagavond', 7701, 7701, '2026-09-08', '2027-06-15');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWK_ID) FROM VWOKLAS) WHERE GEN_NAAM = 'GEN_VWOKLAS';
INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN) VALUES
    (7701, 7701, '2025-09-08T00:00:00.000', '2025-09-08T18:30:00.000', '2025-09-08T21:30:00.000', 30000),
    (7702, 7701, '2025-09-15T00:00:00.000', '2025-09-15T18:30:00.000', '2025-09-15T21:30:00.000', 30000),
    (7703, 7702, '2025-09-09T00:00:00.000', '2025-09-09T19:00:00.000', '2025-09-09T21:30:00.000', 25000),
    (7704, 7702, '2025-09-16T00:00:00.000', '2025-09-16T19:00:00.000', '2025-09-16T21:30:00.000', 25000),
    (7705, 7703, '2026-09-07T00:00:00.000', '2026-09-07T18:30:00.000', '2026-09-07T21:30:00.000', 30000),
    (7706, 7703, '2026-09-14T00:00:00.000', '2026-09-14T18:30:00.000', '2026-09-14T21:30:00.000', 30000),
    (7707, 7704, '2026-09-08T00:00:00.000', '2026-09-08T19:00:00.000', '2026-09-08T21:30:00.000', 25000),
    (7708, 7704, '2026-09-15T00:00:00.000', '2026-09-15T19:00:00.000', '2026-09-15T21:30:00.000', 25000);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWL_ID) FROM VWOLESMOMENT) WHERE GEN_NAAM = 'GEN_VWOLESMOMENT';

-- The arts-school code tables: domains, grades, years, sections, options,
-- study directions, discount codes, exemptions and financing codes.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (7701, 'DKDO', '1', 'Beeldende en audiovisuele kunsten', NULL, '2018-09-01', NULL),
    (7702, 'DKDO', '2', 'Dans', NULL, '2018-09-01', NULL),
    (7703, 'DKDO', '3', 'Muziek', NULL, '2018-09-01', NULL),
    (7704, 'DKDO', '4', 'Woordkunst-drama', NULL, '2018-09-01', NULL),
    (7711, 'DKGR', '08', 'Eerste graad', '1ste graad', '2018-09-01', NULL),
    (7712, 'DKGR', '09', 'Tweede graad', '2de graad', '2018-09-01', NULL),
    (7713, 'DKGR', '10', 'Derde graad', '3de graad', '2018-09-01', NULL),
    (7714, 'DKGR', 'LG', 'Lagere graad (oud decreet)', 'LG', '1990-09-01', '2018-08-31'),
    (7720, 'KGLJ', '0', 'Geen leerjaar', NULL, '2018-09-01', NULL),
    (7721, 'KGLJ', '1', 'Eerste leerjaar', NULL, '2018-09-01', NULL),
    (7722, 'KGLJ', '2', 'Tweede leerjaar', NULL, '2018-09-01', NULL),
    (7723, 'KGLJ', '3', 'Derde leerjaar', NULL, '2018-09-01', NULL),
    (7724, 'KGLJ', '4', 'Vierde leerjaar', NULL, '2018-09-01', NULL),
    (7725, 'KGLJ', 'V', 'Vrije leerweg', NULL, '2018-09-01', NULL),
    (7731, 'DKSC', '01', 'Gewone sectie', NULL, '2018-09-01', NULL),
    (7732, 'DKSC', '02', 'Sectie volwassenen', NULL, '2018-09-01', NULL),
    (7741, 'DKOA', 'PIA', 'Piano', 'Muziek', '2018-09-01', NULL),
    (7742, 'DKOA', 'HDA', 'Hedendaagse dans', 'Dans', '2018-09-01', NULL),
    (7743, 'DKOA', 'VOO', 'Voordracht', 'Woord', '2018-09-01', NULL),
    (7751, 'DKRI', 'K', 'Kortlopende studierichting', 'Kort', '2018-09-01', NULL),
    (7752, 'DKRI', 'L', 'Langlopende studierichting', 'Lang', '2018-09-01', NULL),
    (7761, 'DKKA', 'GEZIN', 'Gezinskorting', NULL, NULL, NULL),
    (7762, 'DKKA', 'SOC', 'Sociaal tarief', NULL, NULL, NULL),
    (7771, 'DKVV', '1', 'Geen vrijstelling', NULL, '2018-09-01', NULL),
    (7772, 'DKVV', '2', 'Vrijstelling op basis van attest', NULL, '2018-09-01', NULL),
    (7773, 'DKVV', '3', 'Vrijstelling na proef', NULL, '2018-09-01', NULL),
    (7774, 'DKVV', 'OUD', 'Vrijstelling oud decreet', NULL, '1990-09-01', '2018-08-31'),
    (7781, 'FIND', '01', 'Financierbaar', NULL, NULL, NULL),
    (7782, 'FIND', '02', 'Niet financierbaar', NULL, NULL, NULL),
    (7783, 'FIND', '03', 'Financierbaar onder voorwaarden', NULL, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- The administrative groups the arts school organises; the last one ended
-- with the old decree.
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GELDIGTOT, AG_DKODOMEIN_FKP,
                      AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP, AG_DKOSTUDIERICHTING_FKP)
VALUES
    (7701, '316301', 'Muziek - piano, tweede graad', 'S', '2018-09-01', NULL, 7703, 7712, 7721, 7731, 7741, 7752),
    (7702, '316302', 'Dans - hedendaagse dans, eerste graad', 'S', '2018-09-01', NULL, 7702, 7711, 7722, 7731, 7742, 7751),
    (7703, '316303', 'Woord - voordracht, derde graad', 'S', '2018-09-01', NULL, 7704, 7713, 7723, 7732, 7743, 7752),
    (7704, '316199', 'Muziek - lagere graad (oud decreet)', 'S', '1990-09-01', '2018-08-31', 7703, 7714, 7724, 7731,
     7741, 7751);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);
INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES
    (7701, 7702, 7701),
    (7702, 7702, 7702),
    (7703, 7702, 7703),
    (7704, 7702, 7704);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IAG_ID) FROM INGADMGROEP) WHERE GEN_NAAM = 'GEN_INGADMGROEP';

-- The subjects the arts school organises on official subjects; music
-- theory (old decree) is no longer offered.
INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (7701, 'PIANO', 'Instrument: piano', '2018-09-01', NULL, 'S'),
    (7702, 'DANST', 'Danstechniek', '2018-09-01', NULL, 'S'),
    (7703, 'VOORDR', 'Voordracht', '2018-09-01', NULL, 'S'),
    (7704, 'ALGMUZ', 'Algemene muziekcultuur (oud decreet)', '1990-09-01', '2018-08-31', 'S');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OV_ID) FROM OFFICIEELVAK)
 WHERE GEN_NAAM = 'GEN_OFFICIEELVAK' AND GEN_WAARDE < (SELECT MAX(OV_ID) FROM OFFICIEELVAK);
INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_OFFICIEELVAK_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES
    (7701, 7702, 7701, 'PIANO', 'Piano'),
    (7702, 7702, 7702, 'DANST', 'Danstechniek'),
    (7703, 7702, 7703, 'VOORDR', 'Voordracht'),
    (7704, 7702, 7704, 'ALGMUZ', 'Algemene muziekcultuur');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IV_ID) FROM INGERICHTVAK)
 WHERE GEN_NAAM = 'GEN_INGERICHTVAK' AND GEN_WAARDE < (SELECT MAX(IV_ID) FROM INGERICHTVAK);
