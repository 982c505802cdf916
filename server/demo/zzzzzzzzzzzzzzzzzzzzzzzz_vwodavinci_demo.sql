-- What CVO Zonnedal reported to the Davinci register this school year, for
-- the synchronisation, calls, deletions and notifications screens: per step
-- an object that went through and one that failed (with its calls and the
-- register's answer), objects of certificates and exemptions, deletions
-- refused or still planned, a failed participation to send again, and two
-- recent notifications. The register objects are those of DISCIMUSID: 1
-- the registered person, 1004 a registration, 1005 a placement (a career
-- line each), 1006 a participation, 1011 a certificate, 1012 an exemption.

INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_ID3, ID_STATUSOBJECT) VALUES
    -- registered persons: Sofie Aydin created, Tom Bogaert failed
    (99501, 7701, 1, 97401, 97401, 4100000000501, NULL, 3),
    (99502, 7701, 1, 97402, 97402, NULL, NULL, 2),
    -- registrations: Sofie Aydin's created, Ines Ceulemans' failed
    (99503, 7701, 1004, 97401, 97401, 4100000000503, NULL, 3),
    (99504, 7701, 1004, 97403, 97403, NULL, NULL, 2),
    -- placements: Sofie Aydin's failed, Tom Bogaert's created
    (99505, 7701, 1005, 97401, 97401, NULL, NULL, 2),
    (99506, 7701, 1005, 97402, 97402, 4100000000506, NULL, 3),
    -- participations of the English class in March 2029: Tom Bogaert's
    -- failed, Ines Ceulemans' created
    (99507, 7701, 1006, 99661, 97402, NULL, NULL, 2),
    (99508, 7701, 1006, 99662, 97403, 4100000000508, NULL, 3),
    -- certificates: Sofie Aydin's failed, Hanne Elst's created
    (99509, 7701, 1011, 99531, 97401, NULL, NULL, 2),
    (99510, 7701, 1011, 99532, 97405, 4100000000510, NULL, 3),
    -- exemptions: Bram Declercq's failed
    (99511, 7701, 1012, 99541, 97404, NULL, NULL, 2),
    -- deletions: a participation whose cancellation failed, a certificate
    -- planned for deletion, an exemption whose cancellation failed
    (99512, 7701, 1006, 99551, 97404, 4100000000512, 4100000000912, 5),
    (99513, 7701, 1011, 99552, 97403, 4100000000513, NULL, 4),
    (99514, 7701, 1012, 99553, 97405, 4100000000514, 4100000000914, 5);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(ID_ID) FROM DISCIMUSID)
 WHERE GEN_NAAM = 'GEN_DISCIMUSID' AND GEN_WAARDE < (SELECT MAX(ID_ID) FROM DISCIMUSID);

-- The calls, sent for Sofie Martens (the centre's contact person).
INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK,
                            WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS) VALUES
    (99501, 1012, 'V', 'O', 99501, 3, 7701, 0, '2026-09-08T10:00:00.000', '2026-09-08T10:05:00.000', '2026-09-08T10:05:00.000', 0),
    (99502, 1012, 'V', 'F', 99502, 3, 7701, 0, '2026-09-08T10:00:00.000', '2026-09-08T10:05:00.000', '2026-09-09T10:05:00.000', 0),
    (99503, 1017, 'V', 'O', 99503, 3, 7701, 0, '2026-09-08T10:10:00.000', '2026-09-08T10:15:00.000', '2026-09-08T10:15:00.000', 0),
    (99504, 1017, 'R', 'F', 99504, 3, 7701, 0, '2026-09-08T10:10:00.000', '2026-09-08T10:15:00.000', '2026-09-10T10:15:00.000', 0),
    (99505, 1021, 'V', 'F', 99505, 3, 7701, 0, '2026-09-09T09:00:00.000', '2026-09-09T09:05:00.000', '2026-09-09T09:05:00.000', 0),
    (99506, 1021, 'V', 'O', 99506, 3, 7701, 0, '2026-09-09T09:00:00.000', '2026-09-09T09:05:00.000', '2026-09-09T09:05:00.000', 0),
    (99507, 1025, 'V', 'F', 99507, 3, 7701, 0, '2026-12-12T08:00:00.000', '2026-12-12T08:05:00.000', '2026-12-12T08:05:00.000', 0),
    (99508, 1025, 'V', 'O', 99508, 3, 7701, 0, '2026-12-12T08:00:00.000', '2026-12-12T08:05:00.000', '2026-12-12T08:05:00.000', 0),
    (99509, 1033, 'V', 'D', 99509, 3, 7701, 0, '2026-11-02T11:00:00.000', '2026-11-02T11:05:00.000', '2026-11-02T11:05:00.000', 0),
    (99510, 1033, 'V', 'O', 99510, 3, 7701, 0, '2026-11-02T11:00:00.000', '2026-11-02T11:05:00.000', '2026-11-02T11:05:00.000', 0),
    (99511, 1040, 'V', 'F', 99511, 3, 7701, 0, '2026-11-03T11:00:00.000', '2026-11-03T11:05:00.000', '2026-11-03T11:05:00.000', 0),
    (99512, 1027, 'V', 'F', 99512, 3, 7701, 0, '2026-11-20T14:00:00.000', '2026-11-20T14:05:00.000', '2026-11-20T14:05:00.000', 0),
    (99513, 1034, 'X', 'X', 99513, 3, 7701, 0, '2026-11-21T14:00:00.000', NULL, NULL, 0),
    (99514, 1041, 'V', 'C', 99514, 3, 7701, 0, '2026-11-22T14:00:00.000', '2026-11-22T14:05:00.000', '2026-11-22T14:05:00.000', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WC_ID) FROM WEBSERVICECALL)
 WHERE GEN_NAAM = 'GEN_WEBSERVICECALL' AND GEN_WAARDE < (SELECT MAX(WC_ID) FROM WEBSERVICECALL);

-- The register's answers to the failed calls.
INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, WCD_DETAILS, WCD_COUNT,
                                  WCD_VERANDERDOP) VALUES
    (99501, 99502, 78, 'Persoon bestaat al',
     'Registreer geregistreerd persoon: [PLA0078] De persoon bestaat al in het register. davinciobjectid=GRP-0000-0000-0000-0000-0000-0000-0000-000097402 (bestaand object)',
     2, '2026-09-09T10:05:00.000'),
    (99502, 99504, 12, 'Aanmelding onvolledig', 'Registreer aanmelding: het werkritme ontbreekt.', 1,
     '2026-09-10T10:15:00.000'),
    (99503, 99505, 4, 'Plaatsing bestaat al',
     'Registreer plaatsing: [pla0004] plaatsing bestaat al davinciobjectid=PLA-0000-0000-0000-0000-0000-0000-0000-000097401', 1,
     '2026-09-09T09:05:00.000'),
    (99504, 99507, 31, 'Les onbekend', 'Registreer participatie: de les is niet gekend in het register.', 1,
     '2026-12-12T08:05:00.000'),
    (99505, 99509, 45, 'Gegevens ontbreken', 'Registreer studiebewijs: het attest heeft geen officiele naam.', 1,
     '2026-11-02T11:05:00.000'),
    (99506, 99511, 46, 'Vrijstellingsgrond ongeldig', 'Registreer vrijstelling: de vrijstellingsgrond is niet geldig.', 1,
     '2026-11-03T11:05:00.000'),
    (99507, 99512, 51, 'Annulatie geweigerd', 'Annuleer participatie: de participatie is al gebruikt in een studiebewijs.', 1,
     '2026-11-20T14:05:00.000'),
    (99508, 99514, 0, 'Geen verbinding', 'Annuleer vrijstelling: geen verbinding met het register.', 1,
     '2026-11-22T14:05:00.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL)
 WHERE GEN_NAAM = 'GEN_WEBSERVICECALLDETAIL' AND GEN_WAARDE < (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL);

-- Two recent notifications about Sofie Aydin, of the two kinds.
INSERT INTO VWODAVINCISIGNAAL (VDS_ID, VDS_SCHOOL_FK, VDS_INSZ, VDS_SIGNAALTYPE_FK, VDS_SIGNAALID,
                               VDS_STUDIEBEWIJSCODE, VDS_STUDIEBEWIJSOMSCHRIJVING, VDS_EINDDATUMLAATSTEMODULE,
                               VDS_INSCHRIJVINGSDATUM, VDS_CREATIETIJDSTIP, VDS_EERSTEOPLEIDINGSVARIANT,
                               VDS_TWEEDEOPLEIDINGSVARIANT, VDS_FLAGS) VALUES
    (99501, 7701, '85041210092', 98901, 'SIG-2026-0201', 'CERT-NT2A1', 'Certificaat Nederlands tweede taal A1',
     '2026-12-01', '2026-09-01', '2026-12-08T10:00:00.000', 97401, NULL, 0),
    (99502, 7701, '85041210092', 98902, 'SIG-2026-0202', NULL, NULL, NULL, '2026-12-01',
     '2026-12-09T15:30:00.000', 97402, NULL, 4);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VDS_ID) FROM VWODAVINCISIGNAAL) WHERE GEN_NAAM = 'GEN_VWODAVINCISIGNAAL';
