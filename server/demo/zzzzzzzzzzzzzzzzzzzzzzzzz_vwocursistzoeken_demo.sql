-- What the participant search of the search function finds on the centre
-- "CVO Zonnedal" by mobile phone and number plate: a mobile phone written
-- without blanks, and two number plates, one kept in capitals and one in
-- small letters.
UPDATE LEERLING SET LL_GSM = '0491234567', LL_NUMMERPLAAT = '1-ABC-413' WHERE LL_ID = 97413;
UPDATE LEERLING SET LL_NUMMERPLAAT = '2-xyz-415' WHERE LL_ID = 97415;
