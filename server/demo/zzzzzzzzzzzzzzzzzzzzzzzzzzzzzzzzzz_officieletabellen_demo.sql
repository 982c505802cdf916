-- The official-table screens: next to the department's rows ("O", "W"
-- for the modular tables) a few of the school's own ("U"), the kinds of
-- concordance, the captions of the external addresses' free fields and
-- their contact data, and the modular clusters and competences with their
-- links. Tables that other screens list whole (countries, administrative
-- groups, school holidays, dual learning) keep the rows they had.

-- Offices and subjects: one of the school's own beside the department's.
INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING, AM_ANCIENNITEITSAMBT) VALUES
    (332001, '99000001', 'U', 'Leraar projectwerking (eigen ambt)', '99000001');
UPDATE OFFICIEELVAK SET OV_RECORDTYPE = 'O' WHERE OV_ID = 7701;
INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_TAALVAK, OV_RECORDTYPE) VALUES
    (332001, '99000001', 'Projectwerking (eigen vak)', '1995-09-01', '2999-12-31', '-', 'U');

-- The administrative groups and the school holidays get no demo rows of
-- their own: every group and every holiday of the demo school shows in
-- the registers' combinations and in the institutions' calendars.

-- A municipality of the school's own (the countries' pickers of the
-- pupil screens show every demo country, so none is added here).
UPDATE GEMEENTE SET GM_RECORDTYPE = 'U' WHERE GM_ID = 8;

-- Pay scales: the minimum age.
UPDATE BAREMA SET BA_MINIMUMLEEFTIJD = 21 WHERE BA_ID = 1;
UPDATE BAREMA SET BA_MINIMUMLEEFTIJD = 22 WHERE BA_ID = 2;

-- The school holidays are the department's.
UPDATE SCHOOLVAKANTIE SET SVA_TYPERECORD = 'O' WHERE SVA_ID BETWEEN 1 AND 10;

-- Modules and trainings: the department's ("O", "W") and one of the
-- school's own.
UPDATE MODULE SET MO_RECORDTYPE = 'O' WHERE MO_ID IN (1, 2, 3, 4, 7805);
UPDATE MODULE SET MO_RECORDTYPE = 'W' WHERE MO_ID IN (7801, 7802, 7803, 7804);
UPDATE MODULE SET MO_RECORDTYPE = 'U' WHERE MO_ID = 7806;

-- Clusters and competences with their links.
INSERT INTO OFFCLUSTER (OCL_ID, OCL_CODE, OCL_OMSCHRIJVING, OCL_RECORDTYPE, OCL_BEGINDATUM, OCL_EINDDATUM) VALUES
    (332001, 'CL01', 'Basiszorg', 'O', '1900-09-01', '2999-06-30'),
    (332002, 'CL02', 'Magazijn', 'U', '1900-09-01', '2999-06-30');
INSERT INTO OFFCOMPETENTIE (OCO_ID, OCO_CODE, OCO_OMSCHRIJVING, OCO_RECORDTYPE, OCO_BEGINDATUM, OCO_EINDDATUM) VALUES
    (332001, 'CO01', 'Hygiënisch werken', 'O', '1900-09-01', '2999-06-30'),
    (332002, 'CO02', 'Communiceren met de zorgvrager', 'O', '1900-09-01', '2999-06-30'),
    (332003, 'CO03', 'Voorraad opvolgen', 'U', '1900-09-01', '2999-06-30');
INSERT INTO OFFCLUSTERCOMPETENTIE (OCC_ID, OCC_CLUSTER_FK, OCC_COMPETENTIE_FK) VALUES
    (332001, 332001, 332001);
INSERT INTO OFFMODULECLUSTER (OMC_ID, OMC_MODULE_FK, OMC_CLUSTER_FK) VALUES
    (332001, 2, 332001);
UPDATE GENERATORS SET GEN_WAARDE = 332010
WHERE GEN_NAAM IN ('GEN_OFFCLUSTER', 'GEN_OFFCOMPETENTIE', 'GEN_OFFCLUSTERCOMPETENTIE', 'GEN_OFFMODULECLUSTER');

-- Dual learning has no demo rows: its standard trajectories and their
-- qualifications come from the department's import.

-- The kinds of concordance of official subjects, and the captions of the
-- external addresses' first free field and first free parameter, with the
-- values of that parameter.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) VALUES
    (332001, 'CONTP', 'VERV', 'Vervangen', 'O'),
    (332002, 'CONTP', 'SPLIT', 'Gesplitst', 'O'),
    (332003, 'EAVVC', 'VELD1', 'Contactpersoon', 'U'),
    (332004, 'EAVVC', 'PARM1', 'Sector', 'U'),
    (332005, 'EAVP1', 'VERV', 'Vervoer', 'U'),
    (332006, 'EAVP1', 'CAT', 'Catering', 'U');

-- The external addresses: contact data.
UPDATE EXTERNADRES SET EA_TELEFOON = '09 210 94 91', EA_EMAIL = 'info@delijn-oost.be',
                       EA_WWW = 'https://www.delijn-oost.be', EA_VRIJVELD1 = 'Planning', EA_VRIJEPARAM1_FKP = 332005
WHERE EA_ID = 1;
UPDATE EXTERNADRES SET EA_GSM = '0475 12 34 56', EA_EMAIL = 'dirk.verstraete@example.be'
WHERE EA_ID = 2;
