-- The SEPA creditor of the demo school with its address, its Dom'80 number
-- and its reference pattern; it was renamed after the first mandates were
-- signed, so it carries two names. The mandates of a staff member and a
-- pupil get what the mandate fiche keeps.
UPDATE SCHULDEISER
   SET SH_STRAAT = 'Schoolstraat', SH_STRAATNR = '1', SH_GEMEENTE_FK = 2, SH_IDENTIFICATIEDOM80 = '12345678901',
       SH_EERSTEMANDAAT = 'ZD-MD-000001'
 WHERE SH_ID = 1;
INSERT INTO SCHULDEISERNAAM (SHN_ID, SHN_SCHULDEISER_FK, SHN_IDENTIFICATIE, SHN_NAAM) VALUES
    (1, 1, 'BE12ZZZ0123456789', 'Ouderraad Zonnedal'),
    (2, 1, 'BE12ZZZ0123456789', 'Oudervereniging Zonnedal');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_SCHULDEISERNAAM';
