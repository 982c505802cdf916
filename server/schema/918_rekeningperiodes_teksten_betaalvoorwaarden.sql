-- What the invoicing master data adds to the account periods, invoice texts
-- and payment terms that entering documents made: the numbered lines of an
-- invoice text (per language, TID_SERIAL the order), how a payment term
-- computes a discount for early payment, and the code tables of payment
-- terms: their type ("TRMP"), how a discount is calculated ("DSCL", both
-- with code "1" as the default row) and the kind of term ("TRMD").
CREATE TABLE FACTTEKSTLIJN (
    TID_ID INTEGER PRIMARY KEY,
    TID_TEXTINVOICE_FK INTEGER NOT NULL REFERENCES FACTTEKST (TX_ID) ON DELETE CASCADE,
    TID_LANGUAGE_FKP INTEGER,
    TID_SERIAL INTEGER NOT NULL,
    TID_DESCRIPTION VARCHAR(255),
    TID_CHANGEDBY VARCHAR(30),
    TID_CHANGEDON TIMESTAMP
);
CREATE INDEX FACTTEKSTLIJN_TEKST ON FACTTEKSTLIJN (TID_TEXTINVOICE_FK, TID_SERIAL);
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_FACTTEKSTLIJN', 0);

ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_TYPE_FKP INTEGER;
ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_CALCUL_FKP INTEGER;
ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_DISCOUNTTOSUBTRACT CHAR(1) NOT NULL DEFAULT '-';
ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_DISCOUNTDAYS INTEGER;
ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_PERCENT CURRENCY;
ALTER TABLE BETAALVOORWAARDE ADD COLUMN TO_DOMICIL CHAR(1) NOT NULL DEFAULT '-';

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_STANDAARD)
SELECT B.N + V.column1, V.column2, V.column3, V.column4, V.column5
FROM (SELECT MAX(N) AS N FROM (SELECT GEN_WAARDE AS N FROM GENERATORS WHERE GEN_NAAM = 'GEN_PARMTAB'
                                UNION ALL SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) A) B,
     (VALUES (1, 'TRMP', '1', 'Betalingstermijn', '+'),
             (2, 'TRMP', '2', 'Betalingstermijn met korting', '-'),
             (3, 'DSCL', '1', 'Geen korting', '+'),
             (4, 'DSCL', '2', 'Korting op het totaal', '-'),
             (5, 'DSCL', '3', 'Korting op het totaal zonder btw', '-'),
             (6, 'TRMD', '1', 'Na factuurdatum', '-'),
             (7, 'TRMD', '2', 'Einde maand', '-'),
             (8, 'TRMD', '3', 'Einde maand na factuurdatum', '-')) V
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB P WHERE P.P_TYPE = V.column2 AND P.P_CODE = V.column3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
