-- Lotte Peeters (pupil 1, with her eID card) was entered twice more: once
-- for the school year before, with her own register number, a career line,
-- a certificate and her official address, and once for the year before
-- that, a record the department's register knows, which cannot be removed.
-- The merge of duplicate pupils ("Onderhoud dubbele leerlingen") finds all
-- three by name and birth date. The rows stay out of the demo school, whose
-- pupil count and pupil lists other tests pin.
INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM) VALUES
    (344001, 'Peeters', 'Lotte', 'peeters', 'lotte', 'V', '2014-03-12'),
    (344002, 'Peeters', 'Lotte', 'peeters', 'lotte', 'V', '2014-03-12');

INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER) VALUES
    (344001, 344001, 1, '2024-09-01', '2025-06-30', '3440011'),
    (344002, 344002, 1, '2023-09-01', '2024-06-30', NULL);

INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST) VALUES
    (344001, 344001, '2024-09-01', '2025-06-30', '+');

INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_COMMENTAAR) VALUES
    (344001, 344001, 41701, '2025-06-30', 'Eerste graad');

INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE) VALUES
    (344001, 344001, 13, 'Dorpsstraat', '1', '9000', 'Gent');

INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_ID3, ID_STATUSOBJECT) VALUES
    (344001, 1, 0, 344002, 344002, NULL, NULL, 1);
