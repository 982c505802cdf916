-- Ella Vermeulen's piano examination of June as the deliberation sees it:
-- her piano sheet follows an exam model with three teacher criteria
-- (weights 10, 10 and 20) and two jury criteria (20 and 20) in the third
-- period; her piano line has the maxima 60 and 40. Beside it she has
-- recitation with its points (75 of 100) and dance, exempted on an
-- attest ("2"), with 70 of 100. The sheet's results of the piano model go.
INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK,
                               DEM_AANTALPERIODES, DEM_FLAGS)
SELECT 227001, 'EXPIA', 'Examen piano', 7702, SJ_ID, 1, 0 FROM SCHOOLJAAR WHERE SJ_CODE = '2026';
INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE) VALUES
    (227011, 227001, 'SPEL', 'Spel', 10),
    (227012, 227001, 'JURY', 'Jury', 20);
INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, DEC_VOLGORDE,
                                   DEC_TYPE, DEC_GEWICHT, DEC_FLAGS)
SELECT V.column1, V.column2, P_ID, V.column3, V.column4, V.column5, 0, V.column6, V.column7
FROM (VALUES (227021, 227011, 'TECH', 'Techniek', 10, 10, 2),
             (227022, 227011, 'KLANK', 'Klank', 20, 10, 2),
             (227023, 227011, 'INTER', 'Interpretatie', 30, 20, 2),
             (227024, 227012, 'JURY1', 'Oordeel jury 1', 10, 20, 4),
             (227025, 227012, 'JURY2', 'Oordeel jury 2', 20, 20, 4)) V
JOIN PARMTAB ON P_TYPE = 'DKEP' AND P_CODE = '03';
UPDATE DKOEVALUATIEFICHE SET DEF_MODEL_FK = 227001 WHERE DEF_ID = 30301;
DELETE FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK = 30301;
UPDATE DKOLOOPBAAN SET DKB_MAXLERAAR = 60, DKB_MAXJURY = 40 WHERE DKB_ID = 14001;
INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
                         DKB_VRIJSTELLING_FKP, DKB_MAXLERAAR, DKB_MAXJURY, DKB_PUNTLERAAR, DKB_PUNTJURY, DKB_FLAGS)
VALUES
    (227031, 14001, '2026-09-01', '2027-06-30', 7703, 7703, 7771, 50, 50, 4000, 3500, 16),
    (227032, 14001, '2026-09-01', '2027-06-30', 7702, 7702, 7772, 100, NULL, 7000, NULL, 16);
