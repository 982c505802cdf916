-- The follow-up of Sofie Martens (staff member 3) in Sint-Michiels: a
-- functioning conversation held in November with Katrien Van Acker and Ann
-- Smets as evaluators (both with an e-mail address), its questionnaires
-- (the functioning conversation and the self-evaluation that only the
-- evaluated staff member fills in), the evaluation of one competence of her
-- function and the assessment of one item of her personalised function
-- description, and the planning conversation that follows on it. The code
-- tables of conversation types (each kind of report), results, the captions
-- of the free flags and the assessment scale of function descriptions; the
-- cabinet of the conversations' documents.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES
    (180001, 'TPGPE', 'FUNC', 'Functioneringsgesprek', '1'),
    (180002, 'TPGPE', 'PLAN', 'Planningsgesprek', '2'),
    (180003, 'TPGPE', 'EVAL', 'Evaluatiegesprek', '3'),
    (180004, 'TPGPE', 'INFO', 'Informeel gesprek', NULL),
    (180011, 'PERES', 'POS', 'Positief', NULL),
    (180012, 'PERES', 'VOLG', 'Verdere opvolging nodig', NULL),
    (180013, 'PERES', 'NEG', 'Negatief', NULL),
    (180021, 'PEPFC', 'PEPF1', 'Voorbereid door personeelslid', NULL),
    (180022, 'PEPFC', 'PEPF2', 'Verslag ondertekend', NULL),
    (180023, 'PEPFC', 'PEPF7', 'Dossier afgesloten', NULL),
    (180031, 'FBER', 'NVT', 'Niet van toepassing', '0'),
    (180032, 'FBER', 'LEEG', 'Geen beoordeling', NULL),
    (180033, 'FBER', 'GOED', 'Goed', '1'),
    (180034, 'FBER', 'VOLD', 'Voldoende', '2'),
    (180035, 'FBER', 'ONVOLD', 'Onvoldoende', '3');

INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER,
                                VD_INVULLEERAAR, VD_INRICHTENDEMACHT_FK, VD_VERANDERDDOOR) VALUES
    (180001, 'ZELFEVAL', 'Zelfevaluatie', 3, '2025-09-01', '2027-08-31', 9, 'psresultaat.arf', '-', 1, 'demo');
INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE,
                                       VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, VDD_GROEP,
                                       VDD_VERANDERDDOOR) VALUES
    (180001, 180001, 1, 0, 'ZELF', 'Terugblik', 0, NULL, 0, '-', NULL, 'demo'),
    (180002, 180001, 1, 1, 'STERK', 'Waar bent u sterk in?', 0, NULL, 0, '-', NULL, 'demo');

INSERT INTO PERSONEELEVALUATIE (EV_ID, EV_PERSONEEL_FK, EV_INSTELLING_FK, EV_DATUMGEPLAND, EV_VANUUR, EV_TOTUUR,
                                EV_PERIODEVAN, EV_PERIODETOT, EV_DATUMWERKELIJK, EV_TYPEGESPREK_FKP, EV_FUNCTIE_FK,
                                EV_ONDERWERP, EV_EVALUATOR1_FK, EV_EVALUATOR2_FK, EV_NAAMEVALUATOR1,
                                EV_NAAMEVALUATOR2, EV_FUNCTIONERINGSGESPREK_FK, EV_EINDBEOORDELING, EV_RESULTAAT_FKP,
                                EV_OPMERKING, EV_FLAGS, EV_EXTRA1, EV_EXTRA2, EV_VERANDERDDOOR, EV_VERANDERDOP) VALUES
    (180001, 3, 2, '2026-11-16', '14:00', '15:00', '2025-09-01', '2026-08-31', '2026-11-16', 180001, 170001,
     'Functioneren schooljaar 2025-2026', 1, 5, 'Katrien Van Acker', 'Ann Smets', NULL, 8, 180011,
     'In een goede sfeer verlopen.', 2, 'Sofie functioneert goed als vakleerkracht wiskunde.',
     'Nascholing rond differentiatie volgen.', 'demo', '2026-11-16T16:00:00.000'),
    (180002, 3, 2, '2027-01-18', '10:00', '10:45', '2027-01-01', '2027-01-31', NULL, 180002, 170001,
     'Opvolging nascholing', 1, 5, 'Katrien Van Acker', 'Ann Smets', 180001, NULL, NULL,
     NULL, 0, NULL, NULL, 'demo', '2026-11-16T16:05:00.000');

INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE,
                                    PET_VERANDERDDOOR) VALUES
    (180001, '2026-11-16T14:00:00.000', 154001, 180001, 0, 'demo'),
    (180002, '2026-11-10T09:00:00.000', 180001, 180001, 0, 'demo');

INSERT INTO COMPETENTIEEVALUATIE (CEV_ID, CEV_PERSONEELEVALUATIE_FK, CEV_PERSONEELCOMPETENTIE_FK, CEV_BEOORDELING,
                                  CEV_AANDACHTSPUNTEN, CEV_BEHAALDNIVEAU_FKP, CEV_VERANDERDDOOR) VALUES
    (180001, 180001, 170001, 'Sterke lessen met veel variatie.', 'Meer differentiëren in de tweede graad.', 170004,
     'demo');

INSERT INTO FUNCTIEBESCHRIJVINGEVALUATIE (FBE_ID, FBE_PERSONEELEVALUATIE_FK, FBE_FUNCTIEDETAIL_FK, FBE_EVALUATIE_FKP,
                                          FBE_DUIDING, FBE_FLAGS, FBE_VERANDERDDOOR) VALUES
    (180001, 180001, 170001, 180033, 'Lessen goed voorbereid.', 0, 'demo');

INSERT INTO KAST (K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LINKTABEL, K_LINKVELD, K_EXTENSIES, K_OPTIES) VALUES
    (180001, 'PEVAL', 'PEVAL', 'Documenten van evaluatiegesprekken', 'PERSONEELEVALUATIE', 'EV_ID', 'pdf', 0);
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) VALUES
    (180001, 180001, 'TPersoneelOpvolgingForm', 'Evaluatiedocumenten');

UPDATE GENERATORS SET GEN_WAARDE = 180002 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIE';
UPDATE GENERATORS SET GEN_WAARDE = 180001 WHERE GEN_NAAM = 'GEN_COMPETENTIEEVALUATIE';
UPDATE GENERATORS SET GEN_WAARDE = 180001 WHERE GEN_NAAM = 'GEN_FUNCTIEBESCHRIJVINGEVALUATIE';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PET_ID) FROM PERSONEELEVALUATIETEST)
 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIETEST' AND GEN_WAARDE < (SELECT MAX(PET_ID) FROM PERSONEELEVALUATIETEST);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VD_ID) FROM EVALUATIEDEFINITIE)
 WHERE GEN_NAAM = 'GEN_EVALUATIEDEFINITIE' AND GEN_WAARDE < (SELECT MAX(VD_ID) FROM EVALUATIEDEFINITIE);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VDD_ID) FROM EVALUATIEDEFINITIEDETAILS)
 WHERE GEN_NAAM = 'GEN_EVALUATIEDEFINITIEDETAILS' AND GEN_WAARDE < (SELECT MAX(VDD_ID) FROM EVALUATIEDEFINITIEDETAILS);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(K_ID) FROM KAST) WHERE GEN_NAAM = 'GEN_KAST' AND GEN_WAARDE < 180001;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM) WHERE GEN_NAAM = 'GEN_KASTSCHERM' AND GEN_WAARDE < 180001;
