-- Newcomer marks at De Zonnebloem: Noor Maes was a non-native newcomer
-- (AN) in 5A last year and still is in 6A; Lars Jacobs was a former
-- non-native newcomer (GAN) in both years.
UPDATE LOOPBAAN SET LB_ANDERSTALIGENIEUWKOMER = '+' WHERE LB_ID IN (3, 23);
UPDATE LOOPBAAN SET LB_GEWEZENANDERSTALIG = '+' WHERE LB_ID IN (4, 24);
