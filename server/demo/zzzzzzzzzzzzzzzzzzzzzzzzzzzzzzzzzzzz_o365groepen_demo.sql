-- The demo tenant's Office 365 groups of Zonnedal in several kinds and
-- states, each with its object in the tenant, and the members some are
-- built from: Katrien's account in the teachers' group, class 1 in the
-- parents' list. The objects' ids stay clear of the ids the contacts fetch
-- hands out.
INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, OGR_OMSCHRIJVING,
                         OGR_NICKNAME, OGR_FLAGS) VALUES
    (1, 1, 4, 3, 'Leerkrachten Zonnedal', 'leerkrachten.zonnedal', 0),
    (2, 1, 1, 6, 'Ouders klas 1A', 'ouders.1a', 0),
    (3, 1, 4, 19, 'Personeel Zonnedal', 'personeel.zonnedal', 0),
    (4, 1, 1, 5, 'Leerlingen klas 2B', 'leerlingen.2b', 0),
    (5, 1, 1, 4, 'Beveiliging klas 1A', 'beveiliging.1a', 0);
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_OFFICEGROEP' AND GEN_WAARDE < 5;

INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN,
                      OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID, OFF_AZUREAD_FK) VALUES
    (901, 1, 2, 4, 'leerkrachten.zonnedal', 'zonnedal.be', 3, 0, '02bd9fd6-8f93-4758-87c3-1fb73740a315', 1),
    (902, 2, 2, 1, 'ouders.1a', 'zonnedal.be', 3, 0, '45b7d2e7-b882-4a80-ba97-10b7a63b8fa0', 1),
    (903, 3, 2, 4, 'personeel.zonnedal', 'zonnedal.be', 7, 0, 'b320ee12-b1cd-4cca-b648-a437be61c5cd', 1),
    (904, 4, 2, 1, 'leerlingen.2b', 'zonnedal.be', 1, 0, NULL, 1),
    (905, 5, 2, 1, 'beveiliging.1a', 'zonnedal.be', 2, 0, NULL, 1);

INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) VALUES
    (1, 1, 5, 3),
    (2, 2, 0, 1);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_OFFICEGROEPDET' AND GEN_WAARDE < 2;

-- The teachers' group was fetched once (source kind 1, its Office object).
INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS,
                              CL_STATUSDESCRIPTION, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR) VALUES
    (7, 'QUMO', 44, 901, 1, 200, NULL, '2025-09-03T09:00:00.000', 'GET groups/02bd9fd6-8f93-4758-87c3-1fb73740a315',
     '{"id":"02bd9fd6-8f93-4758-87c3-1fb73740a315","displayName":"Leerkrachten Zonnedal","mailNickname":"leerkrachten.zonnedal"}',
     'demo');
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_COMMUNICATIONLOG' AND GEN_WAARDE < 7;
