-- Functions held by staff of Sint-Michiels: Sofie Martens and Pieter
-- Coppens are both secondary teachers (the definition of the staff
-- evaluation's demo rows); Sofie's lines are personalised (one not
-- applicable, one to be evaluated, a specific task of her own), Pieter's
-- are the definition's. The definition prints its empty and personalised
-- description. Competences in two clusters with their indicators, the
-- levels wanted, and the competences of the function and of Sofie's.
UPDATE FUNCTIEBESCHRIJVING SET FB_GEPERSONALISEERDFORMULIER = 'ppers.arf' WHERE FB_ID = 154002;

INSERT INTO DIENSTVERBANDFUNCTIE (DU_ID, DU_DIENSTVERBAND_FK, DU_FUNCTIE_FK, DU_VAN, DU_TOT, DU_OPMERKING, DU_FLAGS,
                                  DU_VERANDERDDOOR) VALUES
    (170001, 4, 154002, '2024-09-01', NULL, 'Vakleerkracht wiskunde', 0, 'demo'),
    (170002, 5, 154002, '2024-09-01', NULL, NULL, 0, 'demo');

INSERT INTO DIENSTVERBANDFUNCTIEDETAIL (DUD_ID, DUD_DIENSTVERBANDFUNCTIE_FK, DUD_SECTIE_FKP, DUD_SOURCE_FK, DUD_VOLGORDE,
                                        DUD_CODE, DUD_OMSCHRIJVING, DUD_TYPERECORD, DUD_FLAGS, DUD_VERANDERDDOOR) VALUES
    (170001, 170001, 154001, 154004, 10, 'VAK', 'Geeft zijn vakken volgens de leerplannen.', 1, 2, 'demo'),
    (170002, 170001, 154001, 154005, 20, 'EVAL', 'Evalueert de leerlingen en neemt deel aan de klassenraden.', 1, 0, 'demo'),
    (170003, 170001, 154002, 154006, 30, 'VAKGR', 'Neemt deel aan de vakgroep.', 2, 0, 'demo'),
    (170004, 170001, 154003, 154007, 40, 'ICT', 'Coördineert het ICT-beleid van de school.', 3, 1, 'demo'),
    (170005, 170001, 154001, NULL, 50, 'STEM', 'Begeleidt het STEM-project van de tweede graad.', 3, 2, 'demo'),
    (170006, 170002, 154001, 154004, 10, 'VAK', 'Geeft zijn vakken volgens de leerplannen.', 1, 0, 'demo'),
    (170007, 170002, 154001, 154005, 20, 'EVAL', 'Evalueert de leerlingen en neemt deel aan de klassenraden.', 1, 0, 'demo'),
    (170008, 170002, 154002, 154006, 30, 'VAKGR', 'Neemt deel aan de vakgroep.', 2, 0, 'demo'),
    (170009, 170002, 154003, 154007, 40, 'ICT', 'Coördineert het ICT-beleid van de school.', 3, 0, 'demo');

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES
    (170001, 'CPCL', 'KERN', 'Kerncompetenties', NULL),
    (170002, 'CPCL', 'VAK', 'Vakspecifieke competenties', NULL),
    (170003, 'CPVN', '1', 'Basis', NULL),
    (170004, 'CPVN', '2', 'Gevorderd', NULL),
    (170005, 'CPNB', 'J1', 'Na één schooljaar', NULL),
    (170006, 'CPNB', 'J3', 'Na drie schooljaren', NULL);

INSERT INTO COMPETENTIE (CP_ID, CP_CLUSTER_FKP, CP_CODE, CP_NAAM, CP_VOLGORDE, CP_DEFINITIE, CP_FLAGS, CP_TYPE,
                         CP_VERANDERDDOOR) VALUES
    (170001, 170001, 'SAMEN', 'Samenwerken', 10, 'Werkt constructief samen met collega''s.', 0, 0, 'demo'),
    (170002, 170001, 'COMM', 'Communiceren', 20, 'Brengt informatie helder over.', 0, 0, 'demo'),
    (170003, 170002, 'DIDAC', 'Didactisch handelen', 30, 'Kiest werkvormen die bij de doelen passen.', 1, 0, 'demo');

INSERT INTO COMPETENTIEDETAIL (CPD_ID, CPD_COMPETENTIE_FK, CPD_VOLGORDE, CPD_OMSCHRIJVING, CPD_VERANDERDDOOR) VALUES
    (170001, 170001, 1, 'Deelt materiaal met de vakgroep.', 'demo'),
    (170002, 170001, 2, 'Neemt taken op in het team.', 'demo'),
    (170003, 170002, 1, 'Informeert ouders tijdig.', 'demo'),
    (170004, 170003, 1, 'Differentieert binnen de les.', 'demo');

INSERT INTO FUNCTIEBESCHRIJVINGCOMPETENTIE (FBC_ID, FBC_FUNCTIEBESCHRIJVING_FK, FBC_COMPETENTIE_FK, FBC_VEREISTNIVEAU_FKP,
                                            FBC_NIVEAUBEHALENOP_FKP, FBC_VERANDERDDOOR) VALUES
    (170001, 154002, 170001, 170003, 170005, 'demo'),
    (170002, 154002, 170003, 170004, 170006, 'demo');

INSERT INTO PERSONEELCOMPETENTIE (PSC_ID, PSC_DIENSTVERBANDFUNCTIE_FK, PSC_COMPETENTIE_FK, PSC_VEREISTNIVEAU_FKP,
                                  PSC_NIVEAUBEHALENOP_FKP, PSC_OPMERKING, PSC_FLAGS, PSC_VERANDERDDOOR) VALUES
    (170001, 170001, 170003, 170004, 170005, 'Coaching door de vakgroepvoorzitter.', 0, 'demo');

UPDATE GENERATORS SET GEN_WAARDE = 170002 WHERE GEN_NAAM = 'GEN_DIENSTVERBANDFUNCTIE';
UPDATE GENERATORS SET GEN_WAARDE = 170009 WHERE GEN_NAAM = 'GEN_DIENSTVERBANDFUNCTIEDETAIL';
UPDATE GENERATORS SET GEN_WAARDE = 170003 WHERE GEN_NAAM = 'GEN_COMPETENTIE';
UPDATE GENERATORS SET GEN_WAARDE = 170004 WHERE GEN_NAAM = 'GEN_COMPETENTIEDETAIL';
UPDATE GENERATORS SET GEN_WAARDE = 170002 WHERE GEN_NAAM = 'GEN_FUNCTIEBESCHRIJVINGCOMPETENTIE';
UPDATE GENERATORS SET GEN_WAARDE = 170001 WHERE GEN_NAAM = 'GEN_PERSONEELCOMPETENTIE';
