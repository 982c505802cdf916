-- What the participant search of the search function finds on the centre
-- "CVO Zonnedal": a participant whose name has an apostrophe and whose first
-- name has an accent, with a mobile phone written without blanks, and two
-- number plates, one kept in capitals and one in small letters. The sort
-- names and sound-alike numbers are the server's.
UPDATE LEERLING SET LL_NAAM = 'M''Bala', LL_VOORNAAM = 'Noëlle', LL_GSM = '0491234567',
                    LL_NUMMERPLAAT = '1-ABC-413'
 WHERE LL_ID = 97413;
UPDATE LEERLING SET LL_NUMMERPLAAT = '2-xyz-415' WHERE LL_ID = 97415;
