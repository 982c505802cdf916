-- The department's codes the live consultation of Discimus DKO looks up for
-- the demo's arts school (institution 7702, whose two locations carry the
-- Discimus numbers 001 and 002): an official administrative group of music
-- and an official subject, both with the leading zeros the register's
-- answers leave out.
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GELDIGTOT, AG_DKODOMEIN_FKP)
VALUES
    (31201, '003163', 'Muziek - instrument, tweede graad', 'O', '2018-09-01', NULL, 7703);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);

INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (31201, '00031601', 'Instrument: piano (departement)', '2018-09-01', NULL, 'O');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OV_ID) FROM OFFICIEELVAK)
 WHERE GEN_NAAM = 'GEN_OFFICIEELVAK' AND GEN_WAARDE < (SELECT MAX(OV_ID) FROM OFFICIEELVAK);
