-- The demo school's Office 365 tenant as the configuration screens show it:
-- a Web-app registration without a client secret yet, whose full
-- communication log is on; the domains of its entities and the school's mail
-- domain belong to it, and so do the pupils' entities and the staff entity
-- (linked to both institutions with the accounts); two calls logged for it
-- and the licence they fetched.
UPDATE AZUREAD
   SET AAD_NAAM = 'Demoschool', AAD_CLIENTID = '3f2b8c71-6d4e-4a9b-8e25-0c7d1a9f4b62', AAD_APPTYPE = 1, AAD_FLAGS = 1,
       AAD_POWERSHELLERRORCONFIG = '{"From":"","_To":"ict@zonnedal.be","CC":"","BCC":""}'
 WHERE AAD_ID = 1;

UPDATE EXTERNSYSTEEM SET ES_TYPE = 0, ES_AZUREAD_FK = 1 WHERE ES_ID IN (1, 2);
INSERT INTO EXTERNSYSTEEM (ES_ID, ES_DOMAIN, ES_TYPE, ES_AZUREAD_FK) VALUES (3, 'demoschool.be', 0, 1);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_EXTERNSYSTEEM';

UPDATE OFFICECOMMENTITEIT SET OCE_AZUREAD_FK = 1 WHERE OCE_ID IN (1, 2, 3, 4);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_OFFICECOMMENTITEIT';

INSERT INTO SUBSCRIBEDSKU (SKU_ID, SKU_AZUREAD_FK, SKU_AID, SKU_SKUID, SKU_PARTNUMBER, SKU_APPLIESTO,
                           SKU_CAPABILITYSTATUS, SKU_PREPAIDUNITSENABLED, SKU_PREPAIDUNITSSUSPENDED,
                           SKU_PREPAIDUNITSWARNING, SKU_CONSUMEDUNITS) VALUES
    (1, 1, '5e0b7a3c-2f1d-4c8e-9a6b-3d4f5e6a7b8c_314c4481-f395-4525-be8b-2ec4bb1e9d91',
     '314c4481-f395-4525-be8b-2ec4bb1e9d91', 'STANDARDWOFFPACK_STUDENT', 'User', 'Enabled', 500, 0, 0, 2);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_SUBSCRIBEDSKU';
INSERT INTO OFFICESERVICEPLAN (OFSP_ID, OFSP_SUBSCRIBEDSKU_FK, OFSP_APPLIESTO, OFSP_PROVISIONINGSTATUS,
                               OFSP_SERVICEPLANID, OFSP_SERVICEPLANNAME) VALUES
    (1, 1, 'User', 'Success', '9aaf7827-d63c-4b61-89c3-182f06f82e5c', 'EXCHANGE_S_STANDARD'),
    (2, 1, 'User', 'Success', '57ff2da0-773e-42df-b2af-ffb7a2317929', 'TEAMS1');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_OFFICESERVICEPLAN';

-- The calls made for the tenant (source kind 0) from the embedded server's
-- database "QUMO".
INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS,
                              CL_STATUSDESCRIPTION, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR) VALUES
    (5, 'QUMO', 1, 1, 0, 200, NULL, '2025-08-28T10:02:00.000', 'GET domains',
     '{"value":[{"id":"leerling.zonnedal.be","isVerified":true},{"id":"zonnedal.be","isVerified":true},{"id":"demoschool.be","isVerified":true}]}',
     'demo'),
    (6, 'QUMO', 2, 1, 0, 200, NULL, '2025-08-28T10:02:30.000', 'GET subscribedSkus',
     '{"value":[{"skuPartNumber":"STANDARDWOFFPACK_STUDENT","capabilityStatus":"Enabled","consumedUnits":2}]}',
     'demo');
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_COMMUNICATIONLOG' AND GEN_WAARDE < 6;

-- The pupils' licence profiles of De Zonnebloem take the tenant's licence;
-- the A1 profile keeps Teams switched off.
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_OFFICELICPROF';
INSERT INTO OFFICELICPROFDET (OPD_ID, OPD_OFFICELICPROF_FK, OPD_OFFICESUBSCRIBEDSKU_FK) VALUES (1, 1, 1), (2, 2, 1);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_OFFICELICPROFDET';
INSERT INTO OFFICELICPROFPLAN (OLPD_ID, OLPD_OFFICELICPROFDET_FK, OLPD_OFFICESERVICEPLAN_FK) VALUES (1, 1, 2);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_OFFICELICPROFPLAN';
