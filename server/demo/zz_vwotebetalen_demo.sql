-- The arrangements with other payers ("VWDB") a course of the demo centre
-- can have, with the row "?" no one ticks.

INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (98301, 'VWDB', '?', 'Niet ingevuld'),
    (98302, 'VWDB', 'WERKGEVER', 'Werkgever betaalt het inschrijvingsgeld'),
    (98303, 'VWDB', 'OCMW', 'OCMW betaalt het inschrijvingsgeld'),
    (98304, 'VWDB', 'VDAB', 'VDAB betaalt het inschrijvingsgeld');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);

-- The materials of the NT2 module variant of 2026-2027
-- (2 x 12,50 and 1 x 5,00) and a competence it requires.
INSERT INTO VWOINGMODULEVARIANTDETAIL (IMD_ID, IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE, IMD_OMSCHRIJVING,
                                       IMD_AANTAL, IMD_KOSTPRIJS, IMD_FLAGS) VALUES
    (98301, 97403, 'M', 'Cursusboek', 2, 12.50, 1),
    (98302, 97403, 'M', 'Woordenlijst', 1, 5.00, 0),
    (98303, 97403, 'C', 'Kan het Latijnse alfabet lezen', NULL, NULL, 0);
UPDATE GENERATORS SET GEN_WAARDE = 98303 WHERE GEN_NAAM = 'GEN_VWOINGMODULEVARIANTDETAIL';

-- What enrolment 97403 has to pay: its fee under accounting reference 123,
-- its books under none (0) and an extra fee without a reference (-1).
INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, VTB_SOURCE_FK,
                          VTB_REFERENTIETALLIX, VTB_BETAALDOP) VALUES
    (98301, 97403, 97403, 0, 95.00, NULL, 123, '2026-09-01 10:00:00'),
    (98302, 97403, 97403, 1, 25.00, 98301, 0, '2026-09-01 10:00:00'),
    (98303, 97403, 97403, 2, 10.00, NULL, -1, '2026-09-01 10:00:00');
UPDATE GENERATORS SET GEN_WAARDE = 98303 WHERE GEN_NAAM = 'GEN_VWOTEBETALEN';
