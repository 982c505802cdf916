-- The subject-model wizard on the demo school: Sint-Michiels' Latin
-- package of 2026-2027 (1ALAT), which a class group of its first year
-- follows, teaches mathematics, Dutch and geography. (The old-model points
-- model PM1 of the same institution is what "Rekenbladen in groep" offers.)
INSERT INTO VAKKENPAKKETVAK (VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_BASISVAK, VV_UREN) VALUES
    (15001, 2105, 13001, '+', 5),
    (15002, 2105, 13002, '+', 5),
    (15003, 2105, 13003, '-', 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VV_ID) FROM VAKKENPAKKETVAK)
 WHERE GEN_NAAM = 'GEN_VAKKENPAKKETVAK' AND GEN_WAARDE < (SELECT MAX(VV_ID) FROM VAKKENPAKKETVAK);
