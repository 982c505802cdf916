-- What the staff and pupil searches, the sibling pickers, the VT status, the
-- municipality look-up and the module look-up show in the demo school: the
-- staff's addresses, the pupils' parents, payers, places of birth and
-- brothers and sisters, the VT-status periods of a few pupils, more
-- countries and a municipality abroad, and a training with its modules.
--
-- Names that sound alike: the staff member Martens and the pupil Mertens,
-- the pupils Van den Broeck and Van Damme, and the first names Noor and
-- Nore.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'TPAD', 'C', 'Correspondentieadres' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'LLHIS', 'VTSTAT', 'VT-statuut' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- More countries: one that no longer exists, one that is no place of birth
-- or domicile, one the school made itself; and a municipality in Germany.
INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM, LN_ISOCODE, LN_EU, LN_AANVANGSDATUM, LN_EINDDATUM,
                    LN_FLAGS, LN_ACTIEF) VALUES
    (4, '00103', 'O', 'Duitsland', 'DE', '+', '1990-10-03', '2999-12-31', 0, '+'),
    (5, '00148', 'O', 'Joegoslavië', 'YU', '-', '1945-11-29', '2003-02-04', 0, '-'),
    (6, '00999', 'O', 'Onbepaald', '??', '-', '1900-01-01', '2999-12-31', 3, '+'),
    (7, '00601', 'E', 'Eigen land van de school', 'ZZ', '-', '1900-01-01', '2999-12-31', 0, '+');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LN_ID) FROM LANDEN) WHERE GEN_NAAM = 'GEN_LANDEN';

INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE,
                      GM_POSTCODE, GM_LAND_FK, GM_RECORDTYPE) VALUES
    (10, '52062', 'Aachen', 'Aachen', 'Aachen', '00103', '52062', 4, 'O');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(GM_ID) FROM GEMEENTE) WHERE GEN_NAAM = 'GEN_GEMEENTE';

-- The pupils' addresses point to their municipality; a few have a box.
UPDATE LEERLINGADRES
   SET LA_GEMEENTE_FK = (SELECT MIN(GM_ID) FROM GEMEENTE
                          WHERE GM_POSTNUMMER = LA_POSTNUMMER AND UPPER(GM_DEELGEMEENTE) = UPPER(LA_GEMEENTE))
 WHERE LA_GEMEENTE_FK IS NULL;
UPDATE LEERLINGADRES SET LA_STRAATBUS = 'A' WHERE LA_ID IN (3, 13);
UPDATE LEERLINGADRES SET LA_STRAATBUS = '0101' WHERE LA_ID = 7;

-- Parents, payers and places of birth.
UPDATE LEERLING SET LL_VADERNAAM = 'Peeters', LL_VADERVOORNAAM = 'Jan', LL_MOEDERNAAM = 'Claes',
                    LL_MOEDERVOORNAAM = 'An', LL_GEBOORTEGEMEENTE_FK = 1, LL_RIJKSREGISTERNR = '14031200246'
 WHERE LL_ID = 1;
UPDATE LEERLING SET LL_VADERNAAM = 'Janssens', LL_VADERVOORNAAM = 'Koen', LL_MOEDERNAAM = 'Wouters',
                    LL_MOEDERVOORNAAM = 'Sarah', LL_LASTENDRAGER = 'Wouters Sarah', LL_GEBOORTEGEMEENTE_FK = 5
 WHERE LL_ID = 2;
UPDATE LEERLING SET LL_VADERNAAM = 'Maes', LL_VADERVOORNAAM = 'Dirk', LL_GEBOORTEGEMEENTE_FK = 6
 WHERE LL_ID = 3;
UPDATE LEERLING SET LL_VADERNAAM = 'Willems', LL_VADERVOORNAAM = 'Tom', LL_MOEDERNAAM = 'Vermeulen',
                    LL_MOEDERVOORNAAM = 'Sara', LL_GEBOORTEGEMEENTE_FK = 1
 WHERE LL_ID = 6;
UPDATE LEERLING SET LL_VADERNAAM = 'Vermeulen', LL_VADERVOORNAAM = 'Pieter', LL_MOEDERNAAM = 'Vermeulen',
                    LL_MOEDERVOORNAAM = 'Sara', LL_GEBOORTEGEMEENTE_FK = 2
 WHERE LL_ID = 13;
UPDATE LEERLING SET LL_VADERNAAM = 'Van den Broeck', LL_VADERVOORNAAM = 'Luc', LL_GEBOORTEGEMEENTE_FK = 8
 WHERE LL_ID = 14;

-- Seppe Willems and Ella Vermeulen have the same mother.
INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK) VALUES (1, 6, 13);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BZ_ID) FROM LEERLINGBROERZUS) WHERE GEN_NAAM = 'GEN_LEERLINGBROERZUS';

-- The staff's official addresses; Katrien Van Acker also has an address
-- for her mail.
INSERT INTO PERSONEELADRES (PA_ID, PA_PERSONEEL_FK, PA_TYPEADRES_FKP, PA_STRAAT, PA_STRAATNR, PA_STRAATBUS,
                            PA_GEMEENTE_FK) VALUES
    (1, 1, 13, 'Lindenlaan', '4', NULL, 2),
    (2, 2, 13, 'Molenstraat', '17', 'B', 4),
    (3, 3, 13, 'Stationsplein', '2', '3.1', 1),
    (4, 4, 13, 'Kasteeldreef', '88', NULL, 5),
    (5, 5, 13, 'Meersstraat', '6', NULL, 6),
    (6, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'C'), 'Postbus', '120', NULL, 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PA_ID) FROM PERSONEELADRES) WHERE GEN_NAAM = 'GEN_PERSONEELADRES';

-- VT status: Lotte Peeters this school year and the last, Wout Janssens two
-- years ago (entered through the department's web service).
INSERT INTO LEERLINGHISTORIEK (LHI_ID, LHI_LEERLING_FK, LHI_TYPE_FKP, LHI_VAN, LHI_TOT, LHI_FLAGS) VALUES
    (1, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LLHIS' AND P_CODE = 'VTSTAT'), '2024-10-15', '2025-08-31', 0),
    (2, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LLHIS' AND P_CODE = 'VTSTAT'), '2025-09-01', '2026-08-31', 0),
    (3, 2, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LLHIS' AND P_CODE = 'VTSTAT'), '2023-09-01', '2024-08-31', 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LHI_ID) FROM LEERLINGHISTORIEK) WHERE GEN_NAAM = 'GEN_LEERLINGHISTORIEK';

-- A training of the nursing education with two of its modules, and a module
-- of no training.
INSERT INTO MODULE (MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_AFKORTING, MO_TYPE) VALUES
    (1, 'ZORG', 'Zorgkundige', 'Zorgkundige', 2),
    (2, 'BASZ', 'Basiszorg', 'Basiszorg', 1),
    (3, 'ZVAA', 'Zorgvaardigheden', 'Vaardigheden', 1),
    (4, 'EHBO', 'Eerste hulp', 'EHBO', 1);
INSERT INTO OPLEIDINGMODULE (OMO_ID, OMO_OPLEIDING_FK, OMO_MODULE_FK) VALUES
    (1, 1, 2),
    (2, 1, 3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(MO_ID) FROM MODULE) WHERE GEN_NAAM = 'GEN_MODULE';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OMO_ID) FROM OPLEIDINGMODULE) WHERE GEN_NAAM = 'GEN_OPLEIDINGMODULE';
