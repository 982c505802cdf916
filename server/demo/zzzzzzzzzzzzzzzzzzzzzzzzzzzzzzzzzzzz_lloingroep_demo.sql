-- Interventions and guidance in group on the demo school: Sofie Martens's
-- own group, the class of Lotte and Wout, in which she is teacher and class
-- teacher (roles 1 and 2). The old interventions and guidance cases of
-- several types and levels the bulk screens work on are Lotte's of the
-- follow-up file.

INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA)
SELECT 13401, 901, 2, KL_ID, KL_INSTELLING_FK, 0, 6
FROM KLAS WHERE KL_ID = (SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_ID = 1);
UPDATE GENERATORS SET GEN_WAARDE = 13410 WHERE GEN_NAAM = 'GEN_MIJNGROEP' AND GEN_WAARDE < 13410;
