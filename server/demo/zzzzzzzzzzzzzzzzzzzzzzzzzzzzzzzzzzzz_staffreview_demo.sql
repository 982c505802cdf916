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
