-- Two enrolments of adult-education participants.
-- Enrolment 700: curriculum 601 in class unit 501 (four lesson moments in
-- October 2024) and curriculum 602 in class unit 502 (two in November, the
-- same moment numbers as 501 on other dates). Enrolment 701: curriculum
-- 603 in class unit 503, which has no lesson moments.
INSERT INTO KLASEENHEDENLESMOMENTEN (KM_ID, KM_KLASEENHEID_FK, KM_LESMOMENT, KM_DATUM, KM_VANUUR, KM_TOTUUR, KM_LESUREN, KM_TRIMESTER, KM_VERVALT) VALUES
    (1, 501, 1, '2024-10-01', '2024-10-01T18:00:00.000', '2024-10-01T21:00:00.000', 30000, 1, ' '),
    (2, 501, 2, '2024-10-08', '2024-10-08T18:00:00.000', '2024-10-08T21:00:00.000', 30000, 1, ' '),
    (3, 501, 3, '2024-10-15', '2024-10-15T18:00:00.000', '2024-10-15T21:00:00.000', 30000, 1, 'Z'),
    (4, 501, 4, '2024-10-22', '2024-10-22T18:00:00.000', '2024-10-22T21:00:00.000', 30000, 1, ' '),
    (5, 502, 2, '2024-11-12', '2024-11-12T09:00:00.000', '2024-11-12T12:00:00.000', 30000, 2, ' '),
    (6, 502, 1, '2024-11-05', '2024-11-05T09:00:00.000', '2024-11-05T12:00:00.000', 30000, 2, ' ');
INSERT INTO CURRICULUM (CU_ID, CU_OSPINSCHRIJVING_FK, CU_KLASEENHEID_FK) VALUES
    (601, 700, 501), (602, 700, 502), (603, 701, 503);
-- Curriculum 601: slots 1 to 3 in use (A on 1, Z on 2, B on 3); slot 4 holds
-- an old code beyond CF_AANTAL. A second row has no slot in use.
INSERT INTO CURRICULUMAFWEZIG (CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL, CF_CODE1, CF_MOMENT1, CF_CODE2, CF_MOMENT2, CF_CODE3, CF_MOMENT3, CF_CODE4, CF_MOMENT4) VALUES
    (801, 601, 1, 3, 'A', 1, 'Z', 2, 'B', 3, 'C', 4),
    (804, 601, 2, 0, 'A', 4, NULL, NULL, NULL, NULL, NULL, NULL);
-- Curriculum 602: A on moment 1, a slot freed by the absence screen (a blank
-- on -1), and A on moment 9, which its class unit does not have.
INSERT INTO CURRICULUMAFWEZIG (CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL, CF_CODE1, CF_MOMENT1, CF_CODE2, CF_MOMENT2, CF_CODE3, CF_MOMENT3) VALUES
    (802, 602, 1, 3, 'A', 1, ' ', -1, 'A', 9);
-- Curriculum 603: an absence on a class unit without lesson moments.
INSERT INTO CURRICULUMAFWEZIG (CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL, CF_CODE1, CF_MOMENT1) VALUES
    (803, 603, 1, 1, 'A', 1);
-- Municipalities and code rows for the look-up functions.
INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE) VALUES
    (9001, '9031', 'Drongen', 'Gent'), (9002, '2000', 'Antwerpen', 'Antwerpen');
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (9101, 'STUDIEGEBIED', 'TAL', 'Talen'), (9102, 'STUDIEGEBIED', 'INF', 'Informatica'),
    (9103, 'O''TYPE', 'Q', 'Met aanhalingsteken');
INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING, IP_EXTRA) VALUES
    (9201, 1, 'LOKAAL', 'L1', 'Lokaal een', 'gelijkvloers'),
    (9202, 1, 'LOKAAL', 'L2', 'Lokaal twee', NULL),
    (9203, 2, 'LOKAAL', 'S1', 'Sportzaal', 'turnzaal'),
    (9204, 2, 'KLEUR', 'R', 'Rood', NULL);
