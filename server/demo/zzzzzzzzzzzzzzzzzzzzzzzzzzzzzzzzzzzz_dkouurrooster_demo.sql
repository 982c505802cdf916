-- The timetable of the demo's arts school (institution 7702) shows the
-- Wednesday classes of Sofie Martens at Kunstlaan and Warre's individual
-- dance lesson with Pieter Coppens at Filiaal Parkwijk. Sofie Martens, the
-- titular of the classes, works under a contract at the arts school too,
-- so a teacher's non-class lessons can move to her.
INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (35001, 3, 7702, 7702, '2022-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DV_ID) FROM DIENSTVERBAND)
 WHERE GEN_NAAM = 'GEN_DIENSTVERBAND' AND GEN_WAARDE < (SELECT MAX(DV_ID) FROM DIENSTVERBAND);
