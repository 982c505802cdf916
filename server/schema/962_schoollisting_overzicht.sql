-- What the listing overviews read of a listing header besides its kind,
-- year and month: when it was read in, the remark typed with it and its
-- payment type (code table "TPSL"). A salary overview is a listing of kind
-- "SO"; its header is served from these rows.
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_DATUM TIMESTAMP;
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_OPMERKING VARCHAR(80);
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_TYPE_FKP INTEGER;
CREATE INDEX SCHOOLLISTING_JAARMAAND ON SCHOOLLISTING (SL_JAAR, SL_MAAND);

-- The payment types of a listing.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT B.N + V.column1, 'TPSL', V.column2, V.column3
FROM (SELECT MAX(N) AS N FROM (SELECT GEN_WAARDE AS N FROM GENERATORS WHERE GEN_NAAM = 'GEN_PARMTAB'
                                UNION ALL SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) A) B,
     (VALUES (1, 'MAAND', 'Maandelijkse betaling'), (2, 'AANVUL', 'Aanvullende betaling')) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = 'TPSL' AND P.P_CODE = V.column2);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
