-- The document types of the monthly registers: the register of own codes
-- and the attendance register.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_STANDAARD) VALUES
    (82001, 'DOCT', 'AANREG', 'Register met eigen codes', '-'),
    (82002, 'DOCT', 'VERREG', 'Aanwezigheidsregister', '-');
