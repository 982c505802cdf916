-- Office 365 accounts of the demo school: a pupils' communication entity
-- for each institution and one for the staff of both, each with its domain;
-- Lotte Peeters (pupil 1) has a created account with a licence and the log
-- of the calls made for it, Wout Janssens (pupil 2) has no account in his
-- institution's entity; the pupils' entity of De Zonnebloem has two licence
-- profiles. (The entities and accounts themselves come with the message
-- recipients.)

INSERT INTO EXTERNSYSTEEM (ES_ID, ES_DOMAIN) VALUES
    (1, 'leerling.zonnedal.be'),
    (2, 'zonnedal.be');

-- Patterns: voornaam.achternaam and voornaam achternaam for De Zonnebloem,
-- roepnaam.achternaam and roepnaam achternaam for Sint-Michiels.
UPDATE OFFICECOMMENTITEIT
   SET OCE_CODE = 'LLBAZ', OCE_TYPE = 0, OCE_FLAGS = 1, OCE_OPBOUWGEBRUIKERSNAAM = 0, OCE_OPBOUWWEERGAVENAAM = 4,
       OCE_EXTERNSYSTEEM_FK = 1
 WHERE OCE_ID = 1;
UPDATE OFFICECOMMENTITEIT SET OCE_CODE = 'ARCH', OCE_TYPE = 0, OCE_EXTERNSYSTEEM_FK = 2 WHERE OCE_ID = 2;
INSERT INTO OFFICECOMMENTITEIT (OCE_ID, OCE_CODE, OCE_NAAM, OCE_TYPE, OCE_FLAGS, OCE_OPBOUWGEBRUIKERSNAAM,
                                OCE_OPBOUWWEERGAVENAAM, OCE_OPBOUWGROEPSNAAM, OCE_EXTERNSYSTEEM_FK) VALUES
    (3, 'LLSMZ', 'Leerlingen Sint-Michiels', 0, 1, 4, 5, 0, 1),
    (4, 'PS', 'Personeel', 1, 2, 0, 4, 0, 2);

UPDATE INSTELLING SET IS_OFFICECOMMENTITEITLL_FK = 1, IS_OFFICECOMMENTITEITPS_FK = 4 WHERE IS_ID = 1;
UPDATE INSTELLING SET IS_OFFICECOMMENTITEITLL_FK = 3, IS_OFFICECOMMENTITEITPS_FK = 4 WHERE IS_ID = 2;

-- The pupils' users of the sister platform (their default passwords are
-- made from them).
UPDATE LEERLING SET LL_USER_FK = 20000 + LL_ID WHERE LL_ID <= 6;

-- Lotte's account was created and got a licence; the old account of the
-- archive entity was deleted.
UPDATE OFFICEID SET OFF_STATUSOBJECT = 3, OFF_FLAGS = 4 WHERE OFF_ID = 1;
UPDATE OFFICEID SET OFF_STATUSOBJECT = 6 WHERE OFF_ID = 2;
INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN,
                      OFF_STATUSOBJECT, OFF_FLAGS) VALUES
    (3, 1, 1, 4, 'katrien.vanacker', 'zonnedal.be', 3, 4);

-- The calls made for Lotte's account (source kind 1, the account), from the
-- embedded server's database "QUMO". The stored request of the creation
-- carries the first password, which the screen never shows.
INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS,
                              CL_STATUSDESCRIPTION, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE) VALUES
    (1, 'QUMO', 20, 1, 1, 201, NULL, '2025-09-02T08:15:00.000',
     '{"accountEnabled":true,"displayName":"Lotte Peeters","mailNickname":"lotte.peeters","userPrincipalName":"lotte.peeters@leerling.zonnedal.be","usageLocation":"BE","passwordProfile":{"forceChangePasswordNextSignIn":true,"password":"Zomer-2025-Demo"}}',
     '{"id":"5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10","displayName":"Lotte Peeters","mailNickname":"lotte.peeters","userPrincipalName":"lotte.peeters@leerling.zonnedal.be"}'),
    (2, 'QUMO', 25, 1, 1, 200, NULL, '2025-09-02T08:15:05.000',
     '{"addLicenses":[{"disabledPlans":[],"skuId":"314c4481-f395-4525-be8b-2ec4bb1e9d91"}],"removeLicenses":[]}',
     '{"id":"5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10","assignedPlans":[{"assignedDateTime":"2025-09-02T08:15:05Z","capabilityStatus":"Enabled","service":"exchange","servicePlanId":"9aaf7827-d63c-4b61-89c3-182f06f82e5c"}]}'),
    (3, 'QUMO', 28, 1, 1, 403, 'Authorization_RequestDenied', '2025-10-06T13:40:00.000',
     '{"accountEnabled":false}',
     '{"error":{"code":"Authorization_RequestDenied","message":"Insufficient privileges to complete the operation."}}'),
    (4, 'QUMO', 23, 1, 1, 200, NULL, '2025-10-07T09:05:00.000', NULL,
     '{"id":"5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10","displayName":"Lotte Peeters","mailNickname":"lotte.peeters","userPrincipalName":"lotte.peeters@leerling.zonnedal.be"}');

INSERT INTO OFFICELICPROF (OLP_ID, OLP_CODE, OLP_OMSCHRIJVING, OLP_OFFICECOMMENTITEIT_FK) VALUES
    (1, 'A1LL', 'Office 365 A1 voor leerlingen', 1),
    (2, 'A3LL', 'Office 365 A3 voor leerlingen', 1);
