-- The simulations of Sint-Michiels as their overview shows them: this
-- year's active one is used in the agenda, with its first A and B weeks
-- and the agenda access of substitutes from 3 days before to 5 days after
-- a substitution; the draft stays as it is, and last year's simulation is
-- locked. De Zonnebloem takes part in this year's active simulation.
UPDATE LESVERDELING SET LT_INAGENDA = '+', LT_WEKENA = 1 + 4 + 16, LT_WEKENB = 2 + 8 + 32,
       LT_AGENDAPERIODEVOOR = 3, LT_AGENDAPERIODENA = 5, LT_AANGEMAAKTOP = '2026-06-15T10:00:00.000'
 WHERE LT_ID = 1;
UPDATE LESVERDELING SET LT_AANGEMAAKTOP = '2026-06-20T14:30:00.000' WHERE LT_ID = 2;
UPDATE LESVERDELING SET LT_AANGEMAAKTOP = '2026-06-18T09:15:00.000' WHERE LT_ID = 3;
INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING, LT_ACTIEF, LT_VERSLEUTELD,
                          LT_AANGEMAAKTOP) VALUES
    (4, 2, 1, 'Lesverdeling 2025-2026', '-', '+', '2025-06-12T11:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_LESVERDELING';

INSERT INTO LESVERDELINGSCHOOL (LVS_ID, LVS_INSTELLING_FK, LVS_LESVERDELING_FK) VALUES
    (1, 2, 1), (2, 1, 1), (3, 2, 2), (4, 1, 3), (5, 2, 4);
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_LESVERDELINGSCHOOL';

-- De Zonnebloem's second lesson group: the whole of 6A with its first French
-- half.
INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) VALUES
    (4, 1, 2, '6A met Frans groep 1');
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_LESGROEP';
INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, LSD_OMSCHRIJVING,
                            LSD_KLASCODE) VALUES
    (7, 4, 0, 5, '6A', 'Zesde leerjaar A', '6A'),
    (8, 4, 2, 5, 'FR1', '6A Frans groep 1', '6A');
UPDATE GENERATORS SET GEN_WAARDE = 8 WHERE GEN_NAAM = 'GEN_LESGROEPDETAIL';
