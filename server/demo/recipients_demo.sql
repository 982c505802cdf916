-- Text-message and e-mail preferences of a few demo pupils, home
-- telephones, class contact persons and school cloud accounts, so the
-- recipient types give results on the demo school.

INSERT OR IGNORE INTO PARAMETERS (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_VOLGORDE) VALUES
    (5301, 'ADRESTYPE', 'O', 'Ouderlijk adres', 1),
    (5302, 'ADRESTYPE', 'D', 'Domicilie', 2);

UPDATE LEERLING SET LL_FLAGS = 3145728 + 100663296, LL_GSM = '0470 11 22 33', LL_VADERGSM = '0471 12 34 56',
                    LL_MOEDERGSM = '0472 65 43 21', LL_VADEREMAIL = 'jan.peeters@example.be',
                    LL_MOEDEREMAIL = 'els.peeters@example.be'
 WHERE LL_ID = 1;
UPDATE LEERLING SET LL_FLAGS = 4194304, LL_NOODTELEFOON = '09 222 33 44' WHERE LL_ID = 2;
UPDATE LEERLING SET LL_GSM = '0473 00 11 22', LL_NOODTELEFOON = '09 333 44 55' WHERE LL_ID = 3;

INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_HUISNUMMER, LA_POSTNUMMER,
                           LA_GEMEENTE, LA_TELEFOON) VALUES
    (1, 1, (SELECT P_ID FROM PARAMETERS WHERE P_TYPE = 'ADRESTYPE' AND P_CODE = 'O'), 'Dorpsstraat', '1', '9000',
     'Gent', '09 111 22 33');

UPDATE PERSONEEL SET PE_GSM = '0475 10 20 30' WHERE PE_ID = 1;
UPDATE PERSONEEL SET PE_GSM = '0476 40 50 60' WHERE PE_ID = 2;

INSERT INTO KLASCP (KC_ID, KC_KLAS_FK, KC_PERSONEEL_FK) VALUES
    (1, 1, 1),
    (2, 2, 2);

INSERT INTO OFFICECOMMENTITEIT (OCE_ID, OCE_NAAM, OCE_FLAGSBIS) VALUES
    (1, 'Leerlingen', 8),
    (2, 'Archief', 0);

INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN) VALUES
    (1, 1, 0, 1, 'lotte.peeters', 'leerling.zonnedal.be'),
    (2, 2, 0, 2, 'wout.janssens.oud', 'zonnedal.be');
