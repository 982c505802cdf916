-- The pupil selection and the web enrolments at the arts school (7702).
-- School year 2024 (and 2023): Lotte born 1 September 2010 (mother's
-- address chosen), Mats born 2 September 2010 with three course lines in
-- one piano option and all three mail choices but only his mother's
-- address, and one payment; Noor born 1 September 2009, enrolled from 2023
-- into 2024, her own address chosen. School year 2025: three enrolments
-- made on the website and not yet approved: Ruben in a group "99..." with
-- a register number, Saar (not official) without one, Tibo with one.
INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM, LL_EMAIL,
                      LL_VADEREMAIL, LL_MOEDEREMAIL, LL_FLAGS) VALUES
    (36101, 'Aerts', 'Lotte', 'aerts', 'lotte', 'V', '2010-09-01', NULL, NULL, 'moeder.aerts@ouders.test', 67108864),
    (36102, 'Bosmans', 'Mats', 'bosmans', 'mats', 'M', '2010-09-02', '  ', NULL, 'moeder.bosmans@ouders.test', 117440512),
    (36103, 'Claes', 'Noor', 'claes', 'noor', 'V', '2009-09-01', 'noor.claes@leerling.test', 'vader.claes@ouders.test', NULL, 16777216),
    (36104, 'Dierickx', 'Ruben', 'dierickx', 'ruben', 'M', '2012-03-04', NULL, NULL, NULL, 0),
    (36105, 'Engels', 'Saar', 'engels', 'saar', 'V', '2013-05-06', NULL, NULL, NULL, 0),
    (36106, 'Franssens', 'Tibo', 'franssens', 'tibo', 'M', '2011-07-08', NULL, NULL, NULL, 0);
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER,
                   IU_CARRIERE, IU_FLAGS) VALUES
    (36101, 36101, 7702, '2024-09-02', '2025-06-30', '2436101', 6, 0),
    (36102, 36102, 7702, '2024-09-02', '2025-06-30', '2436102', 6, 0),
    (36103, 36103, 7702, '2023-09-04', '2025-06-30', '2336103', 6, 0),
    (36104, 36104, 7702, '2025-09-01', '2026-06-30', '2536104', 6, 0),
    (36105, 36105, 7702, '2025-09-02', '2026-06-30', NULL, 6, 0),
    (36106, 36106, 7702, '2025-09-03', '2026-06-30', '2536106', 6, 0);
INSERT INTO DKOINUIT (DIU_ID, DIU_INUIT_FK) VALUES
    (36101, 36101), (36102, 36102), (36103, 36103), (36104, 36104), (36105, 36105), (36106, 36106);
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GELDIGTOT, AG_DKODOMEIN_FKP,
                      AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP, AG_DKOSTUDIERICHTING_FKP) VALUES
    (36101, '996101', 'Muziek - piano, niet officieel', 'S', '2018-09-01', NULL, 7703, 7712, 7721, 7731, 7741, 7752);
INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_FLAGS) VALUES
    (36101, 36101, 7701, 7781, 0),
    (36102, 36102, 7701, 7781, 0),
    (36103, 36103, 7701, 7781, 0),
    (36104, 36104, 36101, 7782, 50),
    (36105, 36105, 7701, 7782, 50),
    (36106, 36106, 7702, 7781, 48);
INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
                         DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_FLAGS, DKB_SCORE) VALUES
    (36101, 36101, '2024-09-02', '2025-06-30', 7701, 7701, 3, 7702, 7771, 16, NULL),
    (36102, 36102, '2024-09-02', '2025-06-30', 7701, 7701, 3, 7702, 7771, 16, 8250),
    (36103, 36102, '2024-09-09', '2025-06-30', 7702, 7702, 4, 7702, 7771, 16, NULL),
    (36104, 36102, '2024-09-16', '2025-06-30', 7701, 7701, 3, 7702, 7771, 16, NULL),
    (36105, 36103, '2023-09-04', '2025-06-30', 7701, 7701, 3, 7702, 7771, 16, NULL);
INSERT INTO DKOBETALING (DIB_ID, DIB_DKOINUIT_FK, DIB_BETAALDOP, DIB_BEDRAG, DIB_REFERENTIE, DIB_ONTVANGENDOOR) VALUES
    (36101, 36102, '2024-09-02', 1040000, 'Bancontact', 1);
