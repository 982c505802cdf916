-- Mailing invoices on the demo school: Wout Janssens' family takes its
-- invoices electronically, his mother at a valid address and his father at
-- one the mail check refuses; the general pupils' invoice book A5 mails
-- through a POM sender without a bucket, while D1's sender has one and so
-- sends through POM.
UPDATE LEERLING SET LL_FLAGS = COALESCE(LL_FLAGS, 0) | 268435456 | 33554432 | 67108864,
                    LL_VADEREMAIL = 'dirk.janssens@@example.be', LL_MOEDEREMAIL = 'an.janssens@example.be'
 WHERE LL_ID = 2;

INSERT INTO POMSENDER (POM_ID, POM_CODE, POM_SENDERCONTRACTNUMBER, POM_USERNAME, POM_PASSWORD, POM_BUCKET,
                       POM_BUCKETACCESSKEYID, POM_BUCKETSECRETACCESSKEY, POM_SENDERID, POM_MAINGROUP_FK) VALUES
    (2, 'POMALG', '2234567890', '', '', '', '', '', 4712, 0);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_POMSENDER' AND GEN_WAARDE < 2;

UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '+', DB_POMSENDER_FK = 2,
       DB_MAILTITEL = 'Factuur [:Voornaam Iden:] [:Naam Iden:]',
       DB_MAILINHOUD = 'Beste [:Aanspreking Adres:] [:Naam Adres:],

In bijlage vindt u de factuur van [:Voornaam Iden:].

Met vriendelijke groeten,
Het secretariaat'
 WHERE DB_ID = 8;
