-- The invoice exports to the Cevi and Exact Online packages on the demo
-- school: an account period of De Zonnebloem whose documents of books D1
-- and C1 all lie in 2025 (Noor Maes twice, whose father pays part of her D1
-- invoices, once in July; Fien Mertens, whose father is her fiscal payer;
-- a credit note for Wout Janssens) and one whose D1 documents lie in 2026
-- and 2027. Fien has a bank account, Noor and Wout have none.
INSERT INTO REKENINGPERIODE (AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK) VALUES
    (2101, 2025, 'EXP2526', 'Exportperiode 2025-2026', '-', 1),
    (2102, 2026, 'EXP2627', 'Exportperiode 2026-2027', '-', 1);
UPDATE GENERATORS SET GEN_WAARDE = 2102 WHERE GEN_NAAM = 'GEN_REKENINGPERIODE' AND GEN_WAARDE < 2102;

INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_SUMTOTAL, CD_OGM,
                     CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_ACCOUNT_FK, CD_STATUS,
                     CD_DOMICIL) VALUES
    (2101, 2, 2025, 7, 2025120201, '2025-07-15', '2025-08-14', 320000, '202512020183', 3, 3, 'Maes', '3', 'Noor',
     'L', 2101, '1', '-'),
    (2102, 2, 2025, 12, 2025120202, '2025-12-20', '2026-01-19', 82000, '202512020284', 5, 5, 'Mertens', '5', 'Fien',
     'L', 2101, '1', '-'),
    (2103, 2, 2025, 12, 2025120203, '2025-12-22', '2026-01-21', 150000, '202512020385', 3, 3, 'Maes', '3', 'Noor',
     'L', 2101, '1', '-'),
    (2104, 4, 2025, 12, 2025140201, '2025-12-23', '2025-12-23', 250000, '202514020162', 2, 2, 'Janssens', '2', 'Wout',
     'L', 2101, '1', '-'),
    (2105, 2, 2026, 12, 2026120201, '2026-12-15', '2027-01-14', 41000, '202612020180', 1, 1, 'Peeters', '1', 'Lotte',
     'L', 2102, '1', '-'),
    (2106, 2, 2027, 1, 2027120201, '2027-01-05', '2027-02-04', 41000, '202712020177', 4, 4, 'Jacobs', '4', 'Lars',
     'L', 2102, '1', '-');
UPDATE GENERATORS SET GEN_WAARDE = 2106 WHERE GEN_NAAM = 'GEN_COMMDOC' AND GEN_WAARDE < 2106;

INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, AR_CODE,
                     AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION,
                     CDD_DATEDELIVERY) VALUES
    (2101, 2101, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 30000,
     100000, 30000, 270000, 'Bosklassen', '2025-07-15'),
    (2102, 2101, 200, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 2, 10000,
     50000, 0, 50000, 'Middagmaal', '2025-07-15'),
    (2103, 2102, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,
     20000, 41000, 0, 82000, NULL, '2025-12-20'),
    (2104, 2103, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 10000,
     150000, 0, 150000, 'Schoolreis', '2025-12-22'),
    (2105, 2104, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 20000,
     125000, 0, 250000, 'Schoolreis niet meegegaan', '2025-12-23'),
    (2106, 2105, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,
     10000, 41000, 0, 41000, NULL, '2026-12-15'),
    (2107, 2106, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,
     10000, 41000, 0, 41000, NULL, '2027-01-05');
UPDATE GENERATORS SET GEN_WAARDE = 2107 WHERE GEN_NAAM = 'GEN_COMMDET' AND GEN_WAARDE < 2107;
