-- The domain switch and the mail contacts of the demo tenant: the first
-- pupil of Sint-Michiels in the second school year still has his account
-- in the archive entity's domain (zonnedal.be) while his registration's
-- entity makes accounts in leerling.zonnedal.be; Lotte's account knows its
-- Graph id; the tenant keeps parents as mail contacts, one in each state of
-- an Office object.
INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN,
                      OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID)
SELECT 10, LL_ID, 0, 2, LOWER(LL_VOORNAAM) || '.' || LOWER(LL_NAAM), 'zonnedal.be', 3, 0,
       '0b7f3c21-5d8e-4a6f-9c2b-1e4d7a8f9b30'
FROM LEERLING
WHERE LL_ID = (SELECT MIN(IU_LEERLING_FK) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK
               JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK
               WHERE KL_INSTELLING_FK = 2 AND KL_SCHOOLJAAR_FK = 2);
UPDATE OFFICEID SET OFF_GUID = '5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10' WHERE OFF_ID = 1;

INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_USERNAME, OFF_DOMAIN, OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID,
                      OFF_AZUREAD_FK) VALUES
    (11, 0, 3, 'an.peeters', 'ouders.example.be', 0, 0, NULL, 1),
    (12, 0, 3, 'bart.maes', 'ouders.example.be', 1, 0, NULL, 1),
    (13, 0, 3, 'carla.jacobs', 'ouders.example.be', 2, 0, NULL, 1),
    (14, 0, 3, 'eva.claes', 'ouders.example.be', 3, 0, '25caf5a6-bf68-4b6e-b1bd-4e8c2ad1e9f3', 1),
    (15, 0, 3, 'dirk.willems', 'ouders.example.be', 4, 0, '7d1e2f3a-4b5c-4d6e-8f90-a1b2c3d4e5f6', 1),
    (16, 0, 3, 'els.mertens', 'ouders.example.be', 5, 0, '8e2f3a4b-5c6d-4e7f-9012-b2c3d4e5f6a7', 1),
    (17, 0, 3, 'filip.smets', 'ouders.example.be', 6, 0, '9f3a4b5c-6d7e-4f80-a123-c3d4e5f6a7b8', 1),
    (18, 0, 3, 'greet.goossens', 'ouders.example.be', 7, 0, 'a04b5c6d-7e8f-4091-b234-d4e5f6a7b8c9', 1);
UPDATE GENERATORS SET GEN_WAARDE = 18 WHERE GEN_NAAM = 'GEN_OFFICEID' AND GEN_WAARDE < 18;
