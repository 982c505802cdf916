-- Detail books of the demo school: deliveries, invoices, credit notes and
-- payments of pupils and staff in the built-in main group and the two of
-- the school, with kengetals, a temporary and a definitive lock, the bank
-- accounts, texts, payment terms and POM sender the fiche names, and
-- documents in the books of De Zonnebloem. The book types are the rows of
-- code table "DBCM".
INSERT INTO BANKREKENINGFIRMA (BF_ID, BF_ACCOUNT, BF_BANKCODE, BF_BIC, BF_INSTELLING_FK) VALUES
    (1, 'BE68539007547034 GKCCBEBB', '539', 'GKCCBEBB', 1),
    (2, 'BE71096123456769 GEBABEBB', '096', 'GEBABEBB', 2);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_BANKREKENINGFIRMA';

INSERT INTO FACTTEKST (TX_ID, TX_CODE, TX_DESCRIPTION, TX_TYPETEXT_FKP, TX_MAINGROUP_FK) VALUES
    (1, 'HOOFD', 'Hoofding De Zonnebloem', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TINV' AND P_CODE = 'H'), 1),
    (2, 'VOET', 'Betalen binnen de maand', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TINV' AND P_CODE = 'V'), 1),
    (3, 'HOOFD', 'Hoofding algemeen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TINV' AND P_CODE = 'H'), 0),
    (4, 'VOET', 'Voet algemeen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TINV' AND P_CODE = 'V'), 0);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_FACTTEKST';

INSERT INTO BETAALVOORWAARDE (TO_ID, TO_CODE, TO_DESCRIPTION, TO_DUEDATEDAYS, TO_DUEDATEMONTHS) VALUES
    (1, '30D', 'Dertig dagen na factuurdatum', 30, 0),
    (2, 'EVM', 'Einde volgende maand', 0, 1);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_BETAALVOORWAARDE';

-- No secret of the demo account is filled in: the school types its own.
INSERT INTO POMSENDER (POM_ID, POM_CODE, POM_SENDERCONTRACTNUMBER, POM_USERNAME, POM_PASSWORD, POM_BUCKET,
                       POM_BUCKETACCESSKEYID, POM_BUCKETSECRETACCESSKEY, POM_SENDERID, POM_MAINGROUP_FK) VALUES
    (1, 'POMBAZ', '1234567890', '', '', 'zonnebloem-facturen', '', '', 4711, 1);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_POMSENDER';

INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, DB_MAINGROUP_FK,
                        DB_PARTACC_FK, DB_NUMBER) VALUES
    (1, 'L1', 'Leveringen leerlingen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '3'), 'L', 'C', 1, 1, 0),
    (2, 'D1', 'Facturen leerlingen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'L', 'C', 1, 1, 12),
    (3, 'D2', 'Facturen personeel', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'P', 'C', 1, 1, 13),
    (4, 'C1', 'Creditnota''s leerlingen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '6'), 'L', 'C', 1, 1, 14),
    (5, 'F1', 'Betalingen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '9'), 'L', 'C', 1, 1, 0),
    (6, 'D3', 'Facturen Sint-Michiels', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'L', 'C', 2, 2, 21),
    (7, 'A3', 'Leveringen algemeen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '3'), 'L', 'C', 0, 0, 0),
    (8, 'A5', 'Facturen algemeen', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'L', 'C', 0, 0, 30),
    (9, 'A6', 'Creditnota''s personeel', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '6'), 'P', 'C', 0, 0, 31),
    (10, 'A9', 'Betalingen personeel', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '9'), 'P', 'C', 0, 0, 0);
UPDATE GENERATORS SET GEN_WAARDE = 10 WHERE GEN_NAAM = 'GEN_DETAILBOEK';

-- The print, mail and numbering data of the books of De Zonnebloem.
UPDATE DETAILBOEK SET DB_GROUP_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'GRPG' AND P_CODE = '1'),
       DB_TRANSFER_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TRSF' AND P_CODE = '1');
UPDATE DETAILBOEK SET DB_CAPTIONN = 'LEVERING', DB_CAPTIONF = 'NOTE D''ENVOI', DB_CAPTIOND = 'VERSENDUNG',
       DB_CAPTIONE = 'SENDING' WHERE DB_ID IN (1, 7);
UPDATE DETAILBOEK SET DB_CAPTIONN = 'FACTUUR', DB_CAPTIONF = 'FACTURE', DB_CAPTIOND = 'RECHNUNG',
       DB_CAPTIONE = 'INVOICE' WHERE DB_ID IN (2, 3, 6, 8);
UPDATE DETAILBOEK SET DB_CAPTIONN = 'CREDITNOTA', DB_CAPTIONF = 'NOTE DE CREDIT', DB_CAPTIOND = 'KREDITNOTA',
       DB_CAPTIONE = 'CREDIT NOTE' WHERE DB_ID IN (4, 9);
UPDATE DETAILBOEK SET DB_TEXTINVOICE2_FK = 1, DB_TEXTINVOICE_FK = 2, DB_BANKACCOUNTFIRM_FK = 1, DB_RESERVED4 = 1,
       DB_CREDITOR = 'De Zonnebloem', DB_CREDITORSTREET = 'Schoolstraat 1', DB_CREDITORTOWN = '2000 Antwerpen',
       DB_ELECTRONICINVOICE = '+', DB_POMSENDER_FK = 1, DB_SCHULDEISER_FK = 1,
       DB_MAILTITEL = 'Factuur [:Naam Iden:]',
       DB_MAILINHOUD = 'Beste [:Aanspreking Adres:] [:Naam Adres:], in bijlage de factuur van [:Voornaam Iden:].',
       DB_MAILTITEL_AM = 'Herinnering factuur',
       DB_MAILINHOUD_AM = 'Beste, de factuur van [:Voornaam Iden:] [:Naam Iden:] staat nog open.'
 WHERE DB_ID = 2;
UPDATE DETAILBOEK SET DB_BANKACCOUNTFIRM_FK = 1, DB_CREDITOR = 'De Zonnebloem' WHERE DB_ID = 5;
UPDATE DETAILBOEK SET DB_BANKACCOUNTFIRM_FK = 2, DB_TEXTINVOICE2_FK = 3, DB_TEXTINVOICE_FK = 4 WHERE DB_ID IN (8, 10);

INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) VALUES
    (1, 2, 1, 2025, 8),
    (2, 2, 2, 2025, 12),
    (3, 1, 2, 2026, 1),
    (4, 7, 1, 2025, 6),
    (5, 8, 2, 2026, 3);
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_DETAILBOEKSLOT';

INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_SUMTOTAL, CD_OGM,
                     CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL) VALUES
    (1, 2, 2025, 11, 2025120001, '2025-11-28', '2025-12-28', 4550000, '202512000176', 1, 1, 'Peeters', '1', 'Lotte',
     'L', '1', '-'),
    (2, 2, 2025, 11, 2025120002, '2025-11-28', '2025-12-28', 3200000, '202512000277', 2, 2, 'Janssens', '2', 'Wout',
     'L', '1', '-'),
    (3, 1, 2025, 10, 1, '2025-10-15', '2025-10-15', 1250000, '000000000101', 1, 1, 'Peeters', '1', 'Lotte', 'L', '1', '-');
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_COMMDOC';
