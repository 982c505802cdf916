-- The pupils the arts-school pupil search and sibling search meet, beside
-- those of the demo school: a national number of a birth from 2000 to
-- 2009 (leading 0), a bis number, two pupils born on one day with
-- sound-alike names and no number, a pupil recorded without sound-alike
-- numbers, and a brother and a sister.
-- The pupils. Sound-alike numbers: Claes and Claeys C420 (2758), Lotte and
-- Lote L300 (14161), Mertens M635 (15608), Noor N600 (16856), Janssens J525
-- (11730), Arne A650 (329), Verhaegen V625 (27067), Jonas J520 (11725), Emma
-- E500 (5341); Dupré was recorded without them.
INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
                      LL_RIJKSREGISTERNR, LL_BISNUMMER, LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM, LL_MOEDERNAAM,
                      LL_MOEDERVOORNAAM) VALUES
    (12501, 'Claes', 'Lotte', 'claes', 'lotte', 'V', '2008-03-15', NULL, NULL, 2758, 14161, 'Aerts', 'Sarah'),
    (12502, 'Claeys', 'Lote', 'claeys', 'lote', 'V', '2008-03-15', NULL, NULL, 2758, 14161, 'Smet', 'Inge'),
    (12503, 'Mertens', 'Noor', 'mertens', 'noor', 'V', '2008-03-15', '08031512432', NULL, 15608, 16856, 'Maes', 'Els'),
    (12504, 'Janssens', 'Arne', 'janssens', 'arne', 'M', '2010-06-02', NULL, '10460220109', 11730, 329, 'Peters',
     'Karin'),
    (12505, 'Verhaegen', 'Jonas', 'verhaegen', 'jonas', 'M', '2012-04-11', NULL, NULL, 27067, 11725, 'Hermans', 'Lien'),
    (12506, 'Verhaegen', 'Emma', 'verhaegen', 'emma', 'V', '2014-09-23', NULL, NULL, 27067, 5341, 'Hermans', 'Lien'),
    (12507, 'Dupré', 'Élise', 'dupre', 'elise', 'V', '2009-11-20', NULL, NULL, NULL, NULL, 'Lambert', 'Julie');
INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK) VALUES (12501, 12505, 12506);
