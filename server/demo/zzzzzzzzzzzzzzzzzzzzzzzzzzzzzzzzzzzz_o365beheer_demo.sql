-- Office 365 standard groups of the demo school: the pupils' entity of De
-- Zonnebloem allows its pupils' security groups of the institution and of
-- the classes, the staff entity the teachers' groups of the classes; De
-- Zonnebloem has its pupils' institution group already, without details for
-- a school year yet. (Lotte Peeters and Katrien Vanacker have an account,
-- the other pupils and staff members none.)
UPDATE OFFICECOMMENTITEIT SET OCE_FLAGS = 1 + 128 + 1024 WHERE OCE_ID = 1;
UPDATE OFFICECOMMENTITEIT SET OCE_FLAGS = 2 + 4194304 WHERE OCE_ID = 4;

INSERT INTO OFFICEDEFGROEP (ODG_ID, ODG_INSTELLING_FK, ODG_OFFICECOMMENTITEIT_FK, ODG_GROEPTYPE, ODG_DETAILTYPE,
                            ODG_CODE, ODG_OMSCHRIJVING, ODG_NICKNAME) VALUES
    (1, 1, 1, 0, 4, 'BAZ', 'BAZ leerlingen', 'BAZ_leerlingen');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_OFFICEDEFGROEP';
