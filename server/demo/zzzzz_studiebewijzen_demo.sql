-- Certificates of Sint-Michiels and the institution's texts their dialogs
-- offer: the attests, a B attest with its clause text, an A attest with
-- exclusions and a certificate of professional qualification of last
-- school year's first year A; standard clauses for the first and second
-- year (kinds 4 and 3), own competences (kind 2) and standard
-- exclusion lists, one with mandatory remediation. The department's tables
-- the dialogs choose from (education forms, finalities, groups, basic
-- options, qualifications) come with the school's official-tables import.

INSERT INTO INSTELLINGTEKST (TC_ID, TC_INSTELLING_FK, TC_TYPE, TC_CODE, TC_KORTEOMSCHRIJVING, TC_OMSCHRIJVING,
                             TC_FLAGS, TC_LEERJAAR_FKP) VALUES
    (41201, 2, '4', 'B1A', 'Niet naar 2A', 'Niet toegelaten tot het tweede leerjaar van de eerste graad', 0,
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = '1')),
    (41203, 2, '3', 'BASO', 'Geen ASO', 'Niet toegelaten tot het ASO', 0,
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = '2')),
    (41204, 2, '3', 'BTK', 'Geen TSO en KSO', 'Niet toegelaten tot het TSO en het KSO', 0,
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = '2')),
    (41211, 2, '2', 'VEIL', NULL, 'Werkt veilig volgens de voorschriften', 0, NULL),
    (41212, 2, '2', 'TEAM', NULL, 'Werkt in team', 0, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(TC_ID) FROM INSTELLINGTEKST)
 WHERE GEN_NAAM = 'GEN_INSTELLINGTEKST' AND GEN_WAARDE < (SELECT MAX(TC_ID) FROM INSTELLINGTEKST);

INSERT INTO STANDAARDSPECIFICATIE (SP_ID, SP_INSTELLING_FK, SP_CODE, SP_OMSCHRIJVING, SP_TEKSTSPECIFICATIE,
                                   SP_FLAGS) VALUES
    (41501, 2, 'KLASSIEK', 'Geen klassieke talen', 'Niet toegelaten tot Grieks-Latijn en Latijn', 1),
    (41502, 2, 'REMLAT', 'Latijn met remediëring', 'Niet toegelaten tot Latijn met 5 uur wiskunde; remediëring', 6);

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SP_ID) FROM STANDAARDSPECIFICATIE)
 WHERE GEN_NAAM = 'GEN_STANDAARDSPECIFICATIE';

INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL) VALUES
    (41701, 2, 'A', 'Oriënteringsattest A'),
    (41702, 2, 'B', 'Oriënteringsattest B'),
    (41703, 2, 'BK', 'Bewijs van beroepskwalificatie');

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);

INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, GT_TYPECLAUSULERING,
                           GT_CLAUSULERING, GT_FLAGS) VALUES
    (41801, 13, 41702, '2026-06-30', 0, 1, 'alle onderverdelingen TSO uitgezonderd elektromechanische technieken (TSO)', 0),
    (41802, 14, 41701, '2026-06-30', 0, -1, NULL, 0),
    (41803, 15, 41703, '2026-06-30', 0, -1, NULL, 0);

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(GT_ID) FROM GETUIGSCHRIFT) WHERE GEN_NAAM = 'GEN_GETUIGSCHRIFT';
