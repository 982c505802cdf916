-- What the WebZerozu screens show of the demo school: staff shipments of
-- De Zonnebloem and Sint-Michiels in several states since the autumn (to
-- send, sent, failed, processed), a pupil shipment, Katrien Van Acker as
-- the signer of the administrator (the first user) for every institution,
-- and the school group "Scholengemeenschap Zonnedal" of the four
-- institutions, with its own folders under the workstation's Zerozu folder;
-- De Zonnebloem is no Zerozu school (werklijsten_demo.sql), so the group
-- has three Zerozu institutions.

INSERT INTO WEBZEROZUZENDING (WEZ_ID, WEZ_INSTELLING_FK, WEZ_SOORTGEGEVENS, WEZ_ZENDINGID, WEZ_ZENDINGFILENAME,
                              WEZ_MELDING, WEZ_STATUSZENDING, WEZ_DATUM, WEZ_OMSCHRIJVING, WEZ_AANGEMAAKTDOOR_FK) VALUES
    (1, 1, 0, 'ZZ-BAZ-0001', '012345-20261002-000000101.rl', NULL, 6, '2026-10-02T09:15:00.000', 'RL oktober', 1),
    (2, 1, 0, 'ZZ-BAZ-0002', '012345-20261105-000000102.rl', NULL, 0, '2026-11-05T10:30:00.000', 'RL november', 1),
    (3, 1, 0, NULL, '012345-20261210-000000103.rl', NULL, -1, '2026-12-10T08:45:00.000', 'RL december', 1),
    (4, 2, 0, 'ZZ-SMZ-0001', '023456-20261014-000000104.rl', NULL, 8, '2026-10-14T11:00:00.000', 'RL oktober', 1),
    (5, 2, 0, 'ZZ-SMZ-0002', '023456-20261120-000000105.rl', 'Bestand onleesbaar bij het departement', 7,
     '2026-11-20T14:20:00.000', 'RL november', 1),
    (6, 2, 0, NULL, '023456-20261211-000000106.rl', NULL, -1, '2026-12-11T09:05:00.000', 'RL december', 1),
    (7, 2, 1, 'ZZ-SMZ-0003', '023456-20261201-000000107.tel', NULL, 0, '2026-12-01T13:10:00.000',
     'Leerlingentelling', 1);
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_WEBZEROZUZENDING';

INSERT INTO WEBZEROZUONDERTEKENAAR (WZO_ID, WZO_GEBRUIKER_FK, WZO_INSTELLING_FK, WZO_PERSONEEL_FK) VALUES (1, 1, -1, 1);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_WEBZEROZUONDERTEKENAAR';

INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM, SG_ZEROZUTOSEND, SG_ZEROZURECEIVEG, SG_ZEROZURECEIVEL)
VALUES (1, '900123', 'Scholengemeenschap Zonnedal', 'SGZ/ZEND', 'SGZ/ONTVANG', 'SGZ/LEESBAAR');
UPDATE SCHOOL SET SC_SCHOLENGEMEENSCHAP_FK = 1 WHERE SC_ID IN (1, 2, 7701, 7702);
UPDATE INSTELLING SET IS_ZEROZUTOSEND = 'ZCV/ZEND', IS_ZEROZURECEIVEG = 'ZCV/ONTVANG',
                      IS_ZEROZURECEIVEL = 'ZCV/LEESBAAR' WHERE IS_ID = 7701;
UPDATE INSTELLING SET IS_ZEROZUTOSEND = 'ZKA/ZEND', IS_ZEROZURECEIVEG = 'ZKA/ONTVANG',
                      IS_ZEROZURECEIVEL = 'ZKA/LEESBAAR' WHERE IS_ID = 7702;
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_SCHOLENGEMEENSCHAP' AND (GEN_WAARDE IS NULL OR GEN_WAARDE < 1);
