-- Lesson groups of the simulations and the pupil groups of their lines:
-- Sint-Michiels groups its two classes of this school year and the two
-- modern languages of 2A, De Zonnebloem the two French halves of 6A.
INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) VALUES
    (1, 2, 2, '1A, 2A'),
    (2, 2, 2, '2A talen'),
    (3, 1, 2, '6A Frans');
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_LESGROEP';
INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, LSD_OMSCHRIJVING,
                            LSD_KLASCODE) VALUES
    (1, 1, 0, 6, '1A', 'Eerste jaar A-stroom', '1A'),
    (2, 1, 0, 7, '2A', 'Tweede jaar A-stroom', '2A'),
    (3, 2, 2, 1, 'DU', '2A Duits', '2A'),
    (4, 2, 2, 2, 'SP', '2A Spaans', '2A'),
    (5, 3, 2, 5, 'FR1', '6A Frans groep 1', '6A'),
    (6, 3, 2, 6, 'FR2', '6A Frans groep 2', '6A');
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_LESGROEPDETAIL';

-- The lines' pupil groups, one of each kind: a class, a class group, a
-- lesson unit and a lesson group.
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 2, LTD_GROEPTYPE = 0, LTD_GROEP_FK = 6, LTD_GROEPNAAM = '1A'
 WHERE LTD_ID = 1;
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 2, LTD_GROEPTYPE = 1, LTD_GROEP_FK = 7, LTD_GROEPNAAM = '2A 2A'
 WHERE LTD_ID = 2;
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 2, LTD_GROEPTYPE = 2, LTD_GROEP_FK = 1, LTD_GROEPNAAM = '2A DU'
 WHERE LTD_ID = 3;
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 2, LTD_GROEPTYPE = 3, LTD_GROEP_FK = 1, LTD_GROEPNAAM = '1A, 2A'
 WHERE LTD_ID = 4;
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 2, LTD_GROEPTYPE = 3, LTD_GROEP_FK = 2, LTD_GROEPNAAM = '2A talen'
 WHERE LTD_ID = 5;
UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 1, LTD_GROEPTYPE = 3, LTD_GROEP_FK = 3, LTD_GROEPNAAM = '6A Frans'
 WHERE LTD_ID = 6;

