-- Every main group of the demo school's invoicing has an account period in
-- the current school year 2026-2027, so that invoicing in any of them can
-- start on the work date.
INSERT INTO REKENINGPERIODE (AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK) VALUES
    (2870, 2026, 'ALG2627', 'Algemeen 2026-2027', '-', 0),
    (2871, 2026, 'SMZ2627', 'Sint-Michiels 2026-2027', '-', 2);
UPDATE GENERATORS SET GEN_WAARDE = 2871 WHERE GEN_NAAM = 'GEN_REKENINGPERIODE' AND GEN_WAARDE < 2871;
