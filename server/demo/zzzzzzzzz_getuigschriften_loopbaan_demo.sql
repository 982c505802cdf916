-- The certificates tab of a career line: the official certificates with a
-- rule of their own, a certificate type of institution 2 for each, an
-- A-attest with exclusions (series rule 2), and a first-year group of each
-- stream (1A in the A-stream, 1B).

INSERT INTO OFFSTUDIEBEWIJS (OSB_ID, OSB_CODE, OSB_AFKORTING, OSB_OMSCHRIJVING) VALUES
    (75001, '473', 'C', 'Oriënteringsattest C'),
    (75002, '474', 'GBO', 'Getuigschrift basisonderwijs'),
    (75003, '475', 'GGBO', 'Getuigschrift gelijkwaardig met basisonderwijs'),
    (75004, '284', 'GEENGBO', 'Geen getuigschrift basisonderwijs behaald');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OSB_ID) FROM OFFSTUDIEBEWIJS)
 WHERE GEN_NAAM = 'GEN_OFFSTUDIEBEWIJS' AND GEN_WAARDE < (SELECT MAX(OSB_ID) FROM OFFSTUDIEBEWIJS);

INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_OFFSTUDIEBEWIJS_FK, AT_FORMULIER, AT_OPTIES,
                    AT_REEKSPV, AT_HOOFDATTEST) VALUES
    (75101, 2, 'AU', 'Oriënteringsattest A met uitsluitingen', 66001, 'GTGS.arf', 0, 2, '+'),
    (75102, 2, 'C', 'Oriënteringsattest C', 75001, 'GTGS.arf', 0, 0, '+'),
    (75103, 2, 'GBO', 'Getuigschrift basisonderwijs', 75002, 'GTGS.arf', 0, 0, '+'),
    (75104, 2, 'GGBO', 'Getuigschrift gelijkwaardig met basisonderwijs', 75003, 'GTGS.arf', 0, 0, '+'),
    (75105, 2, 'GEENGBO', 'Geen getuigschrift basisonderwijs behaald', 75004, 'GTGS.arf', 0, 0, '-'),
    (75106, 2, 'BK953', 'Bewijs van beroepskwalificatie', 66003, 'GTGS.arf', 0, 0, '+'),
    (75107, 2, 'OB', 'Oriënteringsattest B', 66002, 'GTGS.arf', 0, 0, '+'),
    (75108, 2, 'OA', 'Oriënteringsattest A', 66001, 'GTGS.arf', 0, 0, '+');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);

-- The groups take their grade, year in grade and kind of year from the
-- department's code tables ("KGGR", "KGLG", "KGSL") once these are imported.
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GRAAD_FKP, AG_LEERJAARINGRAAD_FKP,
                      AG_SOORTLEERJAAR_FKP) VALUES
    (75201, '1A', '1ste leerjaar A', 'S', '2000-09-01',
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '1'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGLG' AND P_CODE = '1'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGSL' AND P_CODE = 'A')),
    (75202, '1B', '1ste leerjaar B', 'S', '2000-09-01',
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGGR' AND P_CODE = '1'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGLG' AND P_CODE = '1'), NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);
