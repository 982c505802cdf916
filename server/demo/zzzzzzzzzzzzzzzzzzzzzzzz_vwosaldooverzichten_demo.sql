-- The balance overviews and the follow-up of the accounting export on the
-- demo centre, school year 2026-2027: Jonckheere (97410) paid his fee in full;
-- Nijs (97414) paid part of his and got a discount of the maximum
-- invoice, as did Michiels (97413), who paid nothing yet, and Lenaerts (97412),
-- who paid part in cash without a reference. The amounts of Nijs carry
-- reference 125; his payment was exported (bit 1 of the export flag,
-- locked), that of Jonckheere under reference 126 is ready for the export (bit 0).
INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, VTB_FLAGS,
                          VTB_SOURCE_FK, VTB_EXPORTFLAG, VTB_REFERENTIETALLIX, VTB_BETAALDOP) VALUES
    (98321, 97410, 97410, 0, 60.00, 0, NULL, 0, 126, '2026-09-02T10:00:00.000'),
    (98322, 97414, 97414, 0, 80.00, 0, NULL, 0, 125, '2026-09-03T10:00:00.000'),
    (98323, 97414, 97414, 8, -10.00, 0, NULL, 0, 125, '2026-09-03T10:00:00.000'),
    (98324, 97413, 97413, 0, 95.00, 0, NULL, 0, -1, '2026-09-04T10:00:00.000'),
    (98325, 97413, 97413, 8, -20.00, 0, NULL, 0, -1, '2026-09-04T10:00:00.000'),
    (98326, 97412, 97412, 0, 95.00, 0, NULL, 0, -1, '2026-09-05T10:00:00.000'),
    (98327, 97412, 97412, 8, -15.00, 0, NULL, 0, -1, '2026-09-05T10:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 98327 WHERE GEN_NAAM = 'GEN_VWOTEBETALEN' AND GEN_WAARDE < 98327;
UPDATE GENERATORS SET GEN_WAARDE = 126 WHERE GEN_NAAM = 'GEN_EXPORTTALLIXREF' AND GEN_WAARDE < 126;

INSERT INTO VWOBETALING (VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_BETAALWIJZE_FKP, VWB_BEDRAG, VWB_BETAALDOP, VWB_FLAGS,
                         VWB_ONTVANGENDOOR, VWB_REFERENTIETALLIX, VWB_EXPORTFLAG, VWB_VESTIGING_FK, VWB_INFO) VALUES
    (98721, 97410, 97905, 60.00, '2026-09-10T09:00:00.000', 0, 1, 126, 1, 7701, 'Overschrijving'),
    (98722, 97414, 97901, 30.00, '2026-09-03T10:05:00.000', 0, 1, 125, 2, 7701, 'Eerste schijf, geboekt'),
    (98723, 97412, 97901, 50.00, '2026-09-05T10:05:00.000', 0, 1, -1, 0, 97401, 'Contant');
UPDATE GENERATORS SET GEN_WAARDE = 98723 WHERE GEN_NAAM = 'GEN_VWOBETALING' AND GEN_WAARDE < 98723;
