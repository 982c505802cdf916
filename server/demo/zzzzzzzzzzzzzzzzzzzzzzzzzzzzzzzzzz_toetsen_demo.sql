-- The tests of De Zonnebloem (primary): the categories of learning areas
-- (code table "LGCAT"), official learning areas with their domains and
-- goals, the areas and domains the school set up for grades 1 and 2 (each
-- quotation: points, letters and symbols), two test symbols, the test
-- period model of the school year 2026 with its ten monthly periods, and a
-- login for Bart De Wilde, who teaches there (no password yet, like the
-- other demo logins: an administrator sets one on his login tab).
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

INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) VALUES
    (9811, 1, 'T2026', 'Toetsenrapport voor schooljaar 2026 - 2027', '2026-09-01', '2027-06-30', 2);
INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM,
                                 PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL, PE_TYPEPERIODE, PE_TOTAALTYPE, PE_OPTIES) VALUES
    (9811, 9811, 'SEP', 'Rapport voor de maand september', 2, 2, 10, '-', 0, 0, 0),
    (9812, 9811, 'OKT', 'Rapport voor de maand oktober', 4, 4, 10, '-', 0, 0, 0),
    (9813, 9811, 'NOV', 'Rapport voor de maand november', 6, 6, 10, '-', 0, 0, 0),
    (9814, 9811, 'DEC', 'Rapport voor de maand december', 8, 8, 10, '-', 0, 0, 0),
    (9815, 9811, 'JAN', 'Rapport voor de maand januari', 10, 10, 10, '-', 0, 0, 0),
    (9816, 9811, 'FEB', 'Rapport voor de maand februari', 12, 12, 10, '-', 0, 0, 0),
    (9817, 9811, 'MAA', 'Rapport voor de maand maart', 14, 14, 10, '-', 0, 0, 0),
    (9818, 9811, 'APR', 'Rapport voor de maand april', 16, 16, 10, '-', 0, 0, 0),
    (9819, 9811, 'MEI', 'Rapport voor de maand mei', 18, 18, 10, '-', 0, 0, 0),
    (9820, 9811, 'JUN', 'Rapport voor de maand juni', 20, 20, 10, '-', 0, 0, 0);
UPDATE GENERATORS SET GEN_WAARDE = 9811 WHERE GEN_NAAM = 'GEN_PERIODEMODEL' AND GEN_WAARDE < 9811;
UPDATE GENERATORS SET GEN_WAARDE = 9820 WHERE GEN_NAAM = 'GEN_PERIODEMODELPERIODE' AND GEN_WAARDE < 9820;

INSERT INTO GEBRUIKER (GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_ACTIEF, GB_NAAMVOLLEDIG, GB_EMAIL,
                       GB_KANVERANDERPASW, GB_APPFLAGS, GB_VERANDERDDOOR, GB_VERANDERDOP) VALUES
    (903, 'bdewilde', '', '', 0, '-', '+', 'Bart De Wilde', 'bart.dewilde@zonnedal.be', '+', 2048, 'demo',
     '2026-08-25 09:00:00');
UPDATE PERSONEEL SET PS_USER_FK = 903 WHERE PS_ID = 2 AND PS_USER_FK IS NULL;
