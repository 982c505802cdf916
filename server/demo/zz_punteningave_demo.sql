-- Grades of class 6A of De Zonnebloem (class 5, school year 2026) for the
-- grade-entry screens: the first trimester (column 1) of its three subject
-- parts is filled, out of 10000; the second trimester is still to be typed.
-- A remark on Lezen for the first pupil.
INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK, LP_PUNT1)
SELECT LB_ID * 100 + MN_ID - 100, 5, IU_LEERLING_FK, MN_ID, 0, 5000 + ((LB_ID * 37 + MN_ID * 11) % 50) * 100
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN VAKONDERDEEL ON MN_ID IN (111, 112, 121)
WHERE LB_KLASGROEP_FK = 5;
UPDATE LEERLINGPUNT SET LP_OPMERKING = 'Leest vlot en met inleving.'
 WHERE LP_KLAS_FK = 5 AND LP_VAKONDERDEEL_FK = 121
   AND LP_LEERLING_FK = (SELECT IU_LEERLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE LB_ID = 21);
UPDATE GENERATORS SET GEN_WAARDE = 3000 WHERE GEN_NAAM = 'GEN_LEERLINGPUNT';
-- The points model of 6A allows remarks of at most 200 characters.
UPDATE PUNTENMODEL SET MU_OPTIES = MU_OPTIES + 1, MU_MAXOPMERKINGLENGTE = 200 WHERE MU_ID = 1;
