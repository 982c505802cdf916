-- The standard certificates of the demo school (official rows of
-- institution 0, for any main structure) that a new certificate of an
-- institution starts from, an official certificate of Sint-Michiels, and
-- the career values awarding a certificate may write.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DPAT', 'A', 'Attest A' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DPAT', 'B', 'Attest B' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DPSB', 'GETUIG', 'Getuigschrift' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DPCT', 'CERT', 'Certificaat' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DPVK', 'DIPL', 'Diploma verpleegkunde' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'SBAB', 'SBAB', 'Studiebewijs alternerende beroepsopleiding' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_RECORDTYPE, AT_CODE, AT_NAAMOFFICIEEL, AT_NAAMAFDRUK,
                    AT_HOOFDSTRUCTUUR_FKP, AT_OFFSTUDIEBEWIJS_FK, AT_FORMULIER, AT_HOOFDATTEST, AT_OPNEMENINPV,
                    AT_REEKSPV, AT_OPTIES, AT_GELDIGVAN, AT_GELDIGTOT, AT_ZETLBATTEST, AT_LBATTEST_FKP) VALUES
    (80001, 0, 'O', 'A', 'Oriënteringsattest A', 'Attest A',
     NULL, 66001, 'GTGS.arf', '+', '+', 1, 0,
     '2000-09-01', '2999-12-31', '+', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DPAT' AND P_CODE = 'A')),
    (80002, 0, 'O', 'GBO', 'Getuigschrift basisonderwijs', 'Getuigschrift',
     NULL, 75002, 'GTGS.arf', '+', '+', 1, 0,
     '2000-09-01', '2999-12-31', '-', NULL),
    (80003, 0, 'O', 'DBSO', 'Getuigschrift deeltijds beroepssecundair onderwijs', 'Getuigschrift DBSO',
     NULL, NULL, 'dbso.arf', '-', '+', 0, 0,
     '2000-09-01', '2999-12-31', '-', NULL),
    -- An official certificate of Sint-Michiels, no longer valid: shown, never changed.
    (80010, 2, 'O', 'OFF', 'Officieel getuigschrift (vervallen)', 'Getuigschrift',
     (SELECT MIN(IP_ID) FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 2 AND IP_TYPE = 'HOOF' AND IP_CODE = '311'),
     75001, 'GTGS.arf', '+', '+', 1, 0, '2000-09-01', '2010-08-31', '-', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);
