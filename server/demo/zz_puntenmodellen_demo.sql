-- Points models of De Zonnebloem for the points-model screen: the models run
-- until 30 June 2999, an attitude model to choose, and a second model of the
-- sixth year (PM6B) on the same period and subject models, given to no
-- class.
UPDATE PUNTENMODEL SET MU_TOT = '2999-06-30' WHERE MU_TOT IS NULL;

INSERT INTO ATTITUDEMODEL (DM_ID, DM_INSTELLING_FK, DM_CODE, DM_OMSCHRIJVING) VALUES
    (1, 1, 'ATT6', 'Attitudes zesde leerjaar');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_ATTITUDEMODEL';

INSERT INTO PUNTENMODEL (MU_ID, MU_CODE, MU_OMSCHRIJVING, MU_OPTIES, MU_INSTELLING_FK, MU_VAN, MU_TOT,
                         MU_PERIODEMODEL_FK, MU_VAKKENMODEL_FK, MU_MAXOPMERKINGLENGTE) VALUES
    (3, 'PM6B', 'Puntenmodel zesde leerjaar (nieuw)', 1, 1, '2025-09-01', '2999-06-30', 1, 1, 200);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_PUNTENMODEL';
