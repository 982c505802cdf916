-- The participants of the adult-education centre "CVO Zonnedal" (ZCV): a
-- second location, a training in Dutch as a second language and one in
-- Spanish with their module variants in the centre's classes of both school
-- years, three tariffs, and twenty participants with their stays in the
-- centre, enrolments and careers: one stopped early, one on the waiting
-- list, one enrolled in the school year before only. The participants are
-- pupils of the centre only: no class of the day school holds them.

INSERT INTO VESTIGINGSPLAATS (VP_ID, VP_INSTELLING_FK, VP_DISCIMUSNUMMER, VP_CODE, VP_NAAM) VALUES
    (97401, 7701, '002', '41', 'Filiaal Molenwijk');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VP_ID) FROM VESTIGINGSPLAATS) WHERE GEN_NAAM = 'GEN_VESTIGINGSPLAATS';

-- Admission conditions and a reason to stop.
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (97401, 'TOELATING', 'GEEN', 'Geen toelatingsvoorwaarde'),
    (97402, 'TOELATING', 'TEST', 'Geslaagd voor de toelatingstest'),
    (97403, 'STOPZETTING', 'WERK', 'Werkhervatting');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);

INSERT INTO VWOOPLEIDING (VO_ID, VO_CODE, VO_OMSCHRIJVING, VO_BEGINDATUM) VALUES
    (97401, 'NT2', 'Nederlands tweede taal', '2018-09-01'),
    (97402, 'SPA', 'Spaans', '2018-09-01');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VO_ID) FROM VWOOPLEIDING)
 WHERE GEN_NAAM = 'GEN_VWOOPLEIDING' AND GEN_WAARDE < (SELECT MAX(VO_ID) FROM VWOOPLEIDING);
INSERT INTO VWOOPLEIDINGSVARIANT (VOO_ID, VOO_CODE, VOO_OMSCHRIJVING, VOO_VWOOPLEIDING_FK, VOO_VAN) VALUES
    (97401, 'NT2A1', 'Nederlands tweede taal richtgraad 1', 97401, '2018-09-01'),
    (97402, 'SPA1', 'Spaans richtgraad 1', 97402, '2018-09-01');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VOO_ID) FROM VWOOPLEIDINGSVARIANT)
 WHERE GEN_NAAM = 'GEN_VWOOPLEIDINGSVARIANT' AND GEN_WAARDE < (SELECT MAX(VOO_ID) FROM VWOOPLEIDINGSVARIANT);
INSERT INTO VWOMODULE (VOM_ID, VOM_CODE, VOM_OMSCHRIJVING) VALUES
    (97401, 'NT2-A1.1', 'Nederlands tweede taal A1 breakthrough'),
    (97402, 'SPA-1.1', 'Spaans richtgraad 1 deel 1');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VOM_ID) FROM VWOMODULE)
 WHERE GEN_NAAM = 'GEN_VWOMODULE' AND GEN_WAARDE < (SELECT MAX(VOM_ID) FROM VWOMODULE);
INSERT INTO VWOMODULEVARIANT (VMV_ID, VMV_CODE, VMV_VWOMODULE_FK, VMV_VAN) VALUES
    (97401, 'M1A1', 97401, '2018-09-01'),
    (97402, 'M1SP', 97402, '2018-09-01');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VMV_ID) FROM VWOMODULEVARIANT)
 WHERE GEN_NAAM = 'GEN_VWOMODULEVARIANT' AND GEN_WAARDE < (SELECT MAX(VMV_ID) FROM VWOMODULEVARIANT);

-- The three tariffs: the standard one, the reduced one and the one of
-- job seekers (no fee).
INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN, VTA_BEDRAGUITFONDS, VTA_AANVANGSDATUM,
                       VTA_EINDDATUM) VALUES
    (97401, 'STD', 'Standaardtarief', 1.5, 0, '2019-09-01', NULL),
    (97402, 'VERM', 'Verminderd tarief', 0.5, 1.0, '2019-09-01', NULL),
    (97403, 'WZ', 'Werkzoekenden vrijgesteld', 0, 1.5, '2019-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VTA_ID) FROM VWOTARIEF)
 WHERE GEN_NAAM = 'GEN_VWOTARIEF' AND GEN_WAARDE < (SELECT MAX(VTA_ID) FROM VWOTARIEF);

-- The trainings the centre organises in both school years, and their module
-- variants in the centre's classes.
INSERT INTO VWOINGOPLEIDINGSVARIANT (CIO_ID, CIO_INSTELLING_FK, CIO_VWOOPLEIDINGSVARIANT_FK, CIO_VAN, CIO_TOT) VALUES
    (97401, 7701, 97401, '2025-09-01', '2026-06-30'),
    (97402, 7701, 97402, '2025-09-01', '2026-06-30'),
    (97403, 7701, 97401, '2026-09-01', '2027-06-30'),
    (97404, 7701, 97402, '2026-09-01', '2027-06-30');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(CIO_ID) FROM VWOINGOPLEIDINGSVARIANT) WHERE GEN_NAAM = 'GEN_VWOINGOPLEIDINGSVARIANT';
INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, IMV_VWOKLAS_FK,
                                 IMV_AFKORTING, IMV_OMSCHRIJVING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT,
                                 IMV_MAXLEERLINGEN) VALUES
    (97401, 97401, 97401, 7701, 'NT2A1-25', 'NT2 A1 2025-2026', '2025-09-08', '2026-01-26', '2025-09-08', '2026-01-26', 15),
    (97402, 97402, 97402, 7702, 'SPA1-25', 'Spaans 1 2025-2026', '2025-09-09', '2026-06-16', '2025-09-09', '2026-06-16', 18),
    (97403, 97403, 97401, 7703, 'NT2A1-26', 'NT2 A1 2026-2027', '2026-09-07', '2027-01-25', '2026-09-07', '2027-01-25', 15),
    (97404, 97404, 97402, 7704, 'SPA1-26', 'Spaans 1 2026-2027', '2026-09-08', '2027-06-15', '2026-09-08', '2027-06-15', 18);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IMV_ID) FROM VWOINGMODULEVARIANT) WHERE GEN_NAAM = 'GEN_VWOINGMODULEVARIANT';

INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
                      LL_RIJKSREGISTERNR, LL_EMAIL, LL_GSM) VALUES
    (97401, 'Aydin', 'Sofie', 'aydin', 'sofie', 'V', '1985-04-12', '85.04.12-100.92', 'sofie.aydin@cursist.zonnedal.be', '0470 00 10 20'),
    (97402, 'Bogaert', 'Tom', 'bogaert', 'tom', 'M', '1979-11-03', '79.11.03-103.88', 'tom.bogaert@cursist.zonnedal.be', '0470 01 11 21'),
    (97403, 'Ceulemans', 'Ines', 'ceulemans', 'ines', 'V', '1992-02-28', '92.02.28-104.32', 'ines.ceulemans@cursist.zonnedal.be', '0470 02 12 22'),
    (97404, 'Declercq', 'Bram', 'declercq', 'bram', 'M', '1988-07-19', '88.07.19-107.56', 'bram.declercq@cursist.zonnedal.be', '0470 03 13 23'),
    (97405, 'Elst', 'Hanne', 'elst', 'hanne', 'V', '1995-09-01', '95.09.01-108.77', 'hanne.elst@cursist.zonnedal.be', '0470 04 14 24'),
    (97406, 'Francken', 'Pieter', 'francken', 'pieter', 'M', '1970-01-15', '70.01.15-111.43', 'pieter.francken@cursist.zonnedal.be', '0470 05 15 25'),
    (97407, 'Geerts', 'Lien', 'geerts', 'lien', 'V', '1983-05-30', '83.05.30-112.87', 'lien.geerts@cursist.zonnedal.be', '0470 06 16 26'),
    (97408, 'Hendrickx', 'Koen', 'hendrickx', 'koen', 'M', '1990-12-24', '90.12.24-115.72', 'koen.hendrickx@cursist.zonnedal.be', '0470 07 17 27'),
    (97409, 'Indekeu', 'Sara', 'indekeu', 'sara', 'V', '1999-03-08', '99.03.08-116.95', 'sara.indekeu@cursist.zonnedal.be', '0470 08 18 28'),
    (97410, 'Jonckheere', 'Dries', 'jonckheere', 'dries', 'M', '1986-06-17', '86.06.17-119.55', 'dries.jonckheere@cursist.zonnedal.be', '0470 09 19 29'),
    (97411, 'Kums', 'Eva', 'kums', 'eva', 'V', '1975-10-10', '75.10.10-120.61', 'eva.kums@cursist.zonnedal.be', '0470 10 20 30'),
    (97412, 'Lenaerts', 'Jonas', 'lenaerts', 'jonas', 'M', '1993-08-22', '93.08.22-123.62', 'jonas.lenaerts@cursist.zonnedal.be', '0470 11 21 31'),
    (97413, 'Michiels', 'Nele', 'michiels', 'nele', 'V', '1981-02-02', '81.02.02-124.76', 'nele.michiels@cursist.zonnedal.be', '0470 12 22 32'),
    (97414, 'Nijs', 'Wim', 'nijs', 'wim', 'M', '1968-04-27', '68.04.27-127.34', 'wim.nijs@cursist.zonnedal.be', '0470 13 23 33'),
    (97415, 'Op de Beeck', 'Katrien', 'opdebeeck', 'katrien', 'V', '1997-11-11', '97.11.11-128.07', 'katrien.opdebeeck@cursist.zonnedal.be', '0470 14 24 34'),
    (97416, 'Proost', 'Ruben', 'proost', 'ruben', 'M', '1991-01-05', '91.01.05-131.85', 'ruben.proost@cursist.zonnedal.be', '0470 15 25 35'),
    (97417, 'Quintelier', 'Amber', 'quintelier', 'amber', 'V', '2000-07-07', '00.07.07-132.95', 'amber.quintelier@cursist.zonnedal.be', '0470 16 26 36'),
    (97418, 'Raes', 'Stijn', 'raes', 'stijn', 'M', '1984-09-13', '84.09.13-135.41', 'stijn.raes@cursist.zonnedal.be', '0470 17 27 37'),
    (97419, 'Segers', 'Greet', 'segers', 'greet', 'V', '1972-12-01', '72.12.01-136.72', 'greet.segers@cursist.zonnedal.be', '0470 18 28 38'),
    (97420, 'Thys', 'Yannick', 'thys', 'yannick', 'M', '1996-05-25', '96.05.25-139.95', 'yannick.thys@cursist.zonnedal.be', '0470 19 29 39');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING)
 WHERE GEN_NAAM = 'GEN_LEERLING' AND GEN_WAARDE < (SELECT MAX(LL_ID) FROM LEERLING);
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER,
                   IU_CARRIERE) VALUES
    (97401, 97401, 7701, '2026-09-01', '2999-06-30', 'C00001', 3),
    (97402, 97402, 7701, '2026-09-01', '2999-06-30', 'C00002', 3),
    (97403, 97403, 7701, '2026-09-01', '2999-06-30', 'C00003', 3),
    (97404, 97404, 7701, '2026-09-01', '2999-06-30', 'C00004', 3),
    (97405, 97405, 7701, '2026-09-01', '2999-06-30', 'C00005', 3),
    (97406, 97406, 7701, '2026-09-01', '2999-06-30', 'C00006', 3),
    (97407, 97407, 7701, '2026-09-01', '2999-06-30', 'C00007', 3),
    (97408, 97408, 7701, '2026-09-01', '2999-06-30', 'C00008', 3),
    (97409, 97409, 7701, '2026-09-01', '2999-06-30', 'C00009', 3),
    (97410, 97410, 7701, '2026-09-01', '2999-06-30', 'C00010', 3),
    (97411, 97411, 7701, '2026-09-01', '2999-06-30', 'C00011', 3),
    (97412, 97412, 7701, '2026-09-01', '2999-06-30', 'C00012', 3),
    (97413, 97413, 7701, '2026-09-01', '2999-06-30', 'C00013', 3),
    (97414, 97414, 7701, '2026-09-01', '2999-06-30', 'C00014', 3),
    (97415, 97415, 7701, '2026-09-01', '2999-06-30', 'C00015', 3),
    (97416, 97416, 7701, '2026-09-01', '2999-06-30', 'C00016', 3),
    (97417, 97417, 7701, '2025-09-01', '2999-06-30', 'C00017', 3),
    (97418, 97418, 7701, '2025-09-01', '2999-06-30', 'C00018', 3),
    (97419, 97419, 7701, '2025-09-01', '2999-06-30', 'C00019', 3),
    (97420, 97420, 7701, '2025-09-01', '2026-06-30', 'C00020', 3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IU_ID) FROM INUIT)
 WHERE GEN_NAAM = 'GEN_INUIT' AND GEN_WAARDE < (SELECT MAX(IU_ID) FROM INUIT);
INSERT INTO VWOINSCHRIJVING (VWI_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VWI_INSTELLING_FK, VWI_INSCHRIJVINGOP) VALUES
    (97401, 97401, 97401, 7701, '2026-09-01'),
    (97402, 97402, 97402, 7701, '2026-09-01'),
    (97403, 97403, 97403, 7701, '2026-09-01'),
    (97404, 97404, 97404, 7701, '2026-09-01'),
    (97405, 97405, 97405, 7701, '2026-09-01'),
    (97406, 97406, 97406, 7701, '2026-09-01'),
    (97407, 97407, 97407, 7701, '2026-09-01'),
    (97408, 97408, 97408, 7701, '2026-09-01'),
    (97409, 97409, 97409, 7701, '2026-09-01'),
    (97410, 97410, 97410, 7701, '2026-09-01'),
    (97411, 97411, 97411, 7701, '2026-09-01'),
    (97412, 97412, 97412, 7701, '2026-09-01'),
    (97413, 97413, 97413, 7701, '2026-09-01'),
    (97414, 97414, 97414, 7701, '2026-09-01'),
    (97415, 97415, 97415, 7701, '2026-09-01'),
    (97416, 97416, 97416, 7701, '2026-09-01'),
    (97417, 97417, 97417, 7701, '2025-09-01'),
    (97418, 97418, 97418, 7701, '2025-09-01'),
    (97419, 97419, 97419, 7701, '2025-09-01'),
    (97420, 97420, 97420, 7701, '2025-09-01');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWI_ID) FROM VWOINSCHRIJVING) WHERE GEN_NAAM = 'GEN_VWOINSCHRIJVING';
-- Bit 3: financeable. Declercq stopped early on 20 November 2026; Francken
-- is on the waiting list; Segers, Raes and Quintelier also followed NT2 in
-- 2025-2026, Thys only Spanish in 2025-2026.
INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VWOTARIEF_FK, VL_VAN, VL_TOT,
                         VL_STOPZETTINGSDATUM, VL_FLAGS, VL_TOELATINGSVOORWAARDE_FK, VL_STOPZETTINGSMOTIVATIE_FK) VALUES
    (97401, 97401, 97403, 97401, '2026-09-07', '2027-01-25', NULL, 8, 97402, NULL),
    (97402, 97402, 97404, 97402, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97403, 97403, 97403, 97403, '2026-09-07', '2027-01-25', NULL, 8, 97401, NULL),
    (97404, 97404, 97404, 97401, '2026-09-08', '2027-06-15', '2026-11-20', 0, 97401, 97403),
    (97405, 97405, 97403, 97402, '2026-09-07', '2027-01-25', NULL, 8, 97402, NULL),
    (97406, 97406, 97404, 97403, '2026-09-08', '2027-06-15', NULL, 1, 97401, NULL),
    (97407, 97407, 97403, 97401, '2026-09-07', '2027-01-25', NULL, 8, 97401, NULL),
    (97408, 97408, 97404, 97402, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97409, 97409, 97403, 97403, '2026-09-07', '2027-01-25', NULL, 8, 97402, NULL),
    (97410, 97410, 97404, 97401, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97411, 97411, 97403, 97402, '2026-09-07', '2027-01-25', NULL, 8, 97401, NULL),
    (97412, 97412, 97404, 97403, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97413, 97413, 97403, 97401, '2026-09-07', '2027-01-25', NULL, 8, 97402, NULL),
    (97414, 97414, 97404, 97402, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97415, 97415, 97403, 97403, '2026-09-07', '2027-01-25', NULL, 8, 97401, NULL),
    (97416, 97416, 97404, 97401, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97417, 97417, 97403, 97402, '2026-09-07', '2027-01-25', NULL, 8, 97402, NULL),
    (97418, 97417, 97401, 97402, '2025-09-08', '2026-01-26', NULL, 8, 97401, NULL),
    (97419, 97418, 97404, 97403, '2026-09-08', '2027-06-15', NULL, 0, 97401, NULL),
    (97420, 97418, 97401, 97403, '2025-09-08', '2026-01-26', NULL, 8, 97401, NULL),
    (97421, 97419, 97403, 97401, '2026-09-07', '2027-01-25', NULL, 8, 97401, NULL),
    (97422, 97419, 97401, 97401, '2025-09-08', '2026-01-26', NULL, 8, 97401, NULL),
    (97423, 97420, 97402, 97402, '2025-09-09', '2026-06-16', NULL, 0, 97401, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VL_ID) FROM VWOLOOPBAAN) WHERE GEN_NAAM = 'GEN_VWOLOOPBAAN';
