-- Invoicing of the demo school: the dossier uses main groups, part accounts
-- and both kinds of target groups; two main groups beside the built-in
-- one, two rubrics with articles, two staff groups and a target group of
-- every kind with members.
UPDATE FACTDOSSIER SET DS_NAME = 'Facturatie Zonnedal', DS_USEMAINGROUP = '+', DS_USETARGETGROUPIG = '+',
       DS_USETARGETGROUPAR = '+', DS_PARTACC = '+', DS_TYPENUMBERINVOICE = '0'
 WHERE DS_ID = 1;
INSERT INTO FACTDEELDOSSIER (DSA_ID, DSA_DOSSIER_FK, DSA_CODE, DSA_NAME) VALUES
    (1, 1, 'BAO', 'Basisonderwijs'),
    (2, 1, 'SO', 'Secundair onderwijs');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_FACTDEELDOSSIER';

INSERT INTO HOOFDGROEP (MG_ID, MG_CODE, MG_DESCRIPTION, MG_REFERENCE_FK, MG_REFERENCEDEFAULT, MG_RESERVED1) VALUES
    (1, 'BAZ', 'Basisschool De Zonnebloem', 1, '+', '-'),
    (2, 'SMZ', 'Sint-Michielscollege', 2, '-', '+');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_HOOFDGROEP';

INSERT INTO RUBRIEK (AG_ID, AG_CODE, AG_DESCRIPTION, AG_MAINGROUP_FK) VALUES
    (1, 'UITST', 'Uitstappen', 1),
    (2, 'MAALT', 'Maaltijden', 1),
    (3, 'BOEK', 'Boeken', 2);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_RUBRIEK';

INSERT INTO ARTIKEL (AR_ID, AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK) VALUES
    (1, 'ZOO', 'Uitstap dierentuin', 1),
    (2, 'THEA', 'Theaterbezoek', 1),
    (3, 'ZWEM', 'Zwemmen', 1),
    (4, 'WARM', 'Warme maaltijd', 2),
    (5, 'SOEP', 'Soep', 2),
    (6, 'WISK1', 'Handboek wiskunde 1', 3);
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_ARTIKEL';

INSERT INTO PERSGROEP (PP_ID, PP_CODE, PP_OMSCHRIJVING) VALUES
    (1, 'LKR', 'Leerkrachten'),
    (2, 'DIR', 'Directie en secretariaat');
INSERT INTO PERSGROEPLID (PGL_ID, PGL_PERSGROEP_FK, PGL_PERSONEEL_FK) VALUES
    (1, 1, 1),
    (2, 1, 2),
    (3, 2, 5);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_PERSGROEP';
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_PERSGROEPLID';

INSERT INTO DOELGROEP (GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE) VALUES
    (1, 'DERDE', 'Derde graad', 1, 1),
    (2, 'PERS', 'Personeel met maaltijden', 1, 3),
    (3, 'UITST', 'Uitstappen lagere school', 1, 4),
    (4, 'CVO', 'Cursisten Nederlands', 1, 5),
    (5, 'VWO', 'Volwassenen avondles', 1, 6),
    (6, 'DKO', 'Kunstacademie', 1, 7),
    (7, 'EERSTE', 'Eerste graad', 2, 1);
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_DOELGROEP';

-- Class groups 1 and 2 are the standard groups of 5A and 6A of De
-- Zonnebloem; 3 is 1A of Sint-Michiels; 7701 and 7702 are VWO classes.
INSERT INTO DOELGROEPIDEN (GRI_ID, GRI_TARGETGROUP_FK, GRI_IDENGROUP_FK) VALUES
    (1, 1, 1),
    (2, 1, 2),
    (3, 2, 1),
    (4, 4, 3),
    (5, 5, 7702),
    (6, 6, 4),
    (7, 7, 3);
UPDATE GENERATORS SET GEN_WAARDE = 7 WHERE GEN_NAAM = 'GEN_DOELGROEPIDEN';

INSERT INTO DOELGROEPARTIKEL (GRA_ID, GRA_TARGETGROUP_FK, GRA_ARTICLE_FK) VALUES
    (1, 3, 1),
    (2, 3, 2);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_DOELGROEPARTIKEL';
