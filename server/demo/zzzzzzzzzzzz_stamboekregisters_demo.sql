-- The pupil number registers: the register types among the document types,
-- and Sint-Michiels organising part-time secondary education (312) beside
-- its full-time secondary education, so that its register list offers the
-- full-time, part-time and modular registers.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBBO', 'Stamboekregister basisonderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBSO', 'Stamboekregister secundair onderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBDSO', 'Stamboekregister deeltijds secundair onderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'SBMO', 'Stamboekregister modulair onderwijs' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'HOOF', '312', 'Deeltijds beroepssecundair onderwijs' FROM PARMTAB
 WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '312');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB) WHERE GEN_NAAM = 'GEN_PARMTAB';

INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP)
SELECT (SELECT MAX(IH_ID) FROM INSTELLINGHOOF) + 1, 2, MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '312';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IH_ID) FROM INSTELLINGHOOF) WHERE GEN_NAAM = 'GEN_INSTELLINGHOOF';
