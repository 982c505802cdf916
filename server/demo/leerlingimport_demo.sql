-- The codes the pupil imports fall back on when a file gives none: the
-- salutations of the father ("8"), the mother ("5") and the guardian
-- ("NVT") and the unknown philosophy of life. A code already present
-- stays.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'AANS', '5', 'Mevrouw (moeder)' FROM PARMTAB
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '5');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'AANS', '8', 'De heer (vader)' FROM PARMTAB
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '8');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'AANS', 'NVT', 'Niet van toepassing' FROM PARMTAB
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = 'NVT');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'LVBS', '?', 'Onbekend' FROM PARMTAB
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'LVBS' AND P_CODE = '?');
