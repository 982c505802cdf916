-- The synchronisation with Diddit on the demo school: Sint-Michiels is
-- linked to the platform (its platform id), with the calls made for it and
-- the scheduler's last runs, all from the embedded server's database "QUMO".
UPDATE INSTELLING SET IS_DIDDITGUID = '7c1e4a52-3b9d-4f0e-8a61-d2f5b7c90e13' WHERE IS_ID = 2;

INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_SCHEDULERTYPE, CL_INSTELLING_FK, CL_REQUESTTYPE,
                              CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS, CL_STATUSDESCRIPTION, CL_TIMESTAMP,
                              CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR) VALUES
    (9801, 'QUMO', 1, 2, 0, 1, 4, 201, 'Verzonden', CURRENT_TIMESTAMP,
     '{"class_group_code":"1","name":"1A"}', '{"id":"a3f0c1d2-0001"}', 'Scheduler'),
    (9802, 'QUMO', 1, 2, 1, 1, 8, 400, 'Fout bij verzenden', CURRENT_TIMESTAMP,
     '{"teacher_code":{"sms_code":"1"}}', '{"error":"teacher unknown"}', 'Scheduler');

INSERT INTO SCHEDULERLOG (SL_ID, SL_DATABASENAME, SL_SCHEDULERTYPE, SL_TIMESTAMP, SL_DESCRIPTION, SL_LOGTYPE,
                          SL_REQUESTTYPE, SL_SOURCEID_FK, SL_SOURCETYPE) VALUES
    (1, 'QUMO', 1, CURRENT_TIMESTAMP, 'Start verwerken wachtrij', 0, NULL, NULL, NULL),
    (2, 'QUMO', 1, CURRENT_TIMESTAMP, '2 acties te verwerken', 2, NULL, NULL, NULL),
    (3, 'QUMO', 1, CURRENT_TIMESTAMP, 'Fout bij verzenden: teacher unknown', 3, 1, 1, 8),
    (4, 'QUMO', 1, CURRENT_TIMESTAMP, 'Einde verwerken wachtrij', 1, NULL, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_SCHEDULERLOG';
UPDATE GENERATORS SET GEN_WAARDE = 9802 WHERE GEN_NAAM = 'GEN_COMMUNICATIONLOG';

-- The states of Sint-Michiels' records on the platform: pupils in every
-- state (Aerts Nore and De Backer Rune never sent), a staff member, a class
-- group and a study group made.
INSERT INTO DIDDITSYNC (DD_ID, DD_INSTELLING_FK, DD_TYPE, DD_SOURCE_FK, DD_STATUS, DD_DIDDIT) VALUES
    (1, 2, 1, 7, 3, 'b0a1c2d3-0007'),
    (2, 2, 1, 8, 2, NULL),
    (3, 2, 1, 9, 6, 'b0a1c2d3-0009'),
    (4, 2, 1, 10, 7, 'b0a1c2d3-0010'),
    (5, 2, 1, 11, 1, NULL),
    (6, 2, 1, 12, 0, NULL),
    (7, 2, 1, 13, 4, 'b0a1c2d3-0013'),
    (8, 2, 1, 14, 5, 'b0a1c2d3-0014'),
    (9, 2, 8, 2, 3, 'c1d2e3f4-0002'),
    (10, 2, 4, 6, 3, 'd2e3f4a5-0006'),
    (11, 2, 15, 1, 3, 'e3f4a5b6-0001');
UPDATE GENERATORS SET GEN_WAARDE = 11 WHERE GEN_NAAM = 'GEN_DIDDITSYNC';
