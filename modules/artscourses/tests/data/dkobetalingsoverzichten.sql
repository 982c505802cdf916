-- The payment overviews at the arts school of the demo (institution 7702):
-- on the work date the second secretary takes 25.00 by bank card from Ella,
-- whose fee was paid already, and in November she brought one training
-- voucher of 20.00: Ella paid 45.00 too much. Warre paid 5.00 cash at her
-- desk the day before his web enrolment; his vouchers are the demo's.
INSERT INTO DKOBETALING (DIB_ID, DIB_DKOINUIT_FK, DIB_BETAALDOP, DIB_BETAALWIJZE_FKP, DIB_BEDRAG, DIB_AANTAL, DIB_REFERENTIE,
                         DIB_ONTVANGENDOOR, DIB_FLAGS)
VALUES (32101, 14001, '2026-12-17', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CARD'), 250000, NULL,
        NULL, 902, 0),
       (32102, 14001, '2026-11-02', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'OPLCHK'), 200000, 1,
        'OC-2026-0031', 902, 0),
       (32103, 14002, '2026-08-26', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CONT'), 50000, NULL,
        NULL, 902, 0);
