-- The name, first name and code of the party a payment line is for, kept
-- with the line as the booking wrote them (they show in the lines list
-- also after the party's own record changed).
ALTER TABLE PAYMDET ADD COLUMN PDD_NAME VARCHAR(50);
ALTER TABLE PAYMDET ADD COLUMN PDD_FIRSTNAME VARCHAR(50);
ALTER TABLE PAYMDET ADD COLUMN PDD_IDCODE VARCHAR(10);

-- The payment methods of a payment line, code 3 the default.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_STANDAARD)
SELECT B.N + V.column1, V.column2, V.column3, V.column4, V.column5
FROM (SELECT MAX(N) AS N FROM (SELECT GEN_WAARDE AS N FROM GENERATORS WHERE GEN_NAAM = 'GEN_PARMTAB'
                                UNION ALL SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) A) B,
     (VALUES (1, 'PAYM', '1', 'Contant', '-'),
             (2, 'PAYM', '2', 'Domiciliëring', '-'),
             (3, 'PAYM', '3', 'Overschrijving', '+')) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = V.column2 AND P.P_CODE = V.column3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
