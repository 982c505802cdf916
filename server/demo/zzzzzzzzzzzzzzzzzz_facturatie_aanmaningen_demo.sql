-- Reminders of open documents on the demo school: Wout Janssens paid part
-- of his November invoice of the general book A5 (so it stays open for the
-- rest, beside Lotte's paid October invoice and open December one), and
-- the financial book of De Zonnebloem holds a payment that points to no
-- invoice yet, which the reminders of that main group warn about.
INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, PD_DESCRIPTION) VALUES
    (2, 5, 2025, 12, 2, '2025-12-12', 'Uittreksel 14');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_PAYMDOC' AND GEN_WAARDE < 2;
INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, PDD_LOCALAMOUNT,
                     PDD_DESCRIPTION, PDD_DATEVALUTA) VALUES
    (2, 2, 2, 'L', 102, 50000, 'Deel factuur 2025300002', '2025-12-12'),
    (3, 2, 1, 'L', NULL, 250000, 'Storting zonder mededeling', '2025-12-12');
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_PAYMDET' AND GEN_WAARDE < 3;
