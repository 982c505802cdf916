-- Subject titulars from the lesson distribution: the mathematics parts of
-- De Zonnebloem's subject model (WIS1, WIS2) are set up as its general
-- subjects ("ALG"), which Katrien Van Acker teaches to 6A in the active
-- distribution "Lesverdeling lager 2026-2027".
INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_OFFICIEELVAK_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES
    (7201, 1, 8201, 'ALG', 'Algemene vakken');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IV_ID) FROM INGERICHTVAK)
 WHERE GEN_NAAM = 'GEN_INGERICHTVAK' AND GEN_WAARDE < (SELECT MAX(IV_ID) FROM INGERICHTVAK);
UPDATE VAKONDERDEEL SET MN_INGERICHTVAK_FK = 7201 WHERE MN_ID IN (111, 112);

-- Points-book categories of the general subjects, "Toetsen" the default.
INSERT INTO CATEGORIE (CR_ID, CR_INGVAK_FK, CR_NAAM, CR_OMSCHRIJVING, CR_WEGING, CR_DEFAULT) VALUES
    (1, 7201, 'Toetsen', 'Kleine toetsen na elke les', 40, '+'),
    (2, 7201, 'Examens', 'Examens op het einde van de periode', 60, '-');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_CATEGORIE';

-- Two points books of school year 2026 shared between two teachers' logins
-- (users 2 and 3 of the points-book database): each owner has his own
-- access row, the other teacher a share (the first restricted to the
-- subjects shared with him).
INSERT INTO PUNTENBOEK (PB_ID, PB_NAAM, PB_USER_FK, PB_SCHOOLJAAR) VALUES
    (1, 'Wiskunde 6A', 2, 2026),
    (2, 'Lezen 6A', 3, 2026);
INSERT INTO USERPUNTENBOEK (UP_ID, UP_PUNTENBOEK_FK, UP_USER_FK, UP_FLAGS) VALUES
    (1, 1, 2, 0),
    (2, 1, 3, 1),
    (3, 2, 3, 0),
    (4, 2, 2, 0);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_PUNTENBOEK';
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_USERPUNTENBOEK';
