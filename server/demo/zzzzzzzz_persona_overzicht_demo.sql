-- Staff-platform notifications of the demo school in the other statuses,
-- for the overview of notifications: a sent change of personal data, one
-- being sent at Sint-Michiels, an M-card the platform refused, two that
-- did not reach the platform (communication errors, to be sent again from
-- the overview) and a benefit whose notification lapsed. Some were sent by
-- the second secretariat's login.

INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS,
                            PEM_FLAGS, PEM_OMGEVING, PEM_AANGEMAAKTOP, PEM_AANGEMAAKTDOOR_FK, PEM_VERZONDENOP,
                            PEM_VERZONDENDOOR_FK, PEM_BATCHID, PEM_REQUESTDATA, PEM_RESPONSE) VALUES
    (131, 2, 1, 2, 1, 2, 0, 3, '2026-11-20T09:15:00.000', 1, '2026-11-20T10:00:00.000', 902, 7001, '{}',
     '{"persona_id":"p-2"}'),
    (132, 4, 2, 5, 1, 1, 0, 3, '2026-12-01T08:30:00.000', 1, NULL, NULL, NULL, '{}', NULL),
    (133, 3, 1, 7, 1, 4, 0, 3, '2026-11-28T14:00:00.000', 1, '2026-12-01T09:00:00.000', 1, 7002, '{}',
     '{"uitzonderingen":[{"identificatie":"MK01","diagnose":"Geen M-kaart gekend voor deze persoon","type":"FOUT"}]}'),
    (134, 2, 1, 5, 1, 5, 0, 3, '2026-12-02T08:00:00.000', 1, '2026-12-02T08:05:00.000', 902, 7003, '{}',
     '{"uitzonderingen":[{"identificatie":"","diagnose":"Het Persona platform kon niet bereikt worden","type":"FOUT"}]}'),
    (135, 6, 1, 3, 1, 5, 0, 3, '2026-12-03T11:20:00.000', 1, '2026-12-03T11:21:00.000', 1, 7003, '{}',
     '{"uitzonderingen":[{"identificatie":"503","diagnose":"Het Persona platform antwoordde 503 Service Unavailable","type":"FOUT"}]}'),
    (136, 3, 1, 11, 0, 6, 0, 3, '2026-10-15T10:00:00.000', 1, NULL, NULL, NULL, '{}', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PEM_ID) FROM PERSONAMELDING) WHERE GEN_NAAM = 'GEN_PERSONAMELDING';
UPDATE GENERATORS SET GEN_WAARDE = 7003 WHERE GEN_NAAM = 'GEN_PERSONABATCH' AND GEN_WAARDE < 7003;
