-- Sint-Michiels' class-council texts (advice, kind 10; motivation, kind
-- 11) and two clauses kept from before 2015 (kinds 0 and 1) that wait for
-- conversion to structured clauses.

INSERT INTO INSTELLINGTEKST (TC_ID, TC_INSTELLING_FK, TC_TYPE, TC_CODE, TC_OMSCHRIJVING, TC_FLAGS) VALUES
    (41221, 2, '10', 'ADVSTUD', 'De klassenraad raadt aan de studiemethode bij te sturen.', 0),
    (41222, 2, '10', 'ADVWISK', 'De klassenraad raadt extra oefening in wiskunde aan.', 0),
    (41223, 2, '11', 'MOTTEK', 'Onvoldoende beheersing van de basisleerstof.', 0),
    (41231, 2, '0', 'OASO', 'Niet toegelaten tot het ASO', 0),
    (41232, 2, '1', 'OHAN', 'Niet toegelaten tot de onderverdeling Handel', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(TC_ID) FROM INSTELLINGTEKST)
 WHERE GEN_NAAM = 'GEN_INSTELLINGTEKST' AND GEN_WAARDE < (SELECT MAX(TC_ID) FROM INSTELLINGTEKST);
