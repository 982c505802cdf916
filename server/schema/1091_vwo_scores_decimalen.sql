-- The scores of a career line are kept as a percentage with three
-- decimals: a score typed on a scale of lesson periods is stored as
-- value x 100 / maximum rounded to three decimals, and one typed as a
-- percentage (49.999) must not become a passing 50.00.
ALTER TABLE VWOLOOPBAAN ALTER COLUMN VL_SCORE TYPE NUMERIC(18, 3);
ALTER TABLE VWOLOOPBAAN ALTER COLUMN VL_SCORETWEEDEZIT TYPE NUMERIC(18, 3);
