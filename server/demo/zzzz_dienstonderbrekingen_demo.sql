-- The service-interruption tab on the demo school (after the assignments):
-- the interruption codes (an official table the school loads: RL type in
-- P_EXTRA, the validity of each code), the names of two free flags, and
-- Katrien Van Acker's interruptions: a sickness in Sint-Michiels replaced
-- by Sofie Martens, reduced performance bound to one assignment, a
-- half-day leave and a strike day.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE)
SELECT (SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) + V.N, 'TPDO', V.C, V.O, V.X, 'O'
FROM (SELECT 1 AS N, '001' AS C, 'Ziekte' AS O, '2' AS X
    UNION ALL SELECT 2 AS N, '003' AS C, 'Moederschapsverlof' AS O, '2' AS X
    UNION ALL SELECT 3 AS N, '004' AS C, 'Vaderschapsverlof' AS O, '2' AS X
    UNION ALL SELECT 4 AS N, '008' AS C, 'Arbeidsongeval' AS O, '2' AS X
    UNION ALL SELECT 5 AS N, '017' AS C, 'Verlof voor opdracht bij een andere werkgever' AS O, '2' AS X
    UNION ALL SELECT 6 AS N, '018' AS C, 'Terbeschikkingstelling voor een opdracht' AS O, '0' AS X
    UNION ALL SELECT 7 AS N, '045' AS C, 'Staking' AS O, '2' AS X
    UNION ALL SELECT 8 AS N, '050' AS C, 'Verlof wegens persoonlijke aangelegenheden' AS O, '2' AS X
    UNION ALL SELECT 9 AS N, '090' AS C, 'Omstandigheidsverlof' AS O, '0' AS X
    UNION ALL SELECT 10 AS N, '109' AS C, 'Verminderde prestaties wegens ziekte' AS O, '1' AS X
    UNION ALL SELECT 11 AS N, '113' AS C, 'Verlof voor verminderde prestaties' AS O, '1' AS X
    UNION ALL SELECT 12 AS N, '120' AS C, 'Dienstvrijstelling' AS O, '0' AS X
    UNION ALL SELECT 13 AS N, '144' AS C, 'Staking van een halve dag' AS O, '2' AS X) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = 'TPDO' AND P.P_CODE = V.C);
UPDATE PARMTAB SET P_GELDIGVAN = '1990-01-01', P_GELDIGTOT = '2999-12-31' WHERE P_TYPE = 'TPDO' AND P_GELDIGVAN IS NULL;
UPDATE PARMTAB SET P_GELDIGVAN = '1999-09-01' WHERE P_TYPE = 'TPDO' AND P_CODE IN ('109', '113', '144');
UPDATE PARMTAB SET P_GELDIGTOT = '2004-06-30' WHERE P_TYPE = 'TPDO' AND P_CODE = '004';
UPDATE PARMTAB SET P_GELDIGTOT = '2006-08-31' WHERE P_TYPE = 'TPDO' AND P_CODE = '050';
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT (SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) + V.N, 'DOFVC', V.C, V.O
FROM (SELECT 1 AS N, 'VLAG1' AS C, 'Attest ontvangen' AS O
    UNION ALL SELECT 2 AS N, 'VLAG2' AS C, 'Controlearts verwittigd' AS O) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = 'DOFVC' AND P.P_CODE = V.C);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM, DO_STAKINGSDAGEN,
                                DO_INRL, DO_INPERS, DO_INANCIENNITEIT, DO_FLAGS, DO_OPMERKING2) VALUES
    (1, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '001'), '2026-11-03', '2026-11-28', NULL,
     '+', '+', '+', 2, 'Vervangen door Sofie Martens'),
    (2, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '109'), '2026-09-01', '2027-06-30', NULL,
     '+', '+', '+', 0, NULL),
    (3, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '090'), '2026-10-12', '2026-10-12', NULL,
     '-', '+', '+', 2048, 'Huwelijk van een broer, voormiddag'),
    (4, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '045'), '2026-10-06', '2026-10-06', 10000,
     '+', '+', '+', 0, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_DIENSTONDERBREKING';

-- Two of the eight hours of the assignment in Sint-Michiels.
INSERT INTO OPDRACHTBIJDO (OD_ID, OD_DIENSTONDERBREKING_FK, OD_OPDRACHT_FK, OD_UREN, OD_EINDDATUM) VALUES
    (1, 2, 102, 20000, '2027-06-30');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_OPDRACHTBIJDO';

-- Sofie Martens replaces Katrien's mathematics hours during the sickness.
INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_EINDDATUM,
                      OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_ADMTOESTAND_FKP, OP_BAREMA_FK,
                      OP_VERVANGTPERSONEEL_FK, OP_VERVANGTDO_FK, OP_VERVANGTOPDRACHT_FK) VALUES
    (105, 3, 4, 2, '2026-11-03', '2026-11-28', 60000, 220000, 8102, 8202,
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '1'), 2, 1, 1, 102);
UPDATE GENERATORS SET GEN_WAARDE = 105 WHERE GEN_NAAM = 'GEN_OPDRACHT' AND GEN_WAARDE < 105;
