-- The old decree of the demo's arts school in 2017 as the tests of the
-- old-decree enrolment pages need it beside the demo's grades, sections
-- and groups: the school year 2017, the fifth and sixth years, official
-- and organised music subjects with numeric codes,
-- the criteria of the higher grade over two subject groups, classes of 2017
-- with their grade/year flags in two class groups, and the music history
-- of Ines Ceulemans, who followed the third year of the middle grade in
-- 2016.

INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT)
VALUES (17601, '2017', 'Schooljaar 2017-2018', '2017-2018', '2017-09-01', '2018-06-30', '2018-08-31');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (31611, 'KGLJ', '5', 'Vijfde leerjaar', NULL, '1990-09-01', '2018-08-31'),
    (31612, 'KGLJ', '6', 'Zesde leerjaar', NULL, '1990-09-01', '2018-08-31');

-- The official subjects of the old decree carry numeric codes.
INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (31601, '3101', 'Piano (oud decreet)', '1990-09-01', '2018-08-31', 'S'),
    (31602, '3102', 'Viool (oud decreet)', '1990-09-01', '2018-08-31', 'S'),
    (31603, '3103', 'Gitaar (oud decreet)', '1990-09-01', '2018-08-31', 'S'),
    (31604, '3104', 'Muziekcultuur (oud decreet)', '1990-09-01', '2018-08-31', 'S');
INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_OFFICIEELVAK_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES
    (31601, 7702, 31601, 'PIA-OD', 'Piano'),
    (31602, 7702, 31602, 'VIO-OD', 'Viool'),
    (31603, 7702, 31603, 'GIT-OD', 'Gitaar'),
    (31604, 7702, 31604, 'MCU-OD', 'Muziekcultuur');

-- The higher grade asks exactly one instrument and the music culture.
INSERT INTO DKOVAKKENGROEP (DVG_ID, DVG_CODE, DVG_OMSCHRIJVING) VALUES
    (31601, 'INSTOD', 'Instrument'),
    (31602, 'MCUOD', 'Muziekcultuur');
INSERT INTO DKOVAKKENGROEPDETAIL (DVD_ID, DVD_DKOVAKKENGROEP_FK, DVD_OFFICIEELVAK_FK) VALUES
    (31601, 31601, 31601),
    (31602, 31601, 31602),
    (31603, 31601, 31603),
    (31604, 31602, 31604);
INSERT INTO DKOCRITERIA (DKC_ID, DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN,
                         DKC_MAX, DKC_FLAGS) VALUES
    (31601, 31602, 1, 31601, 'juist een instrument', 1, 1, 0),
    (31602, 31602, 2, 31602, 'muziekcultuur', 1, 1, 0);

-- The classes of 2017: flags 0x1000 the first year of the higher grade,
-- 0x80 the second year of the middle grade.
INSERT INTO DKOKLASSENGROEP (DKLG_ID, DKLG_INSTELLING_FK, DKLG_SCHOOLJAAR_FK, DKLG_CODE, DKLG_OMSCHRIJVING) VALUES
    (31601, 7702, 17601, 'HG-DI', 'Hogere graad dinsdag'),
    (31602, 7702, 17601, 'MG-WO', 'Middelbare graad woensdag');
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK,
                  KL_VESTIGINGSPLAATS_FK, KL_MAXLEERLINGEN, KL_PUNTENMAX, KL_JURYMAX, KL_DKOFLAGS,
                  KL_DKOKLASSENGROEP_FK) VALUES
    (31601, 7702, 17601, 'HG-PIA', 'Piano hogere graad', 3, 7702, 12, 100, 50, 4096, 31601),
    (31602, 7702, 17601, 'HG-MCU', 'Muziekcultuur hogere graad', 4, 7702, 20, 50, NULL, 4096, 31601),
    (31603, 7702, 17601, 'HG-VIO', 'Viool hogere graad', 4, 7703, 8, 100, 50, 4096, NULL),
    (31604, 7702, 17601, 'MG-PIA', 'Piano middelbare graad', 3, 7702, 12, 100, 50, 128, 31602),
    (31605, 7702, 17601, 'MG-MCU', 'Muziekcultuur middelbare graad', 4, 7702, 20, 50, NULL, 128, 31602);
INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES
    (31601, 31601, 31601),
    (31602, 31602, 31604),
    (31603, 31603, 31602),
    (31604, 31604, 31601),
    (31605, 31605, 31604);

-- Ines Ceulemans followed piano in the third year of the middle grade.
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
                   IU_STAMBOEKNUMMER, IU_CARRIERE, IU_FLAGS) VALUES
    (31601, 97403, 7702, '2016-09-01', '2017-06-30', '1600316', 6, 0);
INSERT INTO DKOINUIT (DIU_ID, DIU_INUIT_FK) VALUES (31601, 31601);
INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_FLAGS) VALUES
    (31601, 31601, 31601, 7782, 0);
INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
                         DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_FLAGS) VALUES
    (31601, 31601, '2016-09-01', '2017-06-30', 31601, 31601, 3, 7702, 7771, 16);

-- The enrolment fees of 2017.
INSERT INTO DKOINSCHRIJFGELD (DKG_ID, DKG_INSTELLING_FK, DKG_SCHOOLJAAR_FK, DKG_BEDRAGJEUGDVOLLEDIG,
                              DKG_BEDRAGJEUGDREDUCTIE, DKG_BEDRAGJEUGDEXTRA, DKG_BEDRAGJEUGDEXTRARED,
                              DKG_BEDRAGVOLWASSENVOLLEDIG, DKG_BEDRAGVOLWASSENREDUCTIE, DKG_BEDRAGVOLWASSENEXTRA,
                              DKG_BEDRAGVOLWASSENEXTRARED, DKG_BEDRAGEXTRAMUZIEK, DKG_BEDRAGEXTRADANS,
                              DKG_BEDRAGEXTRAWOORD) VALUES
    (31601, 7702, 17601, 650000, 430000, 130000, 70000, 2700000, 1800000, 300000, 150000, 100000, 70000, 30000);
