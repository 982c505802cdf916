-- The assignment of evaluation sheets at Kunstacademie Zonnedal: piano has
-- the piano model linked and recitation the dance model (movement and
-- expression), the other organised subjects none. Warre Van den Broeck also
-- follows recitation, a course without a sheet, so that assigning by
-- organised subject proposes it beside Ella Vermeulen's piano course, which
-- has its sheet. The courses count on 20 teacher and 10 jury points;
-- Warre's dance already holds its teacher points, Ella's piano waits for
-- the points of her sheet.
UPDATE INGERICHTVAK SET IV_DKOEVALUATIEMODEL_FK = 30201 WHERE IV_ID = 7701;
UPDATE INGERICHTVAK SET IV_DKOEVALUATIEMODEL_FK = 30202 WHERE IV_ID = 7703;

INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
                         DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_MAXLERAAR, DKB_MAXJURY,
                         DKB_FLAGS) VALUES
    (34101, 14002, '2026-09-03', '2027-06-30', 7703, 7703, 4, 7703, 7771, 20, 10, 16);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DKB_ID) FROM DKOLOOPBAAN)
 WHERE GEN_NAAM = 'GEN_DKOLOOPBAAN' AND GEN_WAARDE < (SELECT MAX(DKB_ID) FROM DKOLOOPBAAN);

UPDATE DKOLOOPBAAN SET DKB_MAXLERAAR = 20, DKB_MAXJURY = 10 WHERE DKB_ID = 14001;
UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = 1200 WHERE DKB_ID = 14002;
