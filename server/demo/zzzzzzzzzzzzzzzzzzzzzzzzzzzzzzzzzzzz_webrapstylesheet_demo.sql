-- The second style sheet of the web-report entity WEBRAP (the first, STD,
-- comes with the web-report demo rows); its empty blob gives the defaults.
INSERT INTO RAPPORTSTYLESHEET (RSS_ID, RSS_CODE, RSS_OMSCHRIJVING, RSS_INSTELLINGSGROEP_FK, RSS_VERANDERDDOOR) VALUES
    (1720, 'COMPACT', 'Compact zonder totalen', 1480, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 1720 WHERE GEN_NAAM = 'GEN_RAPPORTSTYLESHEET' AND GEN_WAARDE < 1720;
