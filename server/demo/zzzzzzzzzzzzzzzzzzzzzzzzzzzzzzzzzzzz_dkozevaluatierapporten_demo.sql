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
