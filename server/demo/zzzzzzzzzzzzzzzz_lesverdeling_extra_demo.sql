-- The EDT teaching-load export of the demo school: three hours of any
-- subject are given as a double and a single lesson, four hours of Dutch
-- as two double lessons, geography is left out, and class groups are
-- written under the partition code KLASGROEP. The assignments of Katrien
-- Van Acker this school year (mathematics, geography) are what "Uit
-- opdrachten" reads into a simulation of Sint-Michiels; last year's
-- simulation is the one to copy across school years, and
-- importvoorbeelden/lesverdeling_univido.txt a small Univido export.
INSERT INTO EDTLESVEXPCONFIG (EEC_ID, EEC_TYPE, EEC_AANTALUREN, EEC_VERDELING, EEC_INGVAK_FK, EEC_KGPARTITIECODE) VALUES
    (1, 0, 30000, '2;1;', NULL, NULL),
    (2, 1, 40000, '2;2;', 13002, NULL),
    (3, 2, NULL, NULL, 13003, NULL),
    (4, 3, NULL, NULL, NULL, 'KLASGROEP');
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_EDTLESVEXPCONFIG';
