-- The arts school of the demo (institution 7702, music, word and dance) as
-- its browse screens are tried on: two rooms, three classes of the school
-- year 2026 and one of 2025, each with its organised subject and teacher,
-- and its teachers: two staff members of the demo who also teach at the
-- arts school (the demo has the contract of the second) and Ann Smets, who
-- left it before the work year. (The demo school itself has no more of
-- them: earlier tests pin its classes and the teachers of the arts school.)
INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING) VALUES
    (12501, 7702, 'K01', 'Pianolokaal'),
    (12502, 7703, 'DZ1', 'Danszaal Parkwijk');

-- A contract at the arts school that ended (the demo has those of Warre's
-- dance teacher and of Sofie Martens).
INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (12503, 5, 7702, 7702, '1990-09-01', '2024-08-31');

-- Three classes of the school year 2026 and one of 2025.
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK,
                  KL_VESTIGINGSPLAATS_FK, KL_LOKAAL_FK, KL_MAXLEERLINGEN) VALUES
    (12501, 7702, 2, 'PIA-2A', 'Piano tweede graad, groep A', 3, 7702, 12501, 8),
    (12502, 7702, 2, 'DANS-1', 'Hedendaagse dans eerste graad', 4, 7703, 12502, 16),
    (12503, 7702, 2, 'VOORDR-3', 'Voordracht derde graad', 3, 7702, NULL, 12),
    (12504, 7702, 1, 'PIA-2A', 'Piano tweede graad, groep A', 3, 7702, 12501, 8);
INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES
    (12501, 12501, 7701),
    (12502, 12502, 7702),
    (12503, 12503, 7703),
    (12504, 12504, 7701);
