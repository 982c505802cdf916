-- Ella's enrolment at the arts school holds a second music option (piano,
-- second year) and a dance option, for the fundability of her options in
-- one domain.
INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_FLAGS) VALUES
    (31801, 14001, 17411, 7782, 0);
INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_FLAGS) VALUES
    (31802, 14001, 7702, 7782, 0);
