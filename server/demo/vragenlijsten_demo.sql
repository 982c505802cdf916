-- Tests and questionnaires of the demo school: the staff evaluation of De
-- Zonnebloem (institution 1) with two rubrics, a group used in both and a
-- question of each type, answered freely with its groups in the tree, and
-- the evaluation of Katrien Van Acker (staff member 1) with one answer
-- given; an enquête without free navigation for the adult-education
-- enrolments. Possible answers and parts are one a line.

INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER,
                                VD_INVULLEERAAR, VD_VERANDERDDOOR) VALUES
    (1, 'PSEVAL', 'Evaluatie personeel', 3, '2025-09-01', '2026-08-31', 6, 'psresultaat.arf', '-', 'demo'),
    (2, 'ENQ', 'Enquête bij inschrijving', 4, '2025-09-01', '2026-08-31', 0, 'psresultaat.arf', '-', 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_EVALUATIEDEFINITIE';

INSERT INTO EVALUATIEVOOR (EVO_ID, EVO_EVALUATIEDEFINITIE_FK, EVO_VOOR_FK, EVO_VOORTYPE) VALUES
    (1, 1, 1, 2),
    (2, 2, 1, 2);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_EVALUATIEVOOR';

INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE,
                                       VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, VDD_GROEP,
                                       VDD_VERANDERDDOOR) VALUES
    (1, 1, 1, 0, 'ALG', 'Algemeen functioneren', 0, NULL, 0, '-', NULL, 'demo'),
    (2, 1, 1, 1, 'SAMEN', 'Hoe verloopt de samenwerking met uw collega''s?', 0, NULL, 0, '+', 'Samenwerking', 'demo'),
    (3, 1, 1, 2, 'TEVR', 'Hoe tevreden bent u over de ondersteuning door de directie?', 1,
     'Zeer tevreden
Tevreden
Ontevreden', 4, '+', 'Samenwerking', 'demo'),
    (4, 1, 2, 0, 'ONTW', 'Professionele ontwikkeling', 0, NULL, 0, '-', NULL, 'demo'),
    (5, 1, 2, 1, 'NASCH', 'Welke nascholingen wilt u volgend schooljaar volgen?', 2,
     'ICT in de klas
Taalbeleid
Zorgbeleid
Andere', 8, '-', 'Samenwerking', 'demo'),
    (6, 1, 2, 2, 'DOEL', 'Welke doelen stelt u zich?', 3,
     'Korte termijn
Lange termijn', 0, '-', 'Doelen', 'demo'),
    (7, 2, 1, 0, 'INS', 'Uw inschrijving', 0, NULL, 0, '-', NULL, 'demo'),
    (8, 2, 1, 1, 'KENNIS', 'Hoe leerde u ons centrum kennen?', 1,
     'Via vrienden of familie
Via de website
Via de VDAB
Anders', 8, '+', NULL, 'demo'),
    (9, 2, 1, 2, 'VERW', 'Wat verwacht u van deze opleiding?', 0, NULL, 0, '-', NULL, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 9 WHERE GEN_NAAM = 'GEN_EVALUATIEDEFINITIEDETAILS';

-- PET_PERSOONTYPE 1: the test of a staff member (PET_PERSOON_FK a PS_ID).
INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE,
                                    PET_VERANDERDDOOR) VALUES
    (1, NULL, 1, 1, 1, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIETEST';

INSERT INTO PERSONEELEVALUATIETESTANTWOORD (PEA_ID, PEA_PERSONEELEVALUATIETEST_FK, PEA_VRAAG_FK, PEA_ANTWOORDINTEGER,
                                            PEA_ANTWOORDTEKST, PEA_VERANDERDDOOR) VALUES
    (1, 1, 2, NULL, 'Vlot, we overleggen elke week.', 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIETESTANTWOORD';
