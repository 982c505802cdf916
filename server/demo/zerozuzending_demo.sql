-- What the submission screens show of the demo school: the main structures
-- each institution sends under, in its code table "HOOF" (De Zonnebloem
-- teaches nursery and primary classes, Sint-Michiels full-time and
-- part-time secondary), the folders under the workstation's Zerozu folder
-- where each writes its files, and Sint-Michiels as a school of the
-- community education network (bit value 4 of IS_FLAGS), whose files may
-- also be copied there. The contact persons of the kind "EDIS" are those of
-- werklijsten_demo.sql.

INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING)
SELECT MAX(IP_ID) + 1, 1, 'HOOF', '111', 'Gewoon kleuteronderwijs' FROM INSTELLINGPARMTAB;
INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING)
SELECT MAX(IP_ID) + 1, 1, 'HOOF', '211', 'Gewoon lager onderwijs' FROM INSTELLINGPARMTAB;
INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING)
SELECT MAX(IP_ID) + 1, 2, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs' FROM INSTELLINGPARMTAB;
INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING)
SELECT MAX(IP_ID) + 1, 2, 'HOOF', '312', 'Deeltijds beroepssecundair onderwijs' FROM INSTELLINGPARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB) WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTAB';

UPDATE INSTELLING SET IS_ZEROZUTOSEND = 'BAZ/ZEND', IS_ZEROZURECEIVEG = 'BAZ/ONTVANG',
                      IS_ZEROZURECEIVEL = 'BAZ/LEESBAAR' WHERE IS_ID = 1;
UPDATE INSTELLING SET IS_ZEROZUTOSEND = 'SMZ/ZEND', IS_ZEROZURECEIVEG = 'SMZ/ONTVANG',
                      IS_ZEROZURECEIVEL = 'SMZ/LEESBAAR', IS_FLAGS = IS_FLAGS + 4 WHERE IS_ID = 2;
