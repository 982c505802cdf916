-- The lines of the demo school's documents, adding up to their totals: the
-- first invoice a school trip and three workbooks, the second two terms of
-- lunches, the delivery five workbooks with a text line at serial 250.
INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, CDD_QTY, CDD_PRICE, CDD_REDUCTION,
                     CDD_AMOUNT, CDT_DESCRIPTION, CDD_DATEDELIVERY) VALUES
    (1, 1, 100, 'Schoolreis', 10000, 3800000, 0, 3800000, NULL, '2025-11-28'),
    (2, 1, 200, 'Werkboek', 30000, 250000, 0, 750000, NULL, '2025-11-28'),
    (3, 2, 100, 'Middagmalen', 20000, 1600000, 0, 3200000, 'Eerste en tweede trimester', '2025-11-28'),
    (4, 3, 100, 'Werkboek', 50000, 250000, 0, 1250000, NULL, '2025-10-15'),
    (5, 3, 250, NULL, 0, 0, 0, 0, 'Af te halen op het secretariaat', '2025-10-15');
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_COMMDET';
