-- Placing pupils in classes and packages: some career lines of Sint-Michiels
-- carry their class group's subject package themselves, so that the demo
-- has pupils with and without a package of their own (and, in the new
-- school year, a last package to carry over).
UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = 2103 WHERE LB_ID IN (13, 14);
UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = 2104 WHERE LB_ID IN (33, 34);
