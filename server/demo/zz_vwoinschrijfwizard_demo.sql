-- The code tables of the enrolment wizard's participant page, with the
-- rows "ONBEKEND" (the default of a new person) and "?" (left out of the
-- lists), residence documents with their validity and the adult-education
-- data of two participants (Raes born in Belgium, Segers abroad).
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, VWA_AANVANGSDATUM, VWA_EINDDATUM) VALUES
    (97701, 'VWHD', 'ONBEKEND', 'Onbekend', NULL, NULL),
    (97702, 'VWHD', 'SO', 'Diploma secundair onderwijs', NULL, NULL),
    (97703, 'VWHD', '?', 'Niet ingevuld', NULL, NULL),
    (97711, 'VWWS', 'ONBEKEND', 'Onbekend', NULL, NULL),
    (97712, 'VWWS', 'WERK', 'Werkend', NULL, NULL),
    (97713, 'VWWS', '?', 'Niet ingevuld', NULL, NULL),
    (97721, 'VWVD', '0', 'Belgische identiteitskaart', '1900-01-01', '2999-12-31'),
    (97722, 'VWVD', '16', 'Vreemdelingenkaart E+', '2010-01-01', '2999-12-31'),
    (97723, 'VWVD', '12', 'Vreemdelingenkaart B (vervallen)', '2000-01-01', '2020-12-31'),
    (97731, 'VAST', 'ONBEKEND', 'Onbekend', NULL, NULL),
    (97732, 'VAST', 'BED', 'Bediende', NULL, NULL),
    (97733, 'VAST', '?', 'Niet ingevuld', NULL, NULL),
    (97741, 'VDSO', 'ONBEKEND', 'Onbekend', NULL, NULL),
    (97742, 'VDSO', 'JA', 'Diploma secundair behaald', NULL, NULL),
    (97743, 'VDSO', '?', 'Niet ingevuld', NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);

INSERT INTO LEERLINGCVO (CLL_ID, CLL_LEERLING_FK, CLL_WERKSITUATIE_FK, CLL_ARBEIDSSTATUUT_FK, CLL_DIPLOMASOSTATUS_FK,
                         CLL_HOOGSTEDIPLOMA_FK, CLL_DIPLOMALAND_FK, CLL_VERBLIJFSDOCUMENT_FK, CLL_NUMMERPLAAT) VALUES
    (97701, 97418, 97712, 97732, 97742, 97702, 1, 97721, '1ABC123'),
    (97702, 97419, 97711, 97731, 97741, 97701, 2, 97722, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(CLL_ID) FROM LEERLINGCVO) WHERE GEN_NAAM = 'GEN_LEERLINGCVO';

-- The nationalities are valid over the whole range the enrolment wizard
-- filters them on.
UPDATE NATIONALITEIT SET NA_GELDIGVAN = '1900-01-01' WHERE NA_GELDIGVAN IS NULL;
UPDATE NATIONALITEIT SET NA_GELDIGTOT = '2999-12-31' WHERE NA_GELDIGTOT IS NULL;
