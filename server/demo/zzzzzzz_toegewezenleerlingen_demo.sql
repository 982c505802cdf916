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
