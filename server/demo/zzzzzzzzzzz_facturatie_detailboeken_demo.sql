-- Detail books of the demo school: deliveries, invoices, credit notes and
-- payments of pupils and staff in both main groups, with a temporary and a
-- definitive lock; the book types of code table "DBCM".
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (88901, 'DBCM', '1', 'Offertes'),
    (88902, 'DBCM', '2', 'Bestellingen'),
    (88903, 'DBCM', '3', 'Leveringen'),
    (88904, 'DBCM', '4', 'Pro forma'),
    (88905, 'DBCM', '5', 'Facturen'),
    (88906, 'DBCM', '6', 'Creditnota''s'),
    (88909, 'DBCM', '9', 'Financiële detailboeken');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, DB_MAINGROUP_FK,
                        DB_PARTACC_FK, DB_NUMBER) VALUES
    (1, 'L1', 'Leveringen leerlingen', 88903, 'L', 'C', 1, 1, 0),
    (2, 'D1', 'Facturen leerlingen', 88905, 'L', 'C', 1, 1, 12),
    (3, 'D2', 'Facturen personeel', 88905, 'P', 'C', 1, 1, 13),
    (4, 'C1', 'Creditnota''s leerlingen', 88906, 'L', 'C', 1, 1, 14),
    (5, 'F1', 'Betalingen', 88909, 'L', 'C', 1, 1, 0),
    (6, 'D3', 'Facturen Sint-Michiels', 88905, 'L', 'C', 2, 2, 21);
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_DETAILBOEK';

INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) VALUES
    (1, 2, 1, 2025, 8),
    (2, 2, 2, 2025, 12),
    (3, 1, 2, 2026, 1);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_DETAILBOEKSLOT';
