-- A provisional certificate beside Ella's definitive one, so that the
-- reprint of the arts school's certificates shows both kinds: the attest
-- pupil 14 was given provisionally this school year, to be printed before
-- the results are final.
INSERT INTO DKOSTUDIEBEWIJS (DKS_ID, DKS_ATTEST_FK, DKS_BEHAALDOP, DKS_INUIT_FK, DKS_ADMGROEP_FK, DKS_PERCENTAGE,
                             DKS_GRAADVAN, DKS_GRAADTOT, DKS_VAKKEN, DKS_FLAGS) VALUES
    (21710, 20801, '2027-06-30', 14002, 7702, 0, '2026-09-03', '2027-06-30', 'Dans', 17);
UPDATE GENERATORS SET GEN_WAARDE = 21710 WHERE GEN_NAAM = 'GEN_DKOSTUDIEBEWIJS' AND GEN_WAARDE < 21710;
