-- The password rules of the database, kept on its option row (code
-- "DBPAR"): the least number of characters (the server never accepts fewer
-- than its own minimum of 8), the kinds of characters every new password
-- must hold (DBP_PWTEKENSOORTEN bits: 0 a lower-case letter, 1 an
-- upper-case letter, 2 a digit, 3 another sign) and the number of months a
-- password stays valid (0: passwords do not expire).
ALTER TABLE DBPARAMS ADD COLUMN DBP_PWMINLENGTE INTEGER NOT NULL DEFAULT 8;
ALTER TABLE DBPARAMS ADD COLUMN DBP_PWTEKENSOORTEN INTEGER NOT NULL DEFAULT 0;
ALTER TABLE DBPARAMS ADD COLUMN DBP_PWGELDIGMAANDEN INTEGER NOT NULL DEFAULT 0;
