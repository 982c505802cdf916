-- The expense allowances of the second school of the governing body (after
-- the remuneration records of Katrien Van Acker and Bart De Wilde): the
-- service travel types ("DVA" by car, "DVF" by bicycle, "DVOV" by public
-- transport), transport by parents as helpers ("OAH"), and a cap on the
-- bicycle allowance ("PLAFONFV" in the database parameters).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_STANDAARD)
SELECT (SELECT MAX(P_ID) + 1 FROM PARMTAB), 'TPBZ', 'DVA', 'Dienstverplaatsing met de auto', NULL, '-'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVA');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_STANDAARD)
SELECT (SELECT MAX(P_ID) + 1 FROM PARMTAB), 'TPBZ', 'DVF', 'Dienstverplaatsing met de fiets', NULL, '-'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVF');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_STANDAARD)
SELECT (SELECT MAX(P_ID) + 1 FROM PARMTAB), 'TPBZ', 'DVOV', 'Dienstverplaatsing met het openbaar vervoer', NULL, '-'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVOV');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_STANDAARD)
SELECT (SELECT MAX(P_ID) + 1 FROM PARMTAB), 'DBPAR', 'PLAFONFV', '40', NULL, '-'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'PLAFONFV');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- Sofie Martens: transport of pupils in October (paid) and a service trip by
-- public transport in November; Pieter Coppens: service trips by car in
-- November; Ann Smets: a service trip by bicycle in December.
INSERT INTO PERSONEELBEZOLDIGING (PB_ID, PB_DIENSTVERBAND_FK, PB_TYPE_FKP, PB_VAN, PB_TOT, PB_BETAALDOP, PB_EENHEDEN,
                                  PB_EENHEIDSPRIJS, PB_AANTALDAGEN, PB_BEDRAG, PB_BEDRAG2, PB_BEDRAG3, PB_OPMERKING,
                                  PB_FLAGS, PB_VERMELDING_FKP, PB_VERANDERDDOOR, PB_VERANDERDOP) VALUES
    (5, 4, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'OAH'), '2026-10-01', '2026-10-31', '2026-11-10', 640000, 4269, 8, 273200, NULL, NULL, 'Zwemles', 0, NULL, 'demo', '2026-11-10T10:00:00.000'),
    (6, 4, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVOV'), '2026-11-01', '2026-11-30', NULL, 0, 0, 1, 186000, NULL, NULL, 'Trein naar nascholing', 0, NULL, 'demo', '2026-12-01T10:00:00.000'),
    (7, 5, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVA'), '2026-11-01', '2026-11-30', NULL, 860000, 4269, 4, 367134, NULL, NULL, 'Overleg scholengemeenschap', 0, NULL, 'demo', '2026-12-01T10:00:00.000'),
    (8, 6, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = 'DVF'), '2026-12-01', '2026-12-31', NULL, 120000, 2700, 2, 32400, NULL, NULL, 'Fiets naar de tweede vestiging', 0, NULL, 'demo', '2026-12-18T10:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 8 WHERE GEN_NAAM = 'GEN_PERSONEELBEZOLDIGING' AND GEN_WAARDE < 8;
