-- Attendance per lesson hour on Thursday 17 December 2026: in De Zonnebloem
-- Katrien Van Acker registered 6A in the first hour (Wout Janssens late,
-- Noor Maes absent) and the fifth (Noor Maes still absent); in
-- Sint-Michiels Sofie Martens registered 1A in the first hour with one
-- pupil absent.
INSERT INTO LESUURAANWEZIGHEID (LUA_ID, LUA_INUIT_FK, LUA_KLAS_FK, LUA_DATUM, LUA_LESUUR, LUA_STATUS,
                                LUA_LEERKRACHT_FK) VALUES
    (1, 1, 5, '2026-12-17', 1, 'A', 1),
    (2, 2, 5, '2026-12-17', 1, 'L', 1),
    (3, 3, 5, '2026-12-17', 1, '-', 1),
    (4, 4, 5, '2026-12-17', 1, 'A', 1),
    (5, 3, 5, '2026-12-17', 5, '-', 1),
    (6, 2, 5, '2026-12-17', 5, 'A', 1),
    (7, 21, 6, '2026-12-17', 1, 'A', 3),
    (8, 22, 6, '2026-12-17', 1, '-', 3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LUA_ID) FROM LESUURAANWEZIGHEID)
 WHERE GEN_NAAM = 'GEN_LESUURAANWEZIGHEID';
