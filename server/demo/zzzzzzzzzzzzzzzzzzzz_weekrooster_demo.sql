-- The weekly timetable of the draft distribution of Sint-Michiels: its A
-- and B weeks alternate from the first school week (A), and the first
-- teacher's line has a weekly Monday lesson, an A-week and a B-week lesson
-- on Tuesday, an irregular one on Thursday and a Saturday lesson for the
-- hour schema with Saturday school.
UPDATE LESVERDELING SET LT_WEKENA = 6004799503160661, LT_WEKENB = 3002399751580330 WHERE LT_ID = 2;
INSERT INTO LESVERDELINGTIJD (LTI_ID, LTI_LESVERDELINGDETAIL_FK, LTI_PERSONEEL_FK, LTI_LOKAAL_FK, LTI_DAG, LTI_VAN,
                              LTI_TOT, LTI_GELDIGVAN, LTI_GELDIGTOT, LTI_INTERVAL) VALUES
    (101, 5, 1, 3, 1, '08:30', '09:20', '2026-09-01', '2027-06-30', 0),
    (102, 5, 1, 3, 2, '09:20', '10:10', '2026-09-01', '2027-06-30', 1),
    (103, 5, 1, 4, 2, '09:20', '10:10', '2026-09-01', '2027-06-30', 2),
    (104, 5, 1, NULL, 4, '10:20', '11:10', '2026-09-01', '2027-06-30', 3),
    (105, 5, 1, 4, 6, '08:30', '09:20', '2026-09-01', '2027-06-30', 0);
UPDATE GENERATORS SET GEN_WAARDE = 105 WHERE GEN_NAAM = 'GEN_LESVERDELINGTIJD' AND GEN_WAARDE < 105;
