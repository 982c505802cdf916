-- The demo user's own evaluation: Ann Smets (staff member 5, the
-- administrator's staff record) evaluates in Sint-Michiels and in CVO
-- Heuvelland, and is Sofie Martens' first evaluator; she is evaluated
-- herself by Katrien Van Acker, with a conversation held in December and
-- one planned in January, the first with the self-evaluation (filled in by
-- the staff member, bit 0) and the class observation (not).
UPDATE DIENSTVERBAND SET DV_FLAGS = DV_FLAGS + 1 WHERE DV_ID IN (6, 92901) AND (DV_FLAGS & 1) = 0;
UPDATE DIENSTVERBAND SET DV_EVALUATOR1_FK = 5, DV_EVALUATOR1 = 'ASM Smets Ann' WHERE DV_ID = 4;

INSERT INTO PERSONEELEVALUATIE (EV_ID, EV_PERSONEEL_FK, EV_INSTELLING_FK, EV_DATUMGEPLAND, EV_VANUUR, EV_TOTUUR,
                                EV_PERIODEVAN, EV_PERIODETOT, EV_DATUMWERKELIJK, EV_TYPEGESPREK_FKP, EV_ONDERWERP,
                                EV_EVALUATOR1_FK, EV_NAAMEVALUATOR1, EV_EINDBEOORDELING, EV_RESULTAAT_FKP, EV_FLAGS,
                                EV_VERANDERDDOOR, EV_VERANDERDOP) VALUES
    (180003, 5, 2, '2026-12-08', '09:00', '10:00', '2026-09-01', '2026-12-31', '2026-12-08', 180001,
     'Werking secretariaat', 1, 'Katrien Van Acker', 7, 180011, 0, 'demo', '2026-12-08T11:00:00.000'),
    (180004, 5, 2, '2027-01-12', '13:30', '14:30', '2027-01-01', '2027-01-31', NULL, 180002,
     'Planning tweede trimester', 1, 'Katrien Van Acker', NULL, NULL, 0, 'demo', '2026-12-08T11:05:00.000');

INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_AFGELEGDOP, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE,
                                    PET_VERANDERDDOOR) VALUES
    (180003, '2026-12-01T09:00:00.000', 180001, 180003, 0, 'demo'),
    (180004, '2026-12-08T09:00:00.000', 154002, 180003, 0, 'demo');

-- The services, grades and statutes of the Fendri variant's conversations;
-- the planning conversation of Sofie Martens carries them, marked in order
-- by the staff department only (bit 2).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (180041, 'FNGDE', 'ONDERW', 'Onderwijzend personeel'),
    (180042, 'FNGGR', 'A1', 'Graad A1'),
    (180043, 'FNGST', 'VAST', 'Vastbenoemd'),
    (180044, 'FNGST', 'TIJD', 'Tijdelijk');
UPDATE PERSONEELEVALUATIE SET EV_DIENST_FKP = 180041, EV_GRAAD_FKP = 180042, EV_STATUUT_FKP = 180044,
    EV_INRICHTENDEMACHT_FK = 1, EV_DATUMFUNCTIONERINGSGESPREK = '2026-11-16' WHERE EV_ID = 180002;

-- The conversations' cabinet on the user's own list too.
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) VALUES
    (180002, 180001, 'TMijnEvaluatieGesprekkenForm', 'Evaluatiedocumenten');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM) WHERE GEN_NAAM = 'GEN_KASTSCHERM' AND GEN_WAARDE < 180002;

UPDATE GENERATORS SET GEN_WAARDE = 180004 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIE';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PET_ID) FROM PERSONEELEVALUATIETEST)
 WHERE GEN_NAAM = 'GEN_PERSONEELEVALUATIETEST' AND GEN_WAARDE < (SELECT MAX(PET_ID) FROM PERSONEELEVALUATIETEST);
