-- The hour package of the demo's arts school (school 7702): Warre's dance
-- teacher, under his contract there, teaches dance technique (two of its
-- hours go over to the next school year) and has an administrative
-- assignment. The staffing, the inspection overviews, the SEMU counts and
-- the 50% list read the enrolments, options and course lines the
-- arts-school demo files already hold. The ids lie far above the
-- generators of the staff tables.
INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_EINDDATUM,
                      OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_VAK_FK, OP_VERVANGTPERSONEEL_FK, OP_TAO, OP_DKOOVERDRACHT)
VALUES
    (33101, 4, 30901, 7702, '2026-09-01', '2027-06-30', 80000, 220000, 7702, NULL, '-', 20000);
INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_EINDDATUM,
                      OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_TAO)
SELECT 33103, 4, 30901, 7702, '2026-09-01', '2027-06-30', 30000, 360000, MIN(AM_ID), '+' FROM AMBT;
