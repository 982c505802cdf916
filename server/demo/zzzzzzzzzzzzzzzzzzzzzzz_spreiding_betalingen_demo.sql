-- Spreading of payments on the demo school: Noor Maes's invoices of book
-- D1 are paid for 60 % by her father, at his address marked for mailing,
-- and for the rest by the bus company (an outside address). Lotte
-- Peeters's payment without an invoice (book F1) stops her spreading prints.
INSERT INTO DEELBETALING (BT_ID, BT_LEERLING_FK, BT_DETAILBOOK_FK, BT_SERIAL, BT_PERCENT, BT_AMOUNT, BT_ACTIVE,
                          BT_LEERLINGADRES_FK, BT_EXTERNADRES_FK)
SELECT MAX(BT_ID) + 1, 3, 2, 1, 600000, 0, '+',
       (SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = 3 AND LA_MAILING = '+'), NULL
FROM DEELBETALING;
INSERT INTO DEELBETALING (BT_ID, BT_LEERLING_FK, BT_DETAILBOOK_FK, BT_SERIAL, BT_PERCENT, BT_AMOUNT, BT_ACTIVE,
                          BT_LEERLINGADRES_FK, BT_EXTERNADRES_FK)
SELECT MAX(BT_ID) + 1, 3, 2, 2, 400000, 0, '+', NULL, 1 FROM DEELBETALING;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BT_ID) FROM DEELBETALING) WHERE GEN_NAAM = 'GEN_DEELBETALING';
