-- The official-table screens: next to the department's rows ("O", "W"
-- for the modular tables) a few of the school's own ("U") in each table,
-- the kinds of concordance and the captions of the external addresses'
-- free fields, the modular clusters and competences with their links, a
-- standard trajectory of dual learning with its qualifications, and a
-- holiday of one day.

-- Offices and subjects: one of the school's own beside the department's.
INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING, AM_ANCIENNITEITSAMBT) VALUES
    (332001, '99000001', 'U', 'Leraar projectwerking (eigen ambt)', '99000001');
UPDATE OFFICIEELVAK SET OV_RECORDTYPE = 'O' WHERE OV_ID = 7701;
INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_TAALVAK, OV_RECORDTYPE) VALUES
    (332001, '99000001', 'Projectwerking (eigen vak)', '1995-09-01', '2999-12-31', '-', 'U');

-- Administrative groups: one of the school's own. (An official group
-- needs its grade, year in grade and form of education for the
-- certificate checks, codes the demo school does not have.)
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_RECORDTYPE, AG_OMSCHRIJVING, AG_OMSCHRIJVINGVOLLEDIG, AG_GELDIGVAN,
                      AG_GELDIGTOT, AG_TELLINGTYPES, AG_HOOFDSTRUCTUUR_FKP, AG_OFFOSPOPLEIDING_FK) VALUES
    (332001, '999001', 'U', 'Eigen groep', 'Eigen groep van de school', '1900-01-01', '2999-12-31', 2, 9003, 0);

-- A municipality of the school's own (the countries' pickers of the
-- pupil screens show every demo country, so none is added here).
UPDATE GEMEENTE SET GM_RECORDTYPE = 'U' WHERE GM_ID = 8;

-- Pay scales: the minimum age.
UPDATE BAREMA SET BA_MINIMUMLEEFTIJD = 21 WHERE BA_ID = 1;
UPDATE BAREMA SET BA_MINIMUMLEEFTIJD = 22 WHERE BA_ID = 2;

-- School holidays: the department's, and a day of the school's own that
-- falls on a Saturday.
UPDATE SCHOOLVAKANTIE SET SVA_TYPERECORD = 'O' WHERE SVA_ID BETWEEN 1 AND 10;
INSERT INTO SCHOOLVAKANTIE (SVA_ID, SVA_SCHOOLJAAR_FK, SVA_VAN, SVA_VANUUR, SVA_TOT, SVA_TOTUUR, SVA_OMSCHRIJVING,
                            SVA_FLAGS, SVA_TYPERECORD) VALUES
    (332001, 2, '2027-05-01', 1, '2027-05-01', 2, 'Dag van de arbeid', 0, 'U');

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
