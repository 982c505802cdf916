-- The PowerShell side of the demo tenants and what the unattended Office 365
-- jobs logged. The demo tenant signs in to PowerShell with a user and the
-- credential file of a Windows machine; a second tenant (of the school's
-- own application type) signs in with a certificate. Each has queued
-- commands, one of the demo tenant's a change of a moderator.
UPDATE AZUREAD
   SET AAD_POWERSHELLUSER = 'beheer.powershell@demoschool.onmicrosoft.com',
       AAD_POWERSHELLCREDFILE = 'C:\Qumo\Powershell\demoschool.cred'
 WHERE AAD_ID = 1;
INSERT INTO AZUREAD (AAD_ID, AAD_NAAM, AAD_TENANT, AAD_APPTYPE, AAD_FLAGS, AAD_POWERSHELLAPPID,
                     AAD_POWERSHELLCERTTHUMB, AAD_VERANDERDDOOR) VALUES
    (9, 'Zonnedal certificaat', 'zonnedal.onmicrosoft.com', 0, 0, '6f1c2b7e-93d4-4a58-b0e1-2c7d9a4e5f31',
     'A1B2C3D4E5F60718293A4B5C6D7E8F9012345678', 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 9 WHERE GEN_NAAM = 'GEN_AZUREAD' AND GEN_WAARDE < 9;

INSERT INTO OFFICEPOWERSHELL (OPS_ID, OPS_AZUREAD_FK, OPS_COMMAND, OPS_OFFICEID_FK, OPS_FLAGS, OPS_VERANDERDDOOR,
                              OPS_VERANDERDOP) VALUES
    (1, 1, 'New-DistributionGroup -Name "Ouders klas 1A" -Alias "ouders.1a" -PrimarySmtpAddress "ouders.1a@zonnedal.be"',
     902, 0, 'demo', '2025-09-04T07:30:00.000'),
    (2, 1, 'Update-DistributionGroupMember -Identity "ouders.1a@zonnedal.be" -Members "katrien.vanacker@zonnedal.be" -Confirm:$false',
     902, 0, 'demo', '2025-09-04T07:30:01.000'),
    (3, 1, 'Set-DistributionGroup -Identity "ouders.1a@zonnedal.be" -ModerationEnabled $true -ModeratedBy "katrien.vanacker@zonnedal.be"',
     902, 1, 'demo', '2025-09-04T07:30:02.000'),
    (4, 9, 'Set-Mailbox -Identity "secretariaat@zonnedal.be" -HiddenFromAddressListsEnabled $true', NULL, 0, 'demo',
     '2025-09-05T07:30:00.000'),
    (5, 9, 'Set-DistributionGroup -Identity "personeel@zonnedal.be" -ModerationEnabled $false', NULL, 1, 'demo',
     '2025-09-05T07:30:01.000');
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_OFFICEPOWERSHELL' AND GEN_WAARDE < 5;

-- The calls of the last run for a pupil's, a staff member's and a group's
-- Office object (source kind 1), made when the demo school was made.
INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS,
                              CL_STATUSDESCRIPTION, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR) VALUES
    (9101, 'QUMO', 22, 2, 1, 204, NULL, CURRENT_TIMESTAMP, 'DELETE users/wout.janssens.oud@zonnedal.be', NULL, 'scheduler'),
    (9102, 'QUMO', 25, 3, 1, 400, 'License assignment failed because service plans are mutually exclusive',
     CURRENT_TIMESTAMP, '{"addLicenses":[{"skuId":"314c4481-f395-4525-be8b-2ec4bb1e9d91"}],"removeLicenses":[]}',
     '{"error":{"code":"Request_BadRequest","message":"License assignment failed because service plans are mutually exclusive"}}',
     'scheduler'),
    (9103, 'QUMO', 46, 903, 1, 200, NULL, CURRENT_TIMESTAMP, 'GET groups/b320ee12-b1cd-4cca-b648-a437be61c5cd/members',
     '{"value":[]}', 'scheduler');

-- The runs of the queue job, the member synchronisation and the PowerShell
-- synchronisation (scheduler type 0).
INSERT INTO SCHEDULERLOG (SL_ID, SL_DATABASENAME, SL_SCHEDULERTYPE, SL_TIMESTAMP, SL_DESCRIPTION, SL_LOGTYPE,
                          SL_REQUESTTYPE, SL_SOURCEID_FK, SL_SOURCETYPE) VALUES
    (5, 'QUMO', 0, CURRENT_TIMESTAMP, 'Start verwerken Office 365 acties', 0, NULL, NULL, NULL),
    (6, 'QUMO', 0, CURRENT_TIMESTAMP, '2 acties te verwerken', 2, NULL, NULL, NULL),
    (7, 'QUMO', 0, CURRENT_TIMESTAMP, 'Actie 7: License assignment failed because service plans are mutually exclusive',
     3, 25, 3, 1),
    (8, 'QUMO', 0, CURRENT_TIMESTAMP, 'Einde verwerken Office 365 acties: 1 verwerkt, 1 fouten', 1, NULL, NULL, NULL),
    (9, 'QUMO', 0, CURRENT_TIMESTAMP, 'Start powershell synchronisatie', 0, NULL, NULL, NULL),
    (10, 'QUMO', 0, CURRENT_TIMESTAMP, 'Einde powershell synchronisatie: 3 commando''s klaargezet', 1, NULL, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 10 WHERE GEN_NAAM = 'GEN_SCHEDULERLOG' AND GEN_WAARDE < 10;
