-- The assigned pupils and groups: the memo type under which an institution
-- keeps its role map, and the class titular among the contact-person
-- types of the primary school (the secondary school has none, so its map
-- cannot be made until one is added).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (9482, 'ISMM', 'ROLMAP', 'Rollen van klascontactpersonen');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING, IP_RECORDTYPE) VALUES
    (6100, 1, 'TPKP', 'TITU', 'Klastitularis', 'U');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB)
 WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTAB' AND GEN_WAARDE < (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB);

-- Lesson units of the sixth year of De Zonnebloem (this school year and
-- the one before), French split in two halves.
INSERT INTO LESEENHEID (LE_ID, LE_KLAS_FK, LE_CODE, LE_OMSCHRIJVING, LE_KLASPARTITIE) VALUES
    (1, 5, 'FR1', 'Frans groep 1', 'FRANS'),
    (2, 5, 'FR2', 'Frans groep 2', 'FRANS'),
    (3, 1, 'FR1', 'Frans groep 1', 'FRANS');
INSERT INTO LESEENHEIDLEERLING (LEL_ID, LEL_LESEENHEID_FK, LEL_INUIT_FK) VALUES
    (1, 1, 1), (2, 1, 2), (3, 1, 3), (4, 2, 4), (5, 2, 5), (6, 2, 6);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_LESEENHEID';
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_LESEENHEIDLEERLING';
