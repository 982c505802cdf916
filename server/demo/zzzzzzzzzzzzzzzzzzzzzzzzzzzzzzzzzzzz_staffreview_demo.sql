-- The staff evaluation of the governing body Scholengroep Zonnedal (1),
-- whose staff work in De Zonnebloem and Sint-Michiels (the service
-- contracts of the session's demo rows): the evaluation questionnaire with
-- two rubrics, groups and a question of each type, answered in any order
-- with its groups in the tree, the observation test without, and the
-- questionnaire Katrien Van Acker (staff member 1) filled in.

INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER,
                                VD_INVULLEERAAR, VD_INRICHTENDEMACHT_FK, VD_VERANDERDDOOR) VALUES
    (154001, 'FUNCGESPR', 'Functioneringsgesprek', 3, '2025-09-01', '2027-08-31', 6, 'psresultaat.arf', '-', 1,
     'demo'),
    (154002, 'KLASOBS', 'Klasobservatie', 2, '2025-09-01', '2027-08-31', 0, 'psresultaat.arf', '-', 1, 'demo');

INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE,
                                       VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, VDD_GROEP,
                                       VDD_VERANDERDDOOR) VALUES
    (154001, 154001, 1, 0, 'OPDR', 'De opdracht', 0, NULL, 0, '-', NULL, 'demo'),
    (154002, 154001, 1, 1, 'TAAK', 'Hoe ervaart u uw taak dit schooljaar?', 0, NULL, 0, '+', 'Taak', 'demo'),
    (154003, 154001, 1, 2, 'BELAST', 'Hoe zwaar weegt uw opdracht?', 1, 'Licht
Gemiddeld
Zwaar', 1023, '+', 'Taak', 'demo'),
    (154004, 154001, 2, 0, 'GROEI', 'Groei en ondersteuning', 0, NULL, 0, '-', NULL, 'demo'),
    (154005, 154001, 2, 1, 'STEUN', 'Welke ondersteuning wenst u?', 2, 'Coaching
Nascholing
Overleg met collega''s
Andere', 8, '-', 'Ondersteuning', 'demo'),
    (154006, 154001, 2, 2, 'PLAN', 'Uw plannen', 3, 'Dit schooljaar
Volgend schooljaar
Later', 0, '-', 'Planning', 'demo'),
    (154007, 154002, 1, 0, 'KLAS', 'Klasmanagement', 0, NULL, 0, '-', NULL, 'demo'),
    (154008, 154002, 1, 1, 'ORDE', 'Verloopt de les ordelijk?', 1, 'Ja
Meestal
Nee', 4, '+', NULL, 'demo'),
    (154009, 154002, 1, 2, 'OPM', 'Opmerkingen bij de les', 0, NULL, 0, '-', NULL, 'demo');

INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE,
                                    PET_VERANDERDDOOR) VALUES
    (154001, '2026-11-20T10:00:00.000', 154001, 1, 1, 'demo');

INSERT INTO PERSONEELEVALUATIETESTANTWOORD (PEA_ID, PEA_PERSONEELEVALUATIETEST_FK, PEA_VRAAG_FK, PEA_ANTWOORDINTEGER,
                                            PEA_ANTWOORDTEKST, PEA_VERANDERDDOOR) VALUES
    (154001, 154001, 154002, NULL, 'Boeiend, met een nieuwe klasgroep.', 'demo'),
    (154002, 154001, 154003, 2, 'Veel extra begeleiding in het eerste trimester.', 'demo'),
    (154003, 154001, 154005, 3, NULL, 'demo'),
    (154004, 154001, 154006, NULL, '<Dit schooljaar>De nascholing rond taalbeleid volgen.</Dit schooljaar><Later>Mentor worden.</Later>', 'demo');

-- The sections of function descriptions (code table "FBTS"), a level and a
-- degree of the staff statute ("PPNIV", "PPGRA"), and two function
-- definitions, one for primary and one for secondary education, each with
-- lines in three sections.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES
    (154001, 'FBTS', 'OPDR', 'Opdrachten en taken', NULL),
    (154002, 'FBTS', 'SAMEN', 'Samenwerking', NULL),
    (154003, 'FBTS', 'PROF', 'Professionele ontwikkeling', NULL),
    (154004, 'PPNIV', 'A', 'Niveau A', NULL),
    (154005, 'PPGRA', '1', 'Eerste graad', NULL),
    (154006, 'PPSCH', '301', 'Schaal 301', NULL),
    (154007, 'PPRNG', '10', 'Rang 10', NULL);

INSERT INTO FUNCTIEBESCHRIJVING (FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE, FB_FORMULIER,
                                 FB_VERANDERDDOOR) VALUES
    (154001, 'LKRBAS', 'Leraar lager onderwijs', '2020-09-01', '2999-12-31', 2, 1, NULL, 'demo'),
    (154002, 'LKRSEC', 'Leraar secundair onderwijs', '2020-09-01', '2999-12-31', 8, 1, 'ffb.arf', 'demo');

INSERT INTO FUNCTIEBESCHRIJVINGDETAIL (FBD_ID, FBD_FUNCTIE_FK, FBD_SECTIENIVEAU, FBD_SECTIETYPE_FKP, FBD_CODE,
                                       FBD_OMSCHRIJVING, FBD_TYPERECORD, FBD_FLAGS, FBD_VERANDERDDOOR) VALUES
    (154001, 154001, 10, 154001, 'LES', 'Bereidt de lessen voor en geeft ze volgens de leerplannen.', 1, 0, 'demo'),
    (154002, 154001, 20, 154002, 'TEAM', 'Werkt samen met collega''s en ouders.', 1, 0, 'demo'),
    (154003, 154001, 30, 154003, 'NASCH', 'Volgt nascholing die aansluit bij het schoolwerkplan.', 2, 0, 'demo'),
    (154004, 154002, 10, 154001, 'VAK', 'Geeft zijn vakken volgens de leerplannen.', 1, 0, 'demo'),
    (154005, 154002, 20, 154001, 'EVAL', 'Evalueert de leerlingen en neemt deel aan de klassenraden.', 1, 0, 'demo'),
    (154006, 154002, 30, 154002, 'VAKGR', 'Neemt deel aan de vakgroep.', 2, 0, 'demo'),
    (154007, 154002, 40, 154003, 'ICT', 'Coördineert het ICT-beleid van de school.', 3, 0, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 154002 WHERE GEN_NAAM = 'GEN_FUNCTIEBESCHRIJVING';
UPDATE GENERATORS SET GEN_WAARDE = 154007 WHERE GEN_NAAM = 'GEN_FUNCTIEBESCHRIJVINGDETAIL';

-- Katrien Van Acker evaluates Bart De Wilde in De Zonnebloem; the others of
-- both schools have no evaluator yet.
UPDATE DIENSTVERBAND SET DV_EVALUATOR1_FK = 1, DV_EVALUATOR1 = 'KVA Van Acker Katrien' WHERE DV_ID = 3;
