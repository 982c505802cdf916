-- The weekly timetable of the first line of Sint-Michiels' simulation:
-- Thursday's first hour in room A101 and Saturday's third, the whole school
-- year; its substitution in November can cut them.
INSERT INTO LESVERDELINGTIJD (LTI_ID, LTI_LESVERDELINGDETAIL_FK, LTI_PERSONEEL_FK, LTI_LOKAAL_FK, LTI_DAG, LTI_VAN,
                              LTI_TOT, LTI_GELDIGVAN, LTI_GELDIGTOT) VALUES
    (1, 1, 1, 3, 4, '08:25', '09:15', '2026-09-01', '2027-06-30'),
    (2, 1, 1, NULL, 6, '10:20', '11:10', '2026-09-01', '2027-06-30');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_LESVERDELINGTIJD';
