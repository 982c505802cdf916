-- The care parameters of the childcare fiscal attest (code table "OPVG"):
-- "MXDT" holds in P_EXTRA the maximum day rate the attests use (a text such
-- as "15,70"); left empty, the legal maximum of the period applies.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT (SELECT MAX(N) FROM (SELECT GEN_WAARDE AS N FROM GENERATORS WHERE GEN_NAAM = 'GEN_PARMTAB'
                            UNION ALL SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) B) + 1,
       'OPVG', 'MXDT', 'Maximum dagtarief opvang', '';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB) WHERE GEN_NAAM = 'GEN_PARMTAB';
