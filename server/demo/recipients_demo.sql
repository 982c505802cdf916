-- Text-message and e-mail preferences of a few demo pupils, home
-- telephones, class contact persons and school cloud accounts, so the
-- recipient types give results on the demo school.

UPDATE LEERLING SET LL_FLAGS = 3145728 + 100663296, LL_GSM = '0470 11 22 33', LL_VADERGSM = '0471 12 34 56',
                    LL_MOEDERGSM = '0472 65 43 21', LL_VADEREMAIL = 'jan.peeters@example.be',
                    LL_MOEDEREMAIL = 'els.peeters@example.be'
 WHERE LL_ID = 1;
UPDATE LEERLING SET LL_FLAGS = 4194304, LL_NOODTELEFOON = '09 222 33 44' WHERE LL_ID = 2;
UPDATE LEERLING SET LL_GSM = '0473 00 11 22', LL_NOODTELEFOON = '09 333 44 55' WHERE LL_ID = 3;

-- The home telephone is that of the official address.
UPDATE LEERLINGADRES SET LA_TELEFOON = '09 111 22 33' WHERE LA_LEERLING_FK = 1;

UPDATE PERSONEEL SET PS_GSM = '0475 10 20 30' WHERE PS_ID = 1;
UPDATE PERSONEEL SET PS_GSM = '0476 40 50 60' WHERE PS_ID = 2;

INSERT INTO KLASCP (KC_ID, KC_KLAS_FK, KC_PERSONEEL_FK) VALUES
    (1, 1, 1),
    (2, 2, 2);

INSERT INTO OFFICECOMMENTITEIT (OCE_ID, OCE_NAAM, OCE_FLAGSBIS) VALUES
    (1, 'Leerlingen', 8),
    (2, 'Archief', 0);

INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN) VALUES
    (1, 1, 0, 1, 'lotte.peeters', 'leerling.zonnedal.be'),
    (2, 2, 0, 2, 'wout.janssens.oud', 'zonnedal.be');
