-- The demo school: one governing body, two institutions (a primary and a
-- secondary school), two school years, classes, pupils with their
-- enrolments, a few staff members and the code tables they use.

INSERT INTO INRICHTENDEMACHT (IM_ID, IM_CODE, IM_NAAM) VALUES
    (1, 'SGZ', 'Scholengroep Zonnedal vzw');

INSERT INTO INSTELLING (IS_ID, IS_IM_FK, IS_CODE, IS_INSTELLINGSNUMMER, IS_NAAM, IS_NAAMGEBRUIKER,
                        IS_STRAAT, IS_HUISNUMMER, IS_POSTNUMMER, IS_GEMEENTE) VALUES
    (1, 1, 'BAZ', '012345', 'Basisschool De Zonnebloem', 'De Zonnebloem', 'Schoolstraat', '12', '9000', 'Gent'),
    (2, 1, 'SMZ', '023456', 'Sint-Michielscollege Zonnedal', 'Sint-Michiels', 'Kerkplein', '3', '9050', 'Gentbrugge');

INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_BEGIN, SJ_EINDE) VALUES
    (1, '2025-2026', '2025-09-01', '2026-08-31'),
    (2, '2026-2027', '2026-09-01', '2027-08-31');

INSERT INTO PERSONEEL (PE_ID, PE_NAAM, PE_VOORNAAM, PE_GESLACHT, PE_GEBOORTEDATUM, PE_STAMBOEKNUMMER, PE_EMAIL, PE_IS_FK) VALUES
    (1, 'Van Acker', 'Katrien', 'V', '1981-04-14', '10123456789', 'katrien.vanacker@zonnedal.be', 1),
    (2, 'De Wilde', 'Bart', 'M', '1976-11-03', '10234567890', 'bart.dewilde@zonnedal.be', 1),
    (3, 'Martens', 'Sofie', 'V', '1988-02-27', '10345678901', 'sofie.martens@zonnedal.be', 2),
    (4, 'Coppens', 'Pieter', 'M', '1979-07-09', '10456789012', 'pieter.coppens@zonnedal.be', 2),
    (5, 'Smets', 'Ann', 'V', '1970-12-21', '10567890123', 'ann.smets@zonnedal.be', 2);

INSERT INTO KLAS (KL_ID, KL_IS_FK, KL_SJ_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK) VALUES
    (1, 1, 1, '5A', 'Vijfde leerjaar A', 1),
    (2, 1, 1, '6A', 'Zesde leerjaar A', 2),
    (3, 2, 1, '1A', 'Eerste jaar A-stroom', 3),
    (4, 2, 1, '1B', 'Eerste jaar B-stroom', 4),
    (5, 1, 2, '6A', 'Zesde leerjaar A', 1),
    (6, 2, 2, '1A', 'Eerste jaar A-stroom', 3),
    (7, 2, 2, '2A', 'Tweede jaar A-stroom', 5);

INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
                      LL_STRAAT, LL_HUISNUMMER, LL_POSTNUMMER, LL_GEMEENTE, LL_EMAIL) VALUES
    (1, 'Peeters', 'Lotte', 'peeters', 'lotte', 'V', '2014-03-12', 'Dorpsstraat', '1', '9000', 'Gent', 'lotte.peeters@leerling.zonnedal.be'),
    (2, 'Janssens', 'Wout', 'janssens', 'wout', 'M', '2013-11-02', 'Dorpsstraat', '2', '9000', 'Gent', 'wout.janssens@leerling.zonnedal.be'),
    (3, 'Maes', 'Noor', 'maes', 'noor', 'V', '2014-06-25', 'Dorpsstraat', '3', '9000', 'Gent', 'noor.maes@leerling.zonnedal.be'),
    (4, 'Jacobs', 'Lars', 'jacobs', 'lars', 'M', '2014-01-30', 'Dorpsstraat', '4', '9000', 'Gent', 'lars.jacobs@leerling.zonnedal.be'),
    (5, 'Mertens', 'Fien', 'mertens', 'fien', 'V', '2013-09-14', 'Dorpsstraat', '5', '9000', 'Gent', 'fien.mertens@leerling.zonnedal.be'),
    (6, 'Willems', 'Seppe', 'willems', 'seppe', 'M', '2014-08-08', 'Dorpsstraat', '6', '9000', 'Gent', 'seppe.willems@leerling.zonnedal.be'),
    (7, 'Claes', 'Marie', 'claes', 'marie', 'V', '2013-12-19', 'Dorpsstraat', '7', '9000', 'Gent', 'marie.claes@leerling.zonnedal.be'),
    (8, 'Goossens', 'Arthur', 'goossens', 'arthur', 'M', '2014-04-03', 'Dorpsstraat', '8', '9000', 'Gent', 'arthur.goossens@leerling.zonnedal.be'),
    (9, 'Wouters', 'Elise', 'wouters', 'elise', 'V', '2014-10-27', 'Dorpsstraat', '9', '9000', 'Gent', 'elise.wouters@leerling.zonnedal.be'),
    (10, 'De Smet', 'Jules', 'desmet', 'jules', 'M', '2013-10-05', 'Dorpsstraat', '10', '9000', 'Gent', 'jules.desmet@leerling.zonnedal.be'),
    (11, 'Dubois', 'Louise', 'dubois', 'louise', 'V', '2014-02-16', 'Dorpsstraat', '11', '9000', 'Gent', 'louise.dubois@leerling.zonnedal.be'),
    (12, 'Hermans', 'Mathis', 'hermans', 'mathis', 'M', '2014-07-21', 'Dorpsstraat', '12', '9000', 'Gent', 'mathis.hermans@leerling.zonnedal.be'),
    (13, 'Vermeulen', 'Ella', 'vermeulen', 'ella', 'V', '2012-05-11', 'Dorpsstraat', '13', '9000', 'Gent', 'ella.vermeulen@leerling.zonnedal.be'),
    (14, 'Van den Broeck', 'Warre', 'vandenbroeck', 'warre', 'M', '2012-09-29', 'Dorpsstraat', '14', '9000', 'Gent', 'warre.vandenbroeck@leerling.zonnedal.be'),
    (15, 'Aerts', 'Nore', 'aerts', 'nore', 'V', '2012-12-01', 'Dorpsstraat', '15', '9000', 'Gent', 'nore.aerts@leerling.zonnedal.be'),
    (16, 'De Backer', 'Rune', 'debacker', 'rune', 'M', '2013-03-23', 'Dorpsstraat', '16', '9000', 'Gent', 'rune.debacker@leerling.zonnedal.be'),
    (17, 'Verstraete', 'Hanne', 'verstraete', 'hanne', 'V', '2012-08-17', 'Dorpsstraat', '17', '9000', 'Gent', 'hanne.verstraete@leerling.zonnedal.be'),
    (18, 'Pauwels', 'Kobe', 'pauwels', 'kobe', 'M', '2012-11-09', 'Dorpsstraat', '18', '9000', 'Gent', 'kobe.pauwels@leerling.zonnedal.be'),
    (19, 'Van Damme', 'Zita', 'vandamme', 'zita', 'V', '2013-01-26', 'Dorpsstraat', '19', '9000', 'Gent', 'zita.vandamme@leerling.zonnedal.be'),
    (20, 'Lambrechts', 'Vic', 'lambrechts', 'vic', 'M', '2012-06-04', 'Dorpsstraat', '20', '9000', 'Gent', 'vic.lambrechts@leerling.zonnedal.be');

INSERT INTO INSCHRIJVING (IN_ID, IN_LL_FK, IN_IS_FK, IN_SJ_FK, IN_KL_FK, IN_VAN, IN_TOT) VALUES
    (1, 1, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (2, 2, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (3, 3, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (4, 4, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (5, 5, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (6, 6, 1, 1, 1, '2025-09-01', '2026-06-30'),
    (7, 7, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (8, 8, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (9, 9, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (10, 10, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (11, 11, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (12, 12, 1, 1, 2, '2025-09-01', '2026-06-30'),
    (13, 13, 2, 1, 3, '2025-09-01', '2026-06-30'),
    (14, 14, 2, 1, 3, '2025-09-01', '2026-06-30'),
    (15, 15, 2, 1, 3, '2025-09-01', '2026-06-30'),
    (16, 16, 2, 1, 3, '2025-09-01', '2026-06-30'),
    (17, 17, 2, 1, 4, '2025-09-01', '2026-06-30'),
    (18, 18, 2, 1, 4, '2025-09-01', '2026-06-30'),
    (19, 19, 2, 1, 4, '2025-09-01', '2026-06-30'),
    (20, 20, 2, 1, 4, '2025-09-01', '2026-06-30'),
    (21, 1, 1, 2, 5, '2026-09-01', NULL),
    (22, 2, 1, 2, 5, '2026-09-01', NULL),
    (23, 3, 1, 2, 5, '2026-09-01', NULL),
    (24, 4, 1, 2, 5, '2026-09-01', NULL),
    (25, 5, 1, 2, 5, '2026-09-01', NULL),
    (26, 6, 1, 2, 5, '2026-09-01', NULL),
    (27, 7, 2, 2, 6, '2026-09-01', NULL),
    (28, 8, 2, 2, 6, '2026-09-01', NULL),
    (29, 9, 2, 2, 6, '2026-09-01', NULL),
    (30, 10, 2, 2, 6, '2026-09-01', NULL),
    (31, 11, 2, 2, 6, '2026-09-01', NULL),
    (32, 12, 2, 2, 6, '2026-09-01', NULL),
    (33, 13, 2, 2, 7, '2026-09-01', NULL),
    (34, 14, 2, 2, 7, '2026-09-01', NULL),
    (35, 15, 2, 2, 7, '2026-09-01', NULL),
    (36, 16, 2, 2, 7, '2026-09-01', NULL);

INSERT INTO PARAMETERS (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_VOLGORDE) VALUES
    (1, 'GESLACHT', 'M', 'Mannelijk', 1),
    (2, 'GESLACHT', 'V', 'Vrouwelijk', 2),
    (3, 'GESLACHT', 'X', 'Onbepaald', 3),
    (4, 'NATIONALITEIT', 'BE', 'Belg', 4),
    (5, 'NATIONALITEIT', 'NL', 'Nederlander', 5),
    (6, 'NATIONALITEIT', 'FR', 'Fransman', 6),
    (7, 'UITSCHRIJVING', 'VERH', 'Verhuis', 7),
    (8, 'UITSCHRIJVING', 'SCHW', 'Schoolwissel', 8),
    (9, 'UITSCHRIJVING', 'EIND', 'Einde schoolloopbaan', 9),
    (10, 'RELATIE', 'MOEDER', 'Moeder', 10),
    (11, 'RELATIE', 'VADER', 'Vader', 11),
    (12, 'RELATIE', 'VOOGD', 'Voogd', 12);

-- The generators continue after the demo rows.
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IM_ID) FROM INRICHTENDEMACHT) WHERE GEN_NAAM = 'GEN_INRICHTENDEMACHT';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IS_ID) FROM INSTELLING) WHERE GEN_NAAM = 'GEN_INSTELLING';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SJ_ID) FROM SCHOOLJAAR) WHERE GEN_NAAM = 'GEN_SCHOOLJAAR';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PE_ID) FROM PERSONEEL) WHERE GEN_NAAM = 'GEN_PERSONEEL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KL_ID) FROM KLAS) WHERE GEN_NAAM = 'GEN_KLAS';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING) WHERE GEN_NAAM = 'GEN_LEERLING';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IN_ID) FROM INSCHRIJVING) WHERE GEN_NAAM = 'GEN_INSCHRIJVING';
UPDATE GENERATORS SET GEN_WAARDE = MAX(GEN_WAARDE, (SELECT MAX(P_ID) FROM PARAMETERS)) WHERE GEN_NAAM = 'GEN_PARAMETERS';
