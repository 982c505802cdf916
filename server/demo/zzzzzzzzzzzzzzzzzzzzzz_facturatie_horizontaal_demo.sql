-- The horizontal entry of deliveries on the demo school: the meal list
-- (warm meal and soup) of De Zonnebloem to enter the meals of many pupils
-- at once, and the collected half days of the first week of December 2026
-- with the deliveries of book L1: Noor Maes absent on Wednesday morning,
-- Lars Jacobs present only half a day on Wednesday, Wout Janssens sick on
-- Thursday afternoon; Seppe Willems was there all week.
INSERT INTO DOELGROEP (GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE) VALUES
    (1891, 'MAALT', 'Maaltijden', 1, 4);
UPDATE GENERATORS SET GEN_WAARDE = 1891 WHERE GEN_NAAM = 'GEN_DOELGROEP' AND GEN_WAARDE < 1891;
INSERT INTO DOELGROEPARTIKEL (GRA_ID, GRA_TARGETGROUP_FK, GRA_ARTICLE_FK) VALUES
    (1891, 1891, 4),
    (1892, 1891, 5);
UPDATE GENERATORS SET GEN_WAARDE = 1892 WHERE GEN_NAAM = 'GEN_DOELGROEPARTIKEL' AND GEN_WAARDE < 1892;

INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN,
                                 LAF_FLAGS) VALUES
    (18901, 3, 3, '2026-12-02', 'V', 'A', NULL, 0),
    (18902, 4, 4, '2026-12-02', 'N', 'H', NULL, 0),
    (18903, 2, 2, '2026-12-03', 'N', 'Z', NULL, 0);
UPDATE GENERATORS SET GEN_WAARDE = 18903 WHERE GEN_NAAM = 'GEN_LEERLINGAFWEZIGHEID' AND GEN_WAARDE < 18903;
