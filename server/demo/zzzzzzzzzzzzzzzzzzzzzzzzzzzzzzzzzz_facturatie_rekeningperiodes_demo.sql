-- The general main group of the demo school's invoicing has an account
-- period in the current school year 2026-2027 too, as De Zonnebloem's has, so
-- that invoicing in it can start on the work date.
INSERT INTO REKENINGPERIODE (AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK) VALUES
    (2870, 2026, 'ALG2627', 'Algemeen 2026-2027', '-', 0);
UPDATE GENERATORS SET GEN_WAARDE = 2870 WHERE GEN_NAAM = 'GEN_REKENINGPERIODE' AND GEN_WAARDE < 2870;
