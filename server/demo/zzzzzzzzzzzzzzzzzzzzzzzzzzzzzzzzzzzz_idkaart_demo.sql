-- Reading identity cards: the postcode 8670 of Koksijde holds three
-- sub-municipalities, so a card with an address there asks which one is
-- meant. Participant Sofie Aydin (97401) has no official address (the card
-- gives her a new one) and Ruben Proost (97416) a stored reading; the cards
-- to try them with are in modules/badges/tests/data/eid.
INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE,
                      GM_POSTCODE, GM_LAND_FK, GM_RECORDTYPE) VALUES
    (9101, '8670', 'Koksijde', 'Koksijde', 'Koksijde', '38014', '8670', 1, 'O'),
    (9102, '8670', 'Oostduinkerke', 'Koksijde', 'Koksijde', '38014', '8670', 1, 'O'),
    (9103, '8670', 'Wulpen', 'Koksijde', 'Koksijde', '38014', '8670', 1, 'O');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(GM_ID) FROM GEMEENTE)
 WHERE GEN_NAAM = 'GEN_GEMEENTE' AND GEN_WAARDE < (SELECT MAX(GM_ID) FROM GEMEENTE);
