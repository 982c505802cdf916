-- The tests of De Zonnebloem (primary): the categories of learning areas
-- (code table "LGCAT"), official learning areas with their domains and
-- goals, the areas and domains the school set up for grades 1 and 2 (each
-- quotation: points, letters and symbols) and two test symbols. The test
-- period model of the school year is made on the report-periods screen,
-- which offers it with its ten monthly periods: the school's report-card
-- screens count on its one period model.
-- The ids stay clear of those the generators hand out next.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (98801, 'LGCAT', 'TAAL', 'Taal'),
    (98802, 'LGCAT', 'WISK', 'Wiskunde'),
    (98803, 'LGCAT', 'WO', 'Wereldoriëntatie');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO OFFLEERGEBIED (OLG_ID, OLG_CODE, OLG_OMSCHRIJVING, OLG_CATEGORIE_FKP) VALUES
    (1, 'NED', 'Nederlands', 98801),
    (2, 'WIS', 'Wiskunde', 98802),
    (3, 'WO', 'Wereldoriëntatie', 98803);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_OFFLEERGEBIED';

INSERT INTO OFFLEERDOMEIN (OLM_ID, OLM_LEERGEBIED_FK, OLM_CODE, OLM_OMSCHRIJVING) VALUES
    (1, 1, 'LEZ', 'Lezen'),
    (2, 1, 'SCH', 'Schrijven'),
    (3, 1, 'LUI', 'Luisteren'),
    (4, 2, 'GET', 'Getallenkennis'),
    (5, 2, 'BEW', 'Bewerkingen'),
    (6, 2, 'MET', 'Meten en metend rekenen'),
    (7, 3, 'NAT', 'Natuur');
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_OFFLEERDOMEIN';

INSERT INTO OFFDOELSTELLING (OTD_ID, OTD_OFFLEERDOMEIN_FK, OTD_OMSCHRIJVING, OTD_FLAGS) VALUES
    (1, 1, 'Leest eenvoudige teksten vlot en zonder fouten.', 0),
    (2, 1, 'Begrijpt wat hij leest en kan het navertellen.', 1),
    (3, 2, 'Schrijft de letters correct en leesbaar.', 0),
    (4, 4, 'Kent de getallen tot 100 en hun plaats op de getallenas.', 1),
    (5, 5, 'Telt op en trekt af tot 20.', 0),
    (6, 6, 'Meet lengtes in meter en centimeter.', 0),
    (7, 7, 'Herkent de seizoenen in de natuur.', 0);
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_OFFDOELSTELLING';

INSERT INTO INGLEERGEBIED (ILG_ID, ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE) VALUES
    (1, 1, 1, 1, 2),
    (2, 1, 1, 2, 3),
    (3, 1, 2, 1, 2),
    (4, 1, 2, 2, 3);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_INGLEERGEBIED';

INSERT INTO INGLEERDOMEIN (ILM_ID, ILM_INSTELLING_FK, ILM_LEERJAAR, ILM_INGLEERGEBIED_FK, ILM_OFFLEERDOMEIN_FK,
                           ILM_TYPEQUOTERING, ILM_LETTERS, ILM_APPRECIATIE, ILM_FLAGS, ILM_VOLGORDE) VALUES
    (1, 1, 1, 1, 1, 0, NULL, '-', 1, 2),
    (2, 1, 1, 1, 2, 1, 'ABCD', '-', 1, 3),
    (3, 1, 1, 2, 4, 2, NULL, '+', 1, 4),
    (4, 1, 2, 3, 1, 0, NULL, '+', 1, 2),
    (5, 1, 2, 3, 2, 1, 'ABC', '-', 1, 3),
    (6, 1, 2, 4, 5, 2, NULL, '-', 0, 4);
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_INGLEERDOMEIN';

INSERT INTO TOETSSYMBOOL (TS_ID, TS_INSTELLING_FK, TS_QUOTERING, TS_SYMBOOL) VALUES
    (1, 1, 1, X'89504E470D0A1A0A0000000D49484452000000180000001808020000006F15AAAF0000001E4944415478DA636058C0401D346AD0A841A3068D1A346AD0A841036F10002F08681096BBD3420000000049454E44AE426082'),
    (2, 1, 2, X'89504E470D0A1A0A0000000D49484452000000180000001808020000006F15AAAF0000001F4944415478DA6338C1C04015C4306AD0A841A3068D1A346AD0A841036F1000FB23C210100CFBE60000000049454E44AE426082');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_TOETSSYMBOOL';
