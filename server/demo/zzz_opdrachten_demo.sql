-- The assignments tab on the demo school (after the staff tabs' rows):
-- offices and subjects (which office may teach what where is official
-- data the school loads), the assignments of Katrien Van Acker (staff member
-- 1) over two school years in both schools and of Bart De Wilde, a salary
-- scale, and a lesson distribution of each school with taught, untaught
-- and replaced hours.

-- The Zerozu code tables an assignment names (where the school has no row
-- of the code yet). TIVL "02" is no longer valid. The main structures,
-- grades, education and training forms are official tables the school
-- loads; the demo does without them.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT (SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) + V.N, V.T, V.C, V.O
FROM (SELECT 7 AS N, 'ADTS' AS T, '0' AS C, 'Niet van toepassing' AS O
    UNION ALL SELECT 8 AS N, 'ADTS' AS T, '1' AS C, 'Tijdelijk in een niet-vacante betrekking' AS O
    UNION ALL SELECT 9 AS N, 'ADTS' AS T, '2' AS C, 'Tijdelijk in een vacante betrekking' AS O
    UNION ALL SELECT 10 AS N, 'ADTS' AS T, '3' AS C, 'Tijdelijk aangesteld voor doorlopende duur' AS O
    UNION ALL SELECT 11 AS N, 'ADTS' AS T, '4' AS C, 'Vastbenoemd' AS O
    UNION ALL SELECT 12 AS N, 'ADTS' AS T, '5' AS C, 'Vastbenoemd, ter beschikking gesteld' AS O
    UNION ALL SELECT 13 AS N, 'ADTS' AS T, '6' AS C, 'Gereaffecteerd' AS O
    UNION ALL SELECT 14 AS N, 'ADTS' AS T, '7' AS C, 'Wedertewerkgesteld' AS O
    UNION ALL SELECT 15 AS N, 'ADTS' AS T, '8' AS C, 'Contractueel' AS O
    UNION ALL SELECT 16 AS N, 'ADTS' AS T, '9' AS C, 'Andere toestand' AS O
    UNION ALL SELECT 21 AS N, 'RGGR' AS T, '1' AS C, 'Eerste graad' AS O
    UNION ALL SELECT 22 AS N, 'RGGR' AS T, '2' AS C, 'Tweede graad' AS O
    UNION ALL SELECT 23 AS N, 'RGGR' AS T, '3' AS C, 'Derde graad' AS O
    UNION ALL SELECT 24 AS N, 'R1LJ' AS T, '1' AS C, 'Eerste leerjaar' AS O
    UNION ALL SELECT 25 AS N, 'R1LJ' AS T, '2' AS C, 'Tweede leerjaar' AS O
    UNION ALL SELECT 26 AS N, 'R1LJ' AS T, '3' AS C, 'Derde leerjaar' AS O
    UNION ALL SELECT 27 AS N, 'R1LJ' AS T, '4' AS C, 'Vierde leerjaar' AS O
    UNION ALL SELECT 28 AS N, 'R1LJ' AS T, '5' AS C, 'Vijfde leerjaar' AS O
    UNION ALL SELECT 29 AS N, 'R1LJ' AS T, '6' AS C, 'Zesde leerjaar' AS O
    UNION ALL SELECT 39 AS N, 'R1RW' AS T, 'NVT' AS C, 'Niet van toepassing' AS O
    UNION ALL SELECT 40 AS N, 'R1RW' AS T, 'RE' AS C, 'Reaffectatie' AS O
    UNION ALL SELECT 41 AS N, 'R1RW' AS T, 'WT' AS C, 'Wedertewerkstelling' AS O
    UNION ALL SELECT 42 AS N, 'TADD' AS T, '00' AS C, 'Geen TADD' AS O
    UNION ALL SELECT 43 AS N, 'TADD' AS T, '01' AS C, 'TADD' AS O
    UNION ALL SELECT 44 AS N, 'PHRW' AS T, '00' AS C, 'Geen pool of herwaardering' AS O
    UNION ALL SELECT 45 AS N, 'PHRW' AS T, '01' AS C, 'Pool' AS O
    UNION ALL SELECT 46 AS N, 'PHRW' AS T, '02' AS C, 'Herwaardering' AS O
    UNION ALL SELECT 47 AS N, 'TIVL' AS T, '00' AS C, 'Omkadering van de instelling' AS O
    UNION ALL SELECT 48 AS N, 'TIVL' AS T, '01' AS C, 'Lestijdenpakket scholengemeenschap' AS O
    UNION ALL SELECT 49 AS N, 'TIVL' AS T, '02' AS C, 'Bijzondere omkadering' AS O
    UNION ALL SELECT 50 AS N, 'MAND' AS T, '00' AS C, 'Geen mandaat' AS O
    UNION ALL SELECT 51 AS N, 'MAND' AS T, '01' AS C, 'Mandaat' AS O
    UNION ALL SELECT 52 AS N, 'VOVE' AS T, 'VE' AS C, 'Vereist bekwaamheidsbewijs' AS O
    UNION ALL SELECT 53 AS N, 'VOVE' AS T, 'VO' AS C, 'Voldoende geacht bekwaamheidsbewijs' AS O
    UNION ALL SELECT 54 AS N, 'VOVE' AS T, 'AN' AS C, 'Ander bekwaamheidsbewijs' AS O) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = V.T AND P.P_CODE = V.C);
UPDATE PARMTAB SET P_GELDIGTOT = '2020-08-31' WHERE P_TYPE = 'TIVL' AND P_CODE = '02';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES
    (8101, '102', 'O', 'Leraar lager onderwijs'),
    (8102, '301', 'O', 'Leraar secundair onderwijs graad 1'),
    (8103, '302', 'O', 'Leraar secundair onderwijs graad 2');
UPDATE GENERATORS SET GEN_WAARDE = 8103 WHERE GEN_NAAM = 'GEN_AMBT' AND GEN_WAARDE < 8103;

INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (8201, 'ALG', 'Algemene vakken lager onderwijs', '1990-09-01', NULL, 'O'),
    (8202, 'WISK', 'Wiskunde', '1990-09-01', NULL, 'O'),
    (8203, 'NED', 'Nederlands', '1990-09-01', NULL, 'O'),
    (8204, 'AARDR', 'Aardrijkskunde', '1990-09-01', NULL, 'O');
UPDATE GENERATORS SET GEN_WAARDE = 8204 WHERE GEN_NAAM = 'GEN_OFFICIEELVAK' AND GEN_WAARDE < 8204;

INSERT INTO BAREMA (BA_ID, BA_CODE, BA_OMSCHRIJVING) VALUES
    (1, '301', 'Leraar met bachelordiploma'),
    (2, '501', 'Leraar met masterdiploma');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_BAREMA';

-- Katrien's first assignment (of the staff tabs' rows) becomes a full one
-- that runs on; she also teaches in Sint-Michiels, where her assignments
-- end and begin again with the school years.
UPDATE OPDRACHT SET OP_SCHOOL_FK = 1, OP_BEGINDATUM = '2025-09-01', OP_EINDDATUM = '2999-12-31', OP_AANTALUREN = 120000,
       OP_VOLLEDIGEUREN = 240000, OP_AMBT_FK = 8101, OP_VAK_FK = 8201,
       OP_HOOFDSTRUCTUUR_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211'),
       OP_ADMTOESTAND_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'),
       OP_OPLEIDINGSVORM_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGOV' AND P_CODE = '0'),
       OP_MELDINGRW_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'R1RW' AND P_CODE = 'NVT'),
       OP_TADD_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TADD' AND P_CODE = '00'),
       OP_HERWAARDERING_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PHRW' AND P_CODE = '00'),
       OP_TIVOLI_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TIVL' AND P_CODE = '00'),
       OP_MANDAAT_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MAND' AND P_CODE = '00'), OP_BAREMA_FK = 1
WHERE OP_ID = 1;
INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_EINDDATUM,
                      OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_HOOFDSTRUCTUUR_FKP,
                      OP_ADMTOESTAND_FKP, OP_BAREMA_FK, OP_TBSOB) VALUES
    (101, 1, 2, 2, '2025-09-01', '2026-06-30', 60000, 220000, 8102, 8202, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '2'), 2, NULL),
    (102, 1, 2, 2, '2026-09-01', '2027-06-30', 80000, 220000, 8102, 8202, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '2'), 2, 20000),
    (103, 1, 2, 2, '2026-09-01', '2026-12-17', 20000, 220000, 8103, 8204, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '1'), 2, NULL),
    (104, 2, 3, 1, '2001-09-01', '2999-12-31', 240000, 240000, 8101, 8201, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), 2, NULL);
-- The codes every assignment has.
UPDATE OPDRACHT SET OP_OPLEIDINGSVORM_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGOV' AND P_CODE = '0'),
       OP_MELDINGRW_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'R1RW' AND P_CODE = 'NVT'),
       OP_TADD_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TADD' AND P_CODE = '00'),
       OP_HERWAARDERING_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PHRW' AND P_CODE = '00'),
       OP_TIVOLI_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TIVL' AND P_CODE = '00'),
       OP_MANDAAT_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MAND' AND P_CODE = '00')
WHERE OP_ID BETWEEN 101 AND 104;
UPDATE GENERATORS SET GEN_WAARDE = 104 WHERE GEN_NAAM = 'GEN_OPDRACHT';

-- The lesson distributions of this school year.
INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING, LT_ACTIEF) VALUES
    (1, 2, 2, 'Lesverdeling 2026-2027', '+'),
    (2, 2, 2, 'Ontwerp lesverdeling 2026-2027', '-'),
    (3, 1, 2, 'Lesverdeling lager 2026-2027', '+');
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_LESVERDELING';
INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, LTD_VAN, LTD_TOT,
                                LTD_UREN, LTD_NOEMER, LTD_GRAAD_FKP, LTD_PLAGEUUR, LTD_GEPRESTEERD) VALUES
    (1, 1, 1, 8202, '2026-09-01', '2027-06-30', 60000, 220000, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '1'), '-', '+'),
    (2, 1, 1, 8204, '2026-09-01', '2027-06-30', 20000, 220000, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '2'), '-', '-'),
    (3, 1, NULL, 8203, '2026-09-01', '2027-06-30', 40000, 220000, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '1'), '+', '-'),
    (4, 1, 4, 8203, '2026-09-01', '2027-06-30', 100000, 220000, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '2'), '-', '+'),
    (5, 2, 1, 8202, '2026-09-01', '2027-06-30', 80000, 220000, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '1'), '-', '+'),
    (6, 3, 1, 8201, '2026-09-01', '2027-06-30', 120000, 240000, NULL, '-', '+');
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_LESVERDELINGDETAIL';
INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN) VALUES
    (1, 1, 3, '2026-11-03', '2026-11-28', 60000);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_LESVERDELINGVERVANGING';
