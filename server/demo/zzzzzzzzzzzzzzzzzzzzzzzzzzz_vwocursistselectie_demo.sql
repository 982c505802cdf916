-- What the participant selection of "CVO Zonnedal" chooses from besides
-- the centre's structure: the evaluation results of type "VWER" ("?" the
-- default code) with one of them given to Elst's career of this school
-- year, so that a selection on the evaluation result finds her.
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (93300, 'VWER', '?', 'Nog geen evaluatieresultaat'),
    (93301, 'VWER', 'GESLAAGD', 'Geslaagd'),
    (93302, 'VWER', 'NIETGESLAAGD', 'Niet geslaagd');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);
UPDATE VWOLOOPBAAN SET VL_EVALUATIERESULTAAT_FK = 93301, VL_EVALUATIERESULTAATDATUM = '2026-12-15' WHERE VL_ID = 97405;
