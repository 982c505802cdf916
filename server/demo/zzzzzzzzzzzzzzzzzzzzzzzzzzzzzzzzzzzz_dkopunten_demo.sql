-- A class of the arts school for the points overviews: Ella's piano and
-- Warre's dance courses are followed in it.
INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_DKOFLAGS)
SELECT 18401, 7702, SJ_ID, 'LG1', 'Lagere graad eerste leerjaar', 1 FROM SCHOOLJAAR WHERE SJ_CODE = '2026';
UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 18401 WHERE DKB_ID IN (14001, 14002);
