-- The accidents of the demo school in the current month: a work accident
-- of Bart De Wilde in De Zonnebloem (institution 1) and a school accident
-- of Ella Vermeulen in Sint-Michiels (institution 2) with an invoice to
-- refund. Each hangs on a document of its institution.

-- The kinds of location of an accident (code table "AOTL"); a new record
-- takes "NVT".
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (84001, 'AOTL', 'NVT', 'Niet van toepassing'),
    (84002, 'AOTL', 'BIN', 'Binnen'),
    (84003, 'AOTL', 'BUI', 'Buiten');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT) VALUES
    (9301, 1, CURRENT_DATE, 'Arbeidsongeval - preventie', '+'),
    (9302, 2, CURRENT_DATE, 'Arbeidsongeval - preventie', '+');
UPDATE GENERATORS SET GEN_WAARDE = 9302 WHERE GEN_NAAM = 'GEN_DOCUMENT' AND GEN_WAARDE < 9302;

INSERT INTO ARBEIDSONGEVALPREVENTIE (RO_ID, RO_DOCUMENT_FK, RO_PERSOON_FK, RO_PERSOONTYPE, RO_PERSOONNAAM,
                                     RO_PERSOONVOORNAAM, RO_PERSOONGESLACHT, RO_PERSOONFLAGS, RO_LETSELOMSCHRIJVING,
                                     RO_LETSELPLAATS, RO_LETSELFLAGS, RO_ONGEVALDATUM, RO_ONGEVALFLAGS,
                                     RO_ONGEVALPLAATSOMSCHRIJVING, RO_ONGEVALOMSCHRIJVING, RO_DIRECTEOORZAAKFLAGS,
                                     RO_RISICOBEPALINGVERWACHTEFFECT, RO_RISICOBEPALINGKANSHERHALING,
                                     RO_RISICOBEPALING, RO_NAAMPREVENTIEADVISEUR, RO_DOSSIERNRINTERN,
                                     RO_VERANDERDDOOR) VALUES
    (1, 9301, 2, 1, 'De Wilde', 'Bart', 'M', 2, 'Verstuikte enkel', 'Linkerenkel', 512, CURRENT_DATE, 2,
     'Trap naar de turnzaal', 'Uitgegleden op een natte trede.', 2, 3, 2, 2, 'An Peeters',
     SUBSTR(CAST(CURRENT_DATE AS VARCHAR(10)), 1, 4) || '/1', 'demo'),
    (2, 9302, 13, 2, 'Vermeulen', 'Ella', 'V', 32, 'Schaafwonde', 'Rechterknie', 8, CURRENT_DATE, 2,
     'Speelplaats', 'Gevallen tijdens de speeltijd.', 0, NULL, NULL, NULL, 'An Peeters',
     SUBSTR(CAST(CURRENT_DATE AS VARCHAR(10)), 1, 4) || '/2', 'demo');
UPDATE ARBEIDSONGEVALPREVENTIE SET RO_SOORTLOCATIE_FKP = 84001;
UPDATE ARBEIDSONGEVALPREVENTIE SET RO_ZIEKENFONDS = '+', RO_PV = '-', RO_TIJDENSFLAGS = 64, RO_OPGESTELDOP = CURRENT_DATE
 WHERE RO_ID = 2;
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_ARBEIDSONGEVALPREVENTIE';

INSERT INTO AOPMAATREGEL (AOM_ID, AOM_ARBEIDSONGEVALPREVENTIE_FK, AOM_TYPERECORD, AOM_OMSCHRIJVING, AOM_DOOR,
                          AOM_TEGEN) VALUES
    (1, 1, 1, 'Antislipstrips op de trap', 'Onderhoud', CURRENT_DATE);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_AOPMAATREGEL';

INSERT INTO ONGEVALFACTUUR (OAF_ID, OAF_ARBEIDSONGEVALPREVENTIE_FK, OAF_BEDRAG, OAF_OPNEMEN, OAF_DATUMFACTUUR,
                            OAF_DATUMAANMAAK) VALUES
    (1, 2, 35.5, '+', CURRENT_DATE, CURRENT_DATE);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_ONGEVALFACTUUR';
