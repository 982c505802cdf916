-- Messages of the exchange with the CIPAL financial package, one of each
-- kind: two about invoices of De Zonnebloem, the others about the main
-- group of Sint-Michiels or no document at all.
INSERT INTO CIPALCOMMLOG (CDL_ID, CDL_CHANGEDON, CDL_MESSAGE, CDL_TYPE, CDL_COMMDOC_FK, CDL_MAINGROUP_FK, CDL_CHANGEDBY) VALUES
    (1, '2026-12-14T08:15:00.000', 'Factuur doorgestuurd naar Cipal', '1', 1, NULL, 'demo'),
    (2, '2026-12-14T08:15:02.000', 'Factuur geweigerd : klant onbekend', '1', 2, NULL, 'demo'),
    (3, '2026-12-15T10:00:00.000', 'Inschrijving doorgestuurd', '2', NULL, 2, 'demo'),
    (4, '2026-12-15T23:59:59.000', 'Betaling ingelezen', '3', 3, NULL, 'demo'),
    (5, '2026-12-16T00:00:00.000', 'Opleidingscheque ingelezen', '4', NULL, 2, 'demo'),
    (6, '2026-12-16T09:30:00.000', 'Verbinding met Cipal hersteld', '0', NULL, NULL, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_CIPALCOMMLOG';
