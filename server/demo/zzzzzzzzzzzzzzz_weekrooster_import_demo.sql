-- The agenda of Sint-Michiels' distribution of this school year as a weekly
-- timetable import finds it: agendas for the distribution, four teachers,
-- the classes 1A and 2A and room A101; the staff group of Katrien Van Acker
-- and Pieter Coppens; lesson data and recurring points of mathematics in 1A
-- (line 1, which Sofie Martens substitutes in November), of the staff group
-- with the lesson group "2A talen" in A weeks, and of geography in 2A whose
-- distribution line is gone.
INSERT INTO AGENDA (A_ID, A_OMSCHRIJVING) VALUES
    (1, 'Lesverdeling 2026-2027 Sint-Michiels'),
    (2, 'Katrien Van Acker'), (3, 'Sofie Martens'), (4, 'Pieter Coppens'), (5, 'Ann Smets'),
    (6, 'Klas 1A'), (7, 'Klas 2A'), (8, 'Lokaal A101');
UPDATE GENERATORS SET GEN_WAARDE = 8 WHERE GEN_NAAM = 'GEN_AGENDA';
UPDATE LESVERDELING SET LT_AGENDA_FK = 1 WHERE LT_ID = 1;
UPDATE PERSONEEL SET PS_AGENDA_FK = 2 WHERE PS_ID = 1;
UPDATE PERSONEEL SET PS_AGENDA_FK = 3 WHERE PS_ID = 3;
UPDATE PERSONEEL SET PS_AGENDA_FK = 4 WHERE PS_ID = 4;
UPDATE PERSONEEL SET PS_AGENDA_FK = 5 WHERE PS_ID = 5;
UPDATE KLAS SET KL_AGENDA_FK = 6 WHERE KL_ID = 6;
UPDATE KLAS SET KL_AGENDA_FK = 7 WHERE KL_ID = 7;
UPDATE LOKAAL SET LK_AGENDA_FK = 8 WHERE LK_ID = 3;

INSERT INTO PERSONEELGROEP (PGR_ID, PGR_OMSCHRIJVING) VALUES (1, 'Katrien Van Acker, Pieter Coppens');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_PERSONEELGROEP';
INSERT INTO PERSONEELGROEPDETAIL (PGD_ID, PGD_PERSONEELGROEP_FK, PGD_PERSONEEL_FK) VALUES (1, 1, 1), (2, 1, 4);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_PERSONEELGROEPDETAIL';

INSERT INTO AGENDALESDATA (ALD_ID, ALD_LESVERDELING_FK, ALD_FLAGS, ALD_GROEP, ALD_GROEP_FK, ALD_GROEPTYPE,
                           ALD_PERSONEEL, ALD_PERSONEELTYPE, ALD_PERSONEEL_FK, ALD_VAK_FK, ALD_VAK, ALD_LOKAAL,
                           ALD_LOKAAL_FK) VALUES
    (1, 1, 0, '1A', 6, 1, 'Katrien Van Acker', 0, 1, 13001, 'Wiskunde', 'A101 Lokaal A101', 3),
    (2, 1, 0, '2A talen', 2, 4, 'Katrien Van Acker, Pieter Coppens', 1, 1, 13002, 'Nederlands', NULL, NULL),
    (3, 1, 0, '2A 2A', 7, 2, 'Pieter Coppens', 0, 4, 13003, 'Aardrijkskunde', NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_AGENDALESDATA';

INSERT INTO AGENDAPUNT (APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_VAN,
                        APU_TOT, APU_GELDIGVAN, APU_GELDIGTOT, APU_RECURRING, APU_TYPEPUNT) VALUES
    (1, 1, 1, 1, 1, 'Wiskunde', '2026-09-07T08:25:00.000', '2026-09-07T09:15:00.000', '2026-09-07T08:25:00.000',
     '2027-08-31T00:00:00.000', 'FREQ=WEEKLY;UNTIL=20270831;', 1),
    (2, 1, 2, NULL, 1025, 'Nederlands', '2026-09-08T10:20:00.000', '2026-09-08T11:10:00.000',
     '2026-09-08T10:20:00.000', '2027-08-31T00:00:00.000', 'FREQ=WEEKLY;UNTIL=20270831;', 1),
    (3, 1, 3, 99, 1, 'Aardrijkskunde', '2026-09-10T13:00:00.000', '2026-09-10T13:50:00.000',
     '2026-09-10T13:00:00.000', '2027-08-31T00:00:00.000', 'FREQ=WEEKLY;UNTIL=20270831;', 1);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_AGENDAPUNT';

INSERT INTO AGENDAITEM (AIT_ID, AIT_AGENDA_FK, AIT_AGENDAPUNT_FK, AIT_RECHTEN) VALUES
    (1, 2, 1, -1), (2, 6, 1, -1), (3, 8, 1, -1),
    (4, 2, 2, -1), (5, 4, 2, -1), (6, 6, 2, -1),
    (7, 4, 3, -1), (8, 7, 3, -1);
UPDATE GENERATORS SET GEN_WAARDE = 8 WHERE GEN_NAAM = 'GEN_AGENDAITEM';
