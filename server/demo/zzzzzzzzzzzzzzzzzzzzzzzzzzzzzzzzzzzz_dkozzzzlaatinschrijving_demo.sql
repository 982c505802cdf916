-- (Named to load after the arts school's other demo rows.)
-- A late enrolment at the demo's arts school (institution 7702): Mathis
-- Hermans, a pupil of the demo school, enrolled on 12 October 2026, after
-- the count of October. He was enrolled with two first options: piano of
-- the second grade, whose general music culture he is exempted from on the
-- attest of the Academie Noorderkempen, and dance of the first grade, whose
-- visual-arts workshop he follows in the class BEELD-1. The financing check
-- of February finds the two first options. He has already enrolled for the
-- next school year, without options yet. The ids (287xx) lie below what
-- the generators hand out, which are left where they stand.
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING,
                   IU_STAMBOEKNUMMER, IU_CARRIERE, IU_FLAGS) VALUES
    (28701, 12, 7702, '2026-10-12', '2027-06-30', '2026-10-08T16:00:00.000', '2600012', 6, 0),
    (28702, 12, 7702, '2027-09-01', '2028-06-30', '2026-12-10T17:30:00.000', '2600012', 6, 0);

INSERT INTO DKOINUIT (DIU_ID, DIU_INUIT_FK) VALUES
    (28701, 28701),
    (28702, 28702);

INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP,
                            DKV_TOELATINGSVOORWAARDE_FKP, DKV_FLAGS) VALUES
    (28701, 28701, 7701, 7782, 18601, 0),
    (28702, 28701, 7702, 7782, 18601, 0);

INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_KLAS_FK, DKB_OFFICIEELVAK_FK,
                         DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP,
                         DKB_REDEN, DKB_FLAGS) VALUES
    (28701, 28701, '2026-10-12', '2027-06-30', NULL, 7704, 7704, NULL, 7702, 7772,
     'Attest Academie Noorderkempen', 16),
    (28702, 28702, '2026-10-12', '2027-06-30', 17601, 17601, 17601, 3, 7702, 7771, NULL, 16);
