-- Group-wise documents on the demo school: the day of the zoo trip of class
-- 5A of De Zonnebloem (article ZOO, "Uitstap dierentuin"), Thursday 5 March
-- 2026, with the pupils' collected half-day codes of that day: Wout Janssens
-- ill in the morning, Fien Mertens absent in the afternoon, Noor Maes late
-- and Lars Jacobs on leave, and Seppe Willems a toddler whose presence was
-- reported.

INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN,
                                 LAF_FLAGS) VALUES
    (65101, 2, 2, '2026-03-05', 'V', 'Z', NULL, 0),
    (65102, 3, 3, '2026-03-05', 'V', '-', NULL, 0),
    (65103, 3, 3, '2026-03-05', 'N', 'L', NULL, 0),
    (65104, 4, 4, '2026-03-05', 'V', 'V', 'VA', 0),
    (65105, 4, 4, '2026-03-05', 'N', 'V', 'VA', 0),
    (65106, 5, 5, '2026-03-05', 'N', 'A', NULL, 0),
    (65107, 6, 6, '2026-03-05', 'V', '|', NULL, 4);
UPDATE GENERATORS SET GEN_WAARDE = 65107 WHERE GEN_NAAM = 'GEN_LEERLINGAFWEZIGHEID' AND GEN_WAARDE < 65107;
