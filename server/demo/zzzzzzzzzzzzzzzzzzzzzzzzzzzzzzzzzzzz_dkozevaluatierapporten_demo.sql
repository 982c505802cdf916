-- What the evaluation-report screens of the demo's arts school (institution
-- 7702) filter and mail on: the grade and year flags of two classes of the
-- old decree (lower grade first year for the Wednesday recitation, middle
-- grade first year for Ella's Saturday piano class), and the mail flags of
-- the two arts-school pupils: Ella gets her report at her own address,
-- Warre's father has asked for it but left no address.
UPDATE KLAS SET KL_DKOFLAGS = 1 WHERE KL_ID = 30502;
UPDATE KLAS SET KL_DKOFLAGS = 64 WHERE KL_ID = 30503;
UPDATE LEERLING SET LL_FLAGS = LL_FLAGS | 16777216 WHERE LL_ID = 13;
UPDATE LEERLING SET LL_FLAGS = LL_FLAGS | 33554432 WHERE LL_ID = 14 AND LL_VADEREMAIL IS NULL;

-- Jan has scored Ella's general music culture in both periods, so her
-- report shows the first and the second period.
INSERT INTO DKOEVALUATIERESULTAAT (DER_ID, DER_DKOEVALUATIEFICHE_FK, DER_EVALUATIECRITERIUM_FK, DER_PERIODE_FKP,
                                   DER_EVALUATIEPUNT, DER_EVALUATIETEXT, DER_VERANDERDDOOR, DER_VERANDERDOP)
SELECT V.column1, 30302, V.column2, P_ID, V.column4, NULL, 'demo', '2026-12-10 16:00:00'
FROM (VALUES (30321, 30221, '02', 14), (30322, 30223, '03', 16)) V
JOIN PARMTAB ON P_TYPE = 'DKEP' AND P_CODE = V.column3;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DER_ID) FROM DKOEVALUATIERESULTAAT)
WHERE GEN_NAAM = 'GEN_DKOEVALUATIERESULTAAT';
UPDATE DKOEVALUATIEFICHE SET DEF_TOTAAL = 30, DEF_MAX = 40 WHERE DEF_ID = 30302;
