-- (Named to load after the demo rows of Warre's earlier enrolments.)
-- The payment overviews of the demo's arts school (institution 7702): the
-- second secretary took 15.00 by bank card from Warre Van den Broeck for
-- his enrolment of the school year 2024, which owed nothing, so that year
-- he paid too much and is owed a refund; the cash report of September 2024
-- shows a second user and method beside the payments of this year.
INSERT INTO DKOBETALING (DIB_ID, DIB_DKOINUIT_FK, DIB_BETAALDOP, DIB_BETAALWIJZE_FKP, DIB_BEDRAG, DIB_AANTAL,
                         DIB_REFERENTIE, DIB_ONTVANGENDOOR, DIB_FLAGS)
VALUES (30930, 31702, '2024-09-05', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CARD'), 150000,
        NULL, NULL, 902, 0);
-- (An id below the demo's last payment: the generator stays where it is.)
