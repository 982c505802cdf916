-- The pupil number registers: the register types among the document types.
-- Sint-Michiels (311 and 315) offers the full-time and the part-time
-- secondary register.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBBO', 'Stamboekregister basisonderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBSO', 'Stamboekregister secundair onderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBDSO', 'Stamboekregister deeltijds secundair onderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBMO', 'Stamboekregister modulair onderwijs' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB) WHERE GEN_NAAM = 'GEN_PARMTAB';
