-- Group-wise documents on the demo school: a museum trip of class 5A of De
-- Zonnebloem on Thursday 5 March 2026, and the pupils' collected half-day
-- codes of that day: Wout Janssens ill in the morning, Fien Mertens absent
-- in the afternoon, Noor Maes late and Lars Jacobs on leave, and Seppe
-- Willems a toddler whose presence was reported.
INSERT INTO ARTIKEL (AR_ID, AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AR_PRICE) VALUES
    (901, 'MUSEUM', 'Uitstap museum', 1, 123500);
UPDATE GENERATORS SET GEN_WAARDE = 901 WHERE GEN_NAAM = 'GEN_ARTIKEL' AND GEN_WAARDE < 901;

INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN,
                                 LAF_FLAGS) VALUES
    (9101, 2, 2, '2026-03-05', 'V', 'Z', NULL, 0),
    (9102, 3, 3, '2026-03-05', 'V', '-', NULL, 0),
    (9103, 3, 3, '2026-03-05', 'N', 'L', NULL, 0),
    (9104, 4, 4, '2026-03-05', 'V', 'V', 'VA', 0),
    (9105, 4, 4, '2026-03-05', 'N', 'V', 'VA', 0),
    (9106, 5, 5, '2026-03-05', 'N', 'A', NULL, 0),
    (9107, 6, 6, '2026-03-05', 'V', '|', NULL, 4);
UPDATE GENERATORS SET GEN_WAARDE = 9107 WHERE GEN_NAAM = 'GEN_LEERLINGAFWEZIGHEID' AND GEN_WAARDE < 9107;
