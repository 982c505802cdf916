-- The department's codes the live consultation of Discimus DKO looks up for
-- the demo's arts school (institution 7702, whose two locations carry the
-- Discimus numbers 001 and 002): an official subject with the leading zeros
-- the register's answers leave out.
INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) VALUES
    (31201, '00031601', 'Instrument: piano (departement)', '2018-09-01', NULL, 'O');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OV_ID) FROM OFFICIEELVAK)
 WHERE GEN_NAAM = 'GEN_OFFICIEELVAK' AND GEN_WAARDE < (SELECT MAX(OV_ID) FROM OFFICIEELVAK);

-- The synchronisation with Discimus DKO: Warre Van den Broeck's registered
-- person was refused (an error in his data), the call about his enrolment
-- of 2026 waits for another try after a communication error; Ella
-- Vermeulen's registered person went through (the pupil file's demo call)
-- and her enrolment was never sent.
INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_STATUSOBJECT) VALUES
    (31201, 7702, 1, 14, 14, NULL, 0),
    (31202, 7702, 2, 14002, 14, 880002, 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(ID_ID) FROM DISCIMUSID)
 WHERE GEN_NAAM = 'GEN_DISCIMUSID' AND GEN_WAARDE < (SELECT MAX(ID_ID) FROM DISCIMUSID);
INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_SCHOOL_FK,
                            WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS) VALUES
    (31201, 3000, 'V', 'F', 31201, 7702, 1, '2026-09-04T09:00:00.000', '2026-09-04T09:05:00.000',
     '2026-09-04T09:05:00.000', 0),
    (31202, 3001, 'R', 'C', 31202, 7702, 1, '2026-09-05T09:00:00.000', '2026-09-05T09:05:00.000',
     '2026-09-06T09:05:00.000', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WC_ID) FROM WEBSERVICECALL)
 WHERE GEN_NAAM = 'GEN_WEBSERVICECALL' AND GEN_WAARDE < (SELECT MAX(WC_ID) FROM WEBSERVICECALL);
INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, WCD_DETAILS,
                                  WCD_COUNT, WCD_VERANDERDOP) VALUES
    (31201, 31201, 12, 'Geboortedatum ontbreekt', 'Fout 12: de geboortedatum van de persoon ontbreekt', 1,
     '2026-09-04T09:05:00.000'),
    (31202, 31202, 0, 'Time-out', 'De webservice antwoordde niet binnen 30 seconden', 1, '2026-09-05T09:05:00.000'),
    (31203, 31202, 0, 'Time-out', 'De webservice antwoordde niet binnen 30 seconden (tweede poging)', 2,
     '2026-09-06T09:05:00.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL)
 WHERE GEN_NAAM = 'GEN_WEBSERVICECALLDETAIL' AND GEN_WAARDE < (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL);
