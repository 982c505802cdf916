-- Criteria of the demo school's group-wise runs: pupils whose father is
-- Belgian, pupils born from 2015 on or in Gent, staff born in Gent and, in
-- the general main group, staff of Belgian nationality.
INSERT INTO CRITERIA (CI_ID, CI_MAINGROUP_FK, CI_CODE, CI_OMSCHRIJVING, CI_TYPE) VALUES
    (1, 1, 'BELG', 'Vader met Belgische nationaliteit', 1),
    (2, 1, 'JONG', 'Geboren vanaf 2015 of in Gent', 1),
    (3, 2, 'PSGENT', 'Personeel geboren in Gent', 1),
    (4, 0, 'PSBELG', 'Personeel met Belgische nationaliteit', 1);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_CRITERIA';

INSERT INTO CRITERIADETAIL (CID_ID, CID_CRITERIA_FK, CID_ANDOR, CID_NOT, CID_TABLENAME, CID_FIELDNAME, CID_OPERATOR,
                            CID_TYPE, CID_VALUE, CID_INTEGER, CID_DATE) VALUES
    (1, 1, '+', '-', 'Leerling Fiche', 'LL_VADERNATIONALITEIT_FK', '=', 4, '00150', 1, NULL),
    (2, 2, '+', '-', 'Leerling Fiche', 'LL_GEBOORTEDATUM', '>=', 2, '01/01/2015', NULL, '2015-01-01'),
    (3, 2, '-', '-', 'Leerling Fiche', 'LL_GEBOORTEGEMEENTE_FK', '=', 4, '9000', 1, NULL),
    (4, 3, '+', '-', 'Personeel Fiche', 'PS_GEBOORTEGEMEENTE_FK', '=', 4, '9000', 1, NULL),
    (5, 4, '+', '-', 'Personeel Fiche', 'PS_NATIONALITEIT_FK', '=', 4, '00150', 1, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_CRITERIADETAIL';
