-- The statistics on the demo school. The pupils of this school year are
-- spread over classes and birth years already; their career lines get the
-- texts of their grade and of their year within the grade where they have
-- none (6A: third grade, second year; 1A: first grade, first year; 2A: first
-- grade, second year). Pieter Coppens and Ann Smets taught in Sint-Michiels in
-- the posts 6 and 7 in the school year 2025-2026: physics
-- (a general subject) with TBSOB hours for one of them, electricity (a
-- technical subject) all counted for TBSOB, and physical education, which
-- has no classification. The rows take ids far above those the generators
-- hand out next, and the generators stay where they were.

-- The classifications of official subjects.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT 98707 + V.N, V.T, V.C, V.O
FROM (SELECT 1 AS N, 'OVRU' AS T, 'NVT' AS C, 'Niet van toepassing' AS O
    UNION ALL SELECT 2 AS N, 'OVRU' AS T, 'AV' AS C, 'Algemeen vak' AS O
    UNION ALL SELECT 3 AS N, 'OVRU' AS T, 'TV' AS C, 'Technisch vak' AS O
    UNION ALL SELECT 4 AS N, 'OVRU' AS T, 'PV' AS C, 'Praktisch vak' AS O) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = V.T AND P.P_CODE = V.C);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- The grades and years within the grade of this school year's lines.
UPDATE LOOPBAAN SET LB_GRAADCODE = '3', LB_LJINGRAADCODE = '2'
WHERE LB_ID BETWEEN 21 AND 26 AND LB_GRAADCODE IS NULL AND LB_LJINGRAADCODE IS NULL;
UPDATE LOOPBAAN SET LB_GRAADCODE = '1', LB_LJINGRAADCODE = '1'
WHERE LB_ID BETWEEN 27 AND 32 AND LB_GRAADCODE IS NULL AND LB_LJINGRAADCODE IS NULL;
UPDATE LOOPBAAN SET LB_GRAADCODE = '1', LB_LJINGRAADCODE = '2'
WHERE LB_ID BETWEEN 33 AND 36 AND LB_GRAADCODE IS NULL AND LB_LJINGRAADCODE IS NULL;

INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES
    (41101, '6', 'O', 'Leraar algemene vakken secundair onderwijs'),
    (41102, '7', 'O', 'Leraar technische en praktische vakken secundair onderwijs');

INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_RUBRICERING_FKP, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (41201, 'FYS', 'Fysica', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'OVRU' AND P_CODE = 'AV'), '1990-09-01', NULL, 'O'),
    (41202, 'ELEK', 'Elektriciteit', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'OVRU' AND P_CODE = 'TV'), '1990-09-01', NULL, 'O'),
    (41203, 'LO', 'Lichamelijke opvoeding', NULL, '1990-09-01', NULL, 'O');

-- Hours in units of 1/10000: physics 6 and 4 hours (2 of the 6 for TBSOB),
-- electricity 8 hours all for TBSOB, physical education 3 hours (1 for TBSOB).
INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_EINDDATUM,
                      OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_HOOFDSTRUCTUUR_FKP,
                      OP_ADMTOESTAND_FKP, OP_TBSOB) VALUES
    (41301, 4, 5, 2, '2025-09-01', '2026-06-30', 60000, 220000, 41101, 41201,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), 20000),
    (41302, 5, 6, 2, '2025-09-01', '2026-06-30', 40000, 220000, 41101, 41201,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), NULL),
    (41303, 4, 5, 2, '2025-09-01', '2026-06-30', 80000, 220000, 41102, 41202,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), 80000),
    (41304, 5, 6, 2, '2025-09-01', '2026-06-30', 30000, 220000, 41102, 41203,
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), 10000);
