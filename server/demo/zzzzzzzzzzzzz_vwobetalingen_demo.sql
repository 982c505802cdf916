-- The payments tab on the demo centre: the ceiling types ("VWPO") a fee
-- correction writes, the training-voucher arrangement ("OPL_CHEQ" of
-- "VWDB") that the NT2 module accepts (120 lesson periods, so its careers
-- may be paid by vouchers; Spanish accepts none), and two payments of
-- enrolment 97403: one in cash and one by transfer that the accounting
-- export has locked (bit 1 of VWB_EXPORTFLAG), both under reference 123.
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (98701, 'VWPO', 'GEEN_PLAFOND', 'Geen plafond'),
    (98702, 'VWPO', 'PLAFOND', 'Plafond overschreden'),
    (98703, 'VWDB', 'OPL_CHEQ', 'Opleidingscheques');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);

UPDATE VWOMODULE SET VOM_DERDEBETALERREGELINGEN = '98302,98703' WHERE VOM_ID = 97401;

INSERT INTO VWOBETALING (VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_BETAALWIJZE_FKP, VWB_BEDRAG, VWB_BETAALDOP, VWB_FLAGS,
                         VWB_ONTVANGENDOOR, VWB_REFERENTIETALLIX, VWB_EXPORTFLAG, VWB_INFO) VALUES
    (98701, 97403, 97901, 50.00, '2026-09-01T10:05:00.000', 0, 1, 123, 0, 'Eerste schijf'),
    (98702, 97403, 97905, 30.00, '2026-09-15T09:00:00.000', 0, 1, 123, 2, 'Overschrijving, geboekt');
UPDATE GENERATORS SET GEN_WAARDE = 98702 WHERE GEN_NAAM = 'GEN_VWOBETALING' AND GEN_WAARDE < 98702;
