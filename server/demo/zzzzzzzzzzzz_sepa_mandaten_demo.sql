-- The SEPA creditor of the demo school with its address, its Dom'80 number
-- and its reference pattern; it was renamed after the first mandates were
-- signed, so it carries two names. The mandates of a staff member and a
-- pupil get what the mandate fiche keeps.
UPDATE SCHULDEISER
   SET SH_STRAAT = 'Schoolstraat', SH_STRAATNR = '1', SH_GEMEENTE_FK = 2, SH_IDENTIFICATIEDOM80 = '12345678958',
       SH_EERSTEMANDAAT = 'ZD-MD-000001'
 WHERE SH_ID = 1;
INSERT INTO SCHULDEISERNAAM (SHN_ID, SHN_SCHULDEISER_FK, SHN_IDENTIFICATIE, SHN_NAAM) VALUES
    (1, 1, 'BE12ZZZ0123456789', 'Ouderraad Zonnedal'),
    (2, 1, 'BE12ZZZ0123456789', 'Oudervereniging Zonnedal');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_SCHULDEISERNAAM';

-- Bart De Wilde's mandate: signed under the old name, collected before
-- (the next collection is a following one) and with a changed reference
-- still to report. Lars Jacobs's mandate waits for its first collection.
UPDATE MANDAAT
   SET MD_SCHULDEISERNAAM_FK = 1, MD_REKENINGHOUDER = 'De Wilde Bart', MD_ONDERTEKENING = '2023-09-01',
       MD_EERSTE = '-', MD_EERSTEINTERN = '-', MD_EERSTEINVORDERING = '2023-10-05', MD_LAATSTEINVORDERING = '2025-11-05',
       MD_WIJZIGIDENTIFICATIE = '+', MD_WIJZIGIDENTIFICATIEINTERN = '+', MD_IDENTIFICATIEVORIG = 'ZD-PS-0001'
 WHERE MD_ID = 1;
UPDATE MANDAAT
   SET MD_SCHULDEISERNAAM_FK = 2, MD_REKENINGHOUDER = 'Jacobs Bart', MD_ONDERTEKENING = '2025-09-01'
 WHERE MD_IDENTIFICATIE = 'ZD-LL-0004';
-- Fien Mertens: her parents' old Dom'80 domiciliation, to be migrated at the
-- first collection; the number is on her enrolment too.
UPDATE LEERLING SET LL_BANKREKENING = 'BE44734055555545', LL_BANKREKENINGBIC = 'KREDBEBB' WHERE LL_ID = 5 AND LL_BANKREKENING IS NULL;
UPDATE INUIT SET IU_DOMICILIERING = '123456789002' WHERE IU_LEERLING_FK = 5;
INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_SCHULDEISERNAAM_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE,
                     MD_REKENINGHOUDER, MD_ONDERTEKENING, MD_MIGRATIEDOM80, MD_MIGRATIEDOM80INTERN, MD_IDENTIFICATIEDOM80)
SELECT MAX(MD_ID) + 1, 1, 2, 'L', 5, 'ZD-LL-0005', 'Mertens Fien', '2025-09-01', '+', '+', '123456789002' FROM MANDAAT;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(MD_ID) FROM MANDAAT) WHERE GEN_NAAM = 'GEN_MANDAAT';
