-- The school year 2017 of the old decree on the demo's arts school
-- (institution 7702), as the old-decree enrolment wizard walks it: the
-- school year with its fees, the fifth and sixth years, official and
-- organised music subjects with numeric codes and the subject groups the
-- criteria of the higher grade count, classes of 2017 with their
-- grade/year flags in two class groups. The criteria of the higher grade
-- and a pupil's earlier option refer to the old decree's groups, which
-- the file of its grades, sections and groups (run after this one) adds.
-- The ids (316xx) lie far above what the generators hand out, which are
-- left where they stand.

INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT)
VALUES (31601, '2017', 'Schooljaar 2017-2018', '2017-2018', '2017-09-01', '2018-06-30', '2018-08-31');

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

-- The instruments and the music culture, as the higher grade's criteria
-- count them.
INSERT INTO DKOVAKKENGROEP (DVG_ID, DVG_CODE, DVG_OMSCHRIJVING) VALUES
    (31601, 'INSTOD', 'Instrument'),
    (31602, 'MCUOD', 'Muziekcultuur');
INSERT INTO DKOVAKKENGROEPDETAIL (DVD_ID, DVD_DKOVAKKENGROEP_FK, DVD_OFFICIEELVAK_FK) VALUES
    (31601, 31601, 31601),
    (31602, 31601, 31602),
    (31603, 31601, 31603),
    (31604, 31602, 31604);

-- The classes of 2017: flags 0x1000 the first year of the higher grade,
-- 0x80 the second year of the middle grade.
INSERT INTO DKOKLASSENGROEP (DKLG_ID, DKLG_INSTELLING_FK, DKLG_SCHOOLJAAR_FK, DKLG_CODE, DKLG_OMSCHRIJVING) VALUES
    (31601, 7702, 31601, 'HG-DI', 'Hogere graad dinsdag'),
    (31602, 7702, 31601, 'MG-WO', 'Middelbare graad woensdag');
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK,
                  KL_VESTIGINGSPLAATS_FK, KL_MAXLEERLINGEN, KL_PUNTENMAX, KL_JURYMAX, KL_DKOFLAGS,
                  KL_DKOKLASSENGROEP_FK) VALUES
    (31601, 7702, 31601, 'HG-PIA', 'Piano hogere graad', 3, 7702, 12, 100, 50, 4096, 31601),
    (31602, 7702, 31601, 'HG-MCU', 'Muziekcultuur hogere graad', 4, 7702, 20, 50, NULL, 4096, 31601),
    (31603, 7702, 31601, 'HG-VIO', 'Viool hogere graad', 4, 7703, 8, 100, 50, 4096, NULL),
    (31604, 7702, 31601, 'MG-PIA', 'Piano middelbare graad', 3, 7702, 12, 100, 50, 128, 31602),
    (31605, 7702, 31601, 'MG-MCU', 'Muziekcultuur middelbare graad', 4, 7702, 20, 50, NULL, 128, 31602);
INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES
    (31601, 31601, 31601),
    (31602, 31602, 31604),
    (31603, 31603, 31602),
    (31604, 31604, 31601),
    (31605, 31605, 31604);

-- The enrolment fees of 2017.
INSERT INTO DKOINSCHRIJFGELD (DKG_ID, DKG_INSTELLING_FK, DKG_SCHOOLJAAR_FK, DKG_BEDRAGJEUGDVOLLEDIG,
                              DKG_BEDRAGJEUGDREDUCTIE, DKG_BEDRAGJEUGDEXTRA, DKG_BEDRAGJEUGDEXTRARED,
                              DKG_BEDRAGVOLWASSENVOLLEDIG, DKG_BEDRAGVOLWASSENREDUCTIE, DKG_BEDRAGVOLWASSENEXTRA,
                              DKG_BEDRAGVOLWASSENEXTRARED, DKG_BEDRAGEXTRAMUZIEK, DKG_BEDRAGEXTRADANS,
                              DKG_BEDRAGEXTRAWOORD) VALUES
    (31601, 7702, 31601, 650000, 430000, 100000, 70000, 2700000, 1800000, 300000, 150000, 100000, 70000, 30000);
