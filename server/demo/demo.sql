-- The demo school: one governing body, two institutions (a primary and a
-- secondary school) with their entries in the official school table, two
-- school years, classes with their standard class groups, pupils with
-- their official addresses, enrolments and career lines, a few staff
-- members and the code tables they use.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (1, 'GESLACHT', 'M', 'Mannelijk'),
    (2, 'GESLACHT', 'V', 'Vrouwelijk'),
    (3, 'GESLACHT', 'X', 'Onbepaald'),
    (4, 'NATIONALITEIT', 'BE', 'Belg'),
    (5, 'NATIONALITEIT', 'NL', 'Nederlander'),
    (6, 'NATIONALITEIT', 'FR', 'Fransman'),
    (7, 'UITSCHRIJVING', 'VERH', 'Verhuis'),
    (8, 'UITSCHRIJVING', 'SCHW', 'Schoolwissel'),
    (9, 'UITSCHRIJVING', 'EIND', 'Einde schoolloopbaan'),
    (10, 'RELATIE', 'MOEDER', 'Moeder'),
    (11, 'RELATIE', 'VADER', 'Vader'),
    (12, 'RELATIE', 'VOOGD', 'Voogd'),
    (13, 'TPAD', 'O', 'Officieel adres');

INSERT INTO INRICHTENDEMACHT (IM_ID, IM_CODE, IM_NAAMOFFICIEEL, IM_NAAMGEBRUIKER, IM_STRAAT, IM_STRAATNR,
                              IM_POSTNUMMER, IM_GEMEENTE) VALUES
    (1, 'SGZ', 'Scholengroep Zonnedal vzw', 'Scholengroep Zonnedal', 'Kerkplein', '1', '9050', 'Gentbrugge');

-- The official tables (municipalities, main structures) are the department's:
-- the school loads them, so the demo's school entries do without.
INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, SC_STRAATNR, SC_INRICHTENDEMACHT_FK) VALUES
    (1, '012345', 'Basisschool De Zonnebloem', 'Schoolstraat', '12', 1),
    (2, '023456', 'Sint-Michielscollege Zonnedal', 'Kerkplein', '3', 1);

INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK) VALUES
    (1, 'BAZ', 'De Zonnebloem', 1),
    (2, 'SMZ', 'Sint-Michiels', 2);

INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES
    (1, '2025', 'Schooljaar 2025-2026', '2025-2026', '2025-09-01', '2026-06-30', '2026-08-31'),
    (2, '2026', 'Schooljaar 2026-2027', '2026-2027', '2026-09-01', '2027-06-30', '2027-08-31');

INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_GESLACHT, PS_GEBOORTEDATUM,
                       PS_STAMBOEKNUMMER, PS_EMAIL) VALUES
    (1, 'KVA', 'Van Acker', 'Katrien', 'vanacker', 'katrien', 'V', '1981-04-14', '10123456789', 'katrien.vanacker@zonnedal.be'),
    (2, 'BDW', 'De Wilde', 'Bart', 'dewilde', 'bart', 'M', '1976-11-03', '10234567890', 'bart.dewilde@zonnedal.be'),
    (3, 'SMA', 'Martens', 'Sofie', 'martens', 'sofie', 'V', '1988-02-27', '10345678901', 'sofie.martens@zonnedal.be'),
    (4, 'PCO', 'Coppens', 'Pieter', 'coppens', 'pieter', 'M', '1979-07-09', '10456789012', 'pieter.coppens@zonnedal.be'),
    (5, 'ASM', 'Smets', 'Ann', 'smets', 'ann', 'V', '1970-12-21', '10567890123', 'ann.smets@zonnedal.be');

INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK) VALUES
    (1, 1, 1, '5A', 'Vijfde leerjaar A', 1),
    (2, 1, 1, '6A', 'Zesde leerjaar A', 2),
    (3, 2, 1, '1A', 'Eerste jaar A-stroom', 3),
    (4, 2, 1, '1B', 'Eerste jaar B-stroom', 4),
    (5, 1, 2, '6A', 'Zesde leerjaar A', 1),
    (6, 2, 2, '1A', 'Eerste jaar A-stroom', 3),
    (7, 2, 2, '2A', 'Tweede jaar A-stroom', 5);

-- Each class has its standard class group.
INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING)
SELECT KL_ID, KL_ID, KL_CODE, KL_OMSCHRIJVING FROM KLAS;

INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM, LL_EMAIL) VALUES
    (1, 'Peeters', 'Lotte', 'peeters', 'lotte', 'V', '2014-03-12', 'lotte.peeters@leerling.zonnedal.be'),
    (2, 'Janssens', 'Wout', 'janssens', 'wout', 'M', '2013-11-02', 'wout.janssens@leerling.zonnedal.be'),
    (3, 'Maes', 'Noor', 'maes', 'noor', 'V', '2014-06-25', 'noor.maes@leerling.zonnedal.be'),
    (4, 'Jacobs', 'Lars', 'jacobs', 'lars', 'M', '2014-01-30', 'lars.jacobs@leerling.zonnedal.be'),
    (5, 'Mertens', 'Fien', 'mertens', 'fien', 'V', '2013-09-14', 'fien.mertens@leerling.zonnedal.be'),
    (6, 'Willems', 'Seppe', 'willems', 'seppe', 'M', '2014-08-08', 'seppe.willems@leerling.zonnedal.be'),
    (7, 'Claes', 'Marie', 'claes', 'marie', 'V', '2013-12-19', 'marie.claes@leerling.zonnedal.be'),
    (8, 'Goossens', 'Arthur', 'goossens', 'arthur', 'M', '2014-04-03', 'arthur.goossens@leerling.zonnedal.be'),
    (9, 'Wouters', 'Elise', 'wouters', 'elise', 'V', '2014-10-27', 'elise.wouters@leerling.zonnedal.be'),
    (10, 'De Smet', 'Jules', 'desmet', 'jules', 'M', '2013-10-05', 'jules.desmet@leerling.zonnedal.be'),
    (11, 'Dubois', 'Louise', 'dubois', 'louise', 'V', '2014-02-16', 'louise.dubois@leerling.zonnedal.be'),
    (12, 'Hermans', 'Mathis', 'hermans', 'mathis', 'M', '2014-07-21', 'mathis.hermans@leerling.zonnedal.be'),
    (13, 'Vermeulen', 'Ella', 'vermeulen', 'ella', 'V', '2012-05-11', 'ella.vermeulen@leerling.zonnedal.be'),
    (14, 'Van den Broeck', 'Warre', 'vandenbroeck', 'warre', 'M', '2012-09-29', 'warre.vandenbroeck@leerling.zonnedal.be'),
    (15, 'Aerts', 'Nore', 'aerts', 'nore', 'V', '2012-12-01', 'nore.aerts@leerling.zonnedal.be'),
    (16, 'De Backer', 'Rune', 'debacker', 'rune', 'M', '2013-03-23', 'rune.debacker@leerling.zonnedal.be'),
    (17, 'Verstraete', 'Hanne', 'verstraete', 'hanne', 'V', '2012-08-17', 'hanne.verstraete@leerling.zonnedal.be'),
    (18, 'Pauwels', 'Kobe', 'pauwels', 'kobe', 'M', '2012-11-09', 'kobe.pauwels@leerling.zonnedal.be'),
    (19, 'Van Damme', 'Zita', 'vandamme', 'zita', 'V', '2013-01-26', 'zita.vandamme@leerling.zonnedal.be'),
    (20, 'Lambrechts', 'Vic', 'lambrechts', 'vic', 'M', '2012-06-04', 'vic.lambrechts@leerling.zonnedal.be');

INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE) VALUES
    (1, 1, 13, 'Dorpsstraat', '1', '9000', 'Gent'),
    (2, 2, 13, 'Dorpsstraat', '2', '9000', 'Gent'),
    (3, 3, 13, 'Dorpsstraat', '3', '9000', 'Gent'),
    (4, 4, 13, 'Dorpsstraat', '4', '9000', 'Gent'),
    (5, 5, 13, 'Dorpsstraat', '5', '9000', 'Gent'),
    (6, 6, 13, 'Dorpsstraat', '6', '9000', 'Gent'),
    (7, 7, 13, 'Dorpsstraat', '7', '9000', 'Gent'),
    (8, 8, 13, 'Dorpsstraat', '8', '9000', 'Gent'),
    (9, 9, 13, 'Dorpsstraat', '9', '9000', 'Gent'),
    (10, 10, 13, 'Dorpsstraat', '10', '9000', 'Gent'),
    (11, 11, 13, 'Dorpsstraat', '11', '9000', 'Gent'),
    (12, 12, 13, 'Dorpsstraat', '12', '9000', 'Gent'),
    (13, 13, 13, 'Dorpsstraat', '13', '9000', 'Gent'),
    (14, 14, 13, 'Dorpsstraat', '14', '9000', 'Gent'),
    (15, 15, 13, 'Dorpsstraat', '15', '9000', 'Gent'),
    (16, 16, 13, 'Dorpsstraat', '16', '9000', 'Gent'),
    (17, 17, 13, 'Dorpsstraat', '17', '9000', 'Gent'),
    (18, 18, 13, 'Dorpsstraat', '18', '9000', 'Gent'),
    (19, 19, 13, 'Dorpsstraat', '19', '9000', 'Gent'),
    (20, 20, 13, 'Dorpsstraat', '20', '9000', 'Gent');

-- Pupils 1 to 6 stay in the primary school, 7 to 12 leave it for the
-- secondary school after the first year, 13 to 16 go on in the secondary
-- school and 17 to 20 leave it after the first year.
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) VALUES
    (1, 1, 1, '2025-09-01', '2999-06-30'),
    (2, 2, 1, '2025-09-01', '2999-06-30'),
    (3, 3, 1, '2025-09-01', '2999-06-30'),
    (4, 4, 1, '2025-09-01', '2999-06-30'),
    (5, 5, 1, '2025-09-01', '2999-06-30'),
    (6, 6, 1, '2025-09-01', '2999-06-30'),
    (7, 7, 1, '2025-09-01', '2026-06-30'),
    (8, 8, 1, '2025-09-01', '2026-06-30'),
    (9, 9, 1, '2025-09-01', '2026-06-30'),
    (10, 10, 1, '2025-09-01', '2026-06-30'),
    (11, 11, 1, '2025-09-01', '2026-06-30'),
    (12, 12, 1, '2025-09-01', '2026-06-30'),
    (13, 13, 2, '2025-09-01', '2999-06-30'),
    (14, 14, 2, '2025-09-01', '2999-06-30'),
    (15, 15, 2, '2025-09-01', '2999-06-30'),
    (16, 16, 2, '2025-09-01', '2999-06-30'),
    (17, 17, 2, '2025-09-01', '2026-06-30'),
    (18, 18, 2, '2025-09-01', '2026-06-30'),
    (19, 19, 2, '2025-09-01', '2026-06-30'),
    (20, 20, 2, '2025-09-01', '2026-06-30'),
    (21, 7, 2, '2026-09-01', '2999-06-30'),
    (22, 8, 2, '2026-09-01', '2999-06-30'),
    (23, 9, 2, '2026-09-01', '2999-06-30'),
    (24, 10, 2, '2026-09-01', '2999-06-30'),
    (25, 11, 2, '2026-09-01', '2999-06-30'),
    (26, 12, 2, '2026-09-01', '2999-06-30');

INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) VALUES
    (1, 1, '2025-09-01', '2026-06-30', '-', 1),
    (2, 2, '2025-09-01', '2026-06-30', '-', 1),
    (3, 3, '2025-09-01', '2026-06-30', '-', 1),
    (4, 4, '2025-09-01', '2026-06-30', '-', 1),
    (5, 5, '2025-09-01', '2026-06-30', '-', 1),
    (6, 6, '2025-09-01', '2026-06-30', '-', 1),
    (7, 7, '2025-09-01', '2026-06-30', '-', 2),
    (8, 8, '2025-09-01', '2026-06-30', '-', 2),
    (9, 9, '2025-09-01', '2026-06-30', '-', 2),
    (10, 10, '2025-09-01', '2026-06-30', '-', 2),
    (11, 11, '2025-09-01', '2026-06-30', '-', 2),
    (12, 12, '2025-09-01', '2026-06-30', '-', 2),
    (13, 13, '2025-09-01', '2026-06-30', '-', 3),
    (14, 14, '2025-09-01', '2026-06-30', '-', 3),
    (15, 15, '2025-09-01', '2026-06-30', '-', 3),
    (16, 16, '2025-09-01', '2026-06-30', '-', 3),
    (17, 17, '2025-09-01', '2026-06-30', '+', 4),
    (18, 18, '2025-09-01', '2026-06-30', '+', 4),
    (19, 19, '2025-09-01', '2026-06-30', '+', 4),
    (20, 20, '2025-09-01', '2026-06-30', '+', 4),
    (21, 1, '2026-09-01', '2027-06-30', '+', 5),
    (22, 2, '2026-09-01', '2027-06-30', '+', 5),
    (23, 3, '2026-09-01', '2027-06-30', '+', 5),
    (24, 4, '2026-09-01', '2027-06-30', '+', 5),
    (25, 5, '2026-09-01', '2027-06-30', '+', 5),
    (26, 6, '2026-09-01', '2027-06-30', '+', 5),
    (27, 21, '2026-09-01', '2027-06-30', '+', 6),
    (28, 22, '2026-09-01', '2027-06-30', '+', 6),
    (29, 23, '2026-09-01', '2027-06-30', '+', 6),
    (30, 24, '2026-09-01', '2027-06-30', '+', 6),
    (31, 25, '2026-09-01', '2027-06-30', '+', 6),
    (32, 26, '2026-09-01', '2027-06-30', '+', 6),
    (33, 13, '2026-09-01', '2027-06-30', '+', 7),
    (34, 14, '2026-09-01', '2027-06-30', '+', 7),
    (35, 15, '2026-09-01', '2027-06-30', '+', 7),
    (36, 16, '2026-09-01', '2027-06-30', '+', 7);

-- The generators continue after the demo rows.
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IM_ID) FROM INRICHTENDEMACHT) WHERE GEN_NAAM = 'GEN_INRICHTENDEMACHT';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SC_ID) FROM SCHOOL) WHERE GEN_NAAM = 'GEN_SCHOOL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IS_ID) FROM INSTELLING) WHERE GEN_NAAM = 'GEN_INSTELLING';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SJ_ID) FROM SCHOOLJAAR) WHERE GEN_NAAM = 'GEN_SCHOOLJAAR';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PS_ID) FROM PERSONEEL) WHERE GEN_NAAM = 'GEN_PERSONEEL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KL_ID) FROM KLAS) WHERE GEN_NAAM = 'GEN_KLAS';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KG_ID) FROM KLASGROEP) WHERE GEN_NAAM = 'GEN_KLASGROEP';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING) WHERE GEN_NAAM = 'GEN_LEERLING';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LA_ID) FROM LEERLINGADRES) WHERE GEN_NAAM = 'GEN_LEERLINGADRES';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IU_ID) FROM INUIT) WHERE GEN_NAAM = 'GEN_INUIT';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LB_ID) FROM LOOPBAAN) WHERE GEN_NAAM = 'GEN_LOOPBAAN';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
