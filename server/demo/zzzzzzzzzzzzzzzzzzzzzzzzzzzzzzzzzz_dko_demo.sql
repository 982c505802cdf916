-- The arts school of the demo (institution 7702, music, word and dance):
-- its rooms, classes of the work year and the year before with their
-- organised subject and teacher, its teachers in service, and pupils as
-- the enrolment's pupil search meets them: a national number of a birth
-- from 2000 to 2009 (leading 0), a bis number, two pupils born on one day
-- with sound-alike names and no number, a pupil recorded without
-- sound-alike numbers, and a family of a brother and a sister.

INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING) VALUES
    (12501, 7702, 'K01', 'Pianolokaal'),
    (12502, 7703, 'DZ1', 'Danszaal Parkwijk');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LK_ID) FROM LOKAAL) WHERE GEN_NAAM = 'GEN_LOKAAL'
   AND GEN_WAARDE < (SELECT MAX(LK_ID) FROM LOKAAL);

INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_GESLACHT, PS_GEBOORTEDATUM,
                       PS_STAMBOEKNUMMER) VALUES
    (12501, 'ZKA-HV', 'Verlinden', 'Hanne', 'verlinden', 'hanne', 'V', '1979-05-21', '11501234567'),
    (12502, 'ZKA-TB', 'Bogaert', 'Tom', 'bogaert', 'tom', 'M', '1984-10-09', '11502345678'),
    (12503, 'ZKA-RS', 'Segers', 'Rita', 'segers', 'rita', 'V', '1958-01-30', '11503456789');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PS_ID) FROM PERSONEEL) WHERE GEN_NAAM = 'GEN_PERSONEEL'
   AND GEN_WAARDE < (SELECT MAX(PS_ID) FROM PERSONEEL);
-- The third teacher retired before the work year.
INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (12501, 12501, 7702, 7702, '2015-09-01', NULL),
    (12502, 12502, 7702, 7702, '2021-09-01', NULL),
    (12503, 12503, 7702, 7702, '1990-09-01', '2024-08-31');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DV_ID) FROM DIENSTVERBAND) WHERE GEN_NAAM = 'GEN_DIENSTVERBAND'
   AND GEN_WAARDE < (SELECT MAX(DV_ID) FROM DIENSTVERBAND);

-- Three classes of the school year 2026 and one of 2025.
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK,
                  KL_VESTIGINGSPLAATS_FK, KL_LOKAAL_FK, KL_MAXLEERLINGEN) VALUES
    (12501, 7702, 2, 'PIA-2A', 'Piano tweede graad, groep A', 12501, 7702, 12501, 8),
    (12502, 7702, 2, 'DANS-1', 'Hedendaagse dans eerste graad', 12502, 7703, 12502, 16),
    (12503, 7702, 2, 'VOORDR-3', 'Voordracht derde graad', 12501, 7702, NULL, 12),
    (12504, 7702, 1, 'PIA-2A', 'Piano tweede graad, groep A', 12501, 7702, 12501, 8);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KL_ID) FROM KLAS) WHERE GEN_NAAM = 'GEN_KLAS'
   AND GEN_WAARDE < (SELECT MAX(KL_ID) FROM KLAS);
INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES
    (12501, 12501, 7701),
    (12502, 12502, 7702),
    (12503, 12503, 7703),
    (12504, 12504, 7701);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KIV_ID) FROM KLASINGVAK) WHERE GEN_NAAM = 'GEN_KLASINGVAK';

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
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING) WHERE GEN_NAAM = 'GEN_LEERLING'
   AND GEN_WAARDE < (SELECT MAX(LL_ID) FROM LEERLING);
INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK) VALUES (12501, 12505, 12506);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BZ_ID) FROM LEERLINGBROERZUS) WHERE GEN_NAAM = 'GEN_LEERLINGBROERZUS'
   AND GEN_WAARDE < (SELECT MAX(BZ_ID) FROM LEERLINGBROERZUS);
