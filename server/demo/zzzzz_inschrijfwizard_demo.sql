-- The enrolment wizard's search: Mila Zwaenepoel, born on the same day as
-- Lars Jacobs but known without national or bis number, is the candidate
-- the wizard offers when a number typed for that birth date belongs to
-- nobody. She is Lars's half-sister and not enrolled anywhere yet. Noor Maes
-- (bis number) and Fien Mertens (bis number) are the other pupils it finds
-- by number.
INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
                      LL_VADERNAAM, LL_VADERVOORNAAM, LL_MOEDERNAAM, LL_MOEDERVOORNAAM)
SELECT MAX(LL_ID) + 1, 'Zwaenepoel', 'Mila', 'zwaenepoel', 'mila', 'V', '2014-01-30', 'Zwaenepoel', 'Bram',
       'Mertens', 'Katrien'
FROM LEERLING;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LL_ID) FROM LEERLING) WHERE GEN_NAAM = 'GEN_LEERLING';

INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK)
SELECT (SELECT MAX(BZ_ID) + 1 FROM LEERLINGBROERZUS), 4, LL_ID FROM LEERLING WHERE LL_NAAMSORT = 'zwaenepoel';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BZ_ID) FROM LEERLINGBROERZUS) WHERE GEN_NAAM = 'GEN_LEERLINGBROERZUS';

-- The default values a new pupil of the administrator starts with.
INSERT INTO GEBRUIKERSTANDAARDWAARDE (UP_ID, UP_USER_FK, UP_SCHERM, UP_CDSNAAM, UP_IDENT, UP_VALUE) VALUES
    (1, 0, 'TLEERLINGFICHEFORM', 'CDSLeerlingFiche', 'LL_THUISTAAL_FKP', '101');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_GEBRUIKERSTANDAARDWAARDE';
