-- The enrolment wizard finds the demo pupils by birth date and by national
-- number (Lars Jacobs) or bis number (Noor Maes, Fien Mertens); Lars and Fien
-- are brother and sister, and every demo pupil has an enrolment. A new
-- pupil of the administrator starts with these default values.
INSERT INTO GEBRUIKERSTANDAARDWAARDE (UP_ID, UP_USER_FK, UP_SCHERM, UP_CDSNAAM, UP_IDENT, UP_VALUE) VALUES
    (1, 0, 'TLEERLINGFICHEFORM', 'CDSLeerlingFiche', 'LL_THUISTAAL_FKP', '101');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_GEBRUIKERSTANDAARDWAARDE';
