-- The old decree (school years up to 2017) on the demo's arts school
-- (institution 7702), as the old-decree enrolment wizard offers it: the
-- grades and sections of the old decree and its administrative groups of
-- music (one not official with its fees, one an experiment, one of the
-- higher grade with criteria), and the earlier option of a music pupil.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (31601, 'DKGR', '01', 'Hogere graad (vier jaar)', 'HG4', '1990-09-01', '2018-08-31'),
    (31602, 'DKGR', '02', 'Hogere graad volwassenen (vijf jaar)', 'HG5', '1990-09-01', '2018-08-31'),
    (31603, 'DKGR', '03', 'Lagere graad', 'LG', '1990-09-01', '2018-08-31'),
    (31604, 'DKGR', '04', 'Middelbare graad', 'MG', '1990-09-01', '2018-08-31'),
    (31605, 'DKGR', '05', 'Specialisatiegraad', 'SG', '1990-09-01', '2018-08-31'),
    (31606, 'DKGR', '06', 'Hogere graad', 'HG', '1990-09-01', '2018-08-31'),
    (31621, 'DKSC', '04', 'Sectie kinderen', NULL, '1990-09-01', '2018-08-31'),
    (31622, 'DKSC', 'NVT', 'Niet van toepassing', NULL, '1990-09-01', '2018-08-31');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- The music groups of the old decree; AG_TELLINGTYPES 256: an experiment.
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GELDIGTOT, AG_DKODOMEIN_FKP,
                      AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP, AG_TELLINGTYPES) VALUES
    (31601, '316601', 'Muziek - piano, middelbare graad, derde jaar', 'S', '1990-09-01', '2018-08-31', 7703, 31604,
     7723, NULL, 7741, 0),
    (31602, '316602', 'Muziek - instrument, hogere graad, eerste jaar', 'S', '1990-09-01', '2018-08-31', 7703, 31606,
     7721, NULL, 7741, 0),
    (31603, '316603', 'Muziek - piano, middelbare graad, tweede jaar', 'S', '1990-09-01', '2018-08-31', 7703, 31604,
     7722, 7731, 7741, 0),
    (31604, '316604', 'Muziek - piano, middelbare graad, tweede jaar volwassenen', 'S', '1990-09-01', '2018-08-31',
     7703, 31604, 7722, 7732, 7741, 256),
    (31605, '996605', 'Muziek - initiatieatelier piano', 'S', '1990-09-01', '2018-08-31', 7703, 31604, 7722, NULL,
     7741, 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);
INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK, IAG_BEDRAGNTOFF, IAG_BEDRAGREDUCTIENTOFF) VALUES
    (31601, 7702, 31601, 0, 0),
    (31602, 7702, 31602, 0, 0),
    (31603, 7702, 31603, 0, 0),
    (31604, 7702, 31604, 0, 0),
    (31605, 7702, 31605, 1200000, 800000);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IAG_ID) FROM INGADMGROEP)
 WHERE GEN_NAAM = 'GEN_INGADMGROEP' AND GEN_WAARDE < (SELECT MAX(IAG_ID) FROM INGADMGROEP);


-- The higher grade asks exactly one instrument and the music culture (the
-- subject groups of the school year 2017's file).
INSERT INTO DKOCRITERIA (DKC_ID, DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN,
                         DKC_MAX, DKC_FLAGS) VALUES
    (31601, 31602, 1, 31601, 'juist een instrument', 1, 1, 0),
    (31602, 31602, 2, 31602, 'muziekcultuur', 1, 1, 0);

-- Ines Ceulemans followed piano in the third year of the middle grade in
-- 2016: the music pupil the wizard proposes the higher grade's first year.
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
                   IU_STAMBOEKNUMMER, IU_CARRIERE, IU_FLAGS) VALUES
    (31601, 97403, 7702, '2016-09-01', '2017-06-30', '1600316', 6, 0);
INSERT INTO DKOINUIT (DIU_ID, DIU_INUIT_FK) VALUES (31601, 31601);
INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_FLAGS) VALUES
    (31601, 31601, 31601, 7782, 0);
INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
                         DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_FLAGS) VALUES
    (31601, 31601, '2016-09-01', '2017-06-30', 31601, 31601, 3, 7702, 7771, 16);
