-- The arrangements with other payers ("VWDB") a course of the demo centre
-- can have, with the row "?" no one ticks.

INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (98301, 'VWDB', '?', 'Niet ingevuld'),
    (98302, 'VWDB', 'WERKGEVER', 'Werkgever betaalt het inschrijvingsgeld'),
    (98303, 'VWDB', 'OCMW', 'OCMW betaalt het inschrijvingsgeld'),
    (98304, 'VWDB', 'VDAB', 'VDAB betaalt het inschrijvingsgeld');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);
