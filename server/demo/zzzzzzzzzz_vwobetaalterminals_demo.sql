-- The payment methods of an adult-education payment ("BETW") and the two
-- card terminals at the desk of "CVO Zonnedal": one prints a ticket, the
-- other does not. Both are driven by the bridge on the secretariat's
-- workstation.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (97901, 'BETW', 'CONT', 'Contant', '2019-09-01', '2099-12-31'),
    (97902, 'BETW', 'CARD', 'Bancontact', '2019-09-01', '2099-12-31'),
    (97903, 'BETW', 'OPLCHK', 'Opleidingscheque', '2019-09-01', '2099-12-31'),
    (97904, 'BETW', 'OPLCHK_E', 'Elektronische opleidingscheque', '2019-09-01', '2099-12-31'),
    (97905, 'BETW', 'OVER', 'Overschrijving', '2019-09-01', '2099-12-31'),
    (97906, 'BETW', '?', 'Andere', '2019-09-01', '2099-12-31'),
    (97907, 'PTTY', 'DESK', 'Toonbankterminal', NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO PAYMENTTERMINAL (PT_ID, PT_CODE, PT_DESCRIPTION, PT_IDENTIFIER, PT_TERMINALTYPE_FKP, PT_PRINTTICKET,
                             PT_IP, PT_PORT) VALUES
    (97901, 'SEC1', 'Secretariaat balie 1', 'TERM-0001', 97907, '+', '127.0.0.1', '9001'),
    (97902, 'SEC2', 'Secretariaat balie 2 (zonder ticket)', 'TERM-0002', 97907, '-', '127.0.0.1', '9001');
UPDATE GENERATORS SET GEN_WAARDE = 97902 WHERE GEN_NAAM = 'GEN_PAYMENTTERMINAL';
