-- The follow-up system of the adult-education centre CVO Zonnedal: the
-- sixteen roles (the first four official), three guidance types, the
-- motives ("TPMI") and statuses ("LIST") they choose from, and Sofie
-- Martens (of the demo logins) in service at the centre too, following the
-- NT2 class and one participant of the Spanish class.

INSERT INTO VWOLVSROLLEN (VLR_ID, VLR_CODE, VLR_OMSCHRIJVING, VLR_TYPERECORD, VLR_USERNIVEAU, VLR_READONLY) VALUES
    (1, 'LKR', 'Leerkracht', 'O', 1, 1),
    (2, 'TRAJ', 'Trajectbegeleider', 'O', 2, 1),
    (3, 'DIR', 'Directie', 'O', 3, 2),
    (4, 'SEC', 'Secretariaat', 'O', 2, 2),
    (5, 'ZORG', 'Zorgcoordinator', 'S', 2, 1),
    (6, 'ONTH', 'Onthaal', 'S', 1, 1),
    (7, 'STAGE', 'Stagebegeleider', 'S', 1, 1),
    (8, 'COORD', 'Opleidingscoordinator', 'S', 2, 1),
    (9, 'ICT', 'ICT-coordinator', 'S', 1, 0),
    (10, 'LOOP', 'Loopbaanbegeleider', 'S', 2, 1),
    (11, 'TAAL', 'Taalcoach', 'S', 1, 1),
    (12, 'ADM', 'Administratie', 'S', 1, 1),
    (13, 'PED', 'Pedagogisch begeleider', 'S', 2, 1),
    (14, 'EXT', 'Externe partner', 'S', 0, 0),
    (15, 'VRIJ1', 'Vrije rol 1', 'S', 0, 0),
    (16, 'VRIJ2', 'Vrije rol 2', 'S', 0, 0);
UPDATE GENERATORS SET GEN_WAARDE = 16 WHERE GEN_NAAM = 'GEN_VWOLVSROLLEN';

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (98101, 'TPMI', 'AFWEZIG', 'Veelvuldige afwezigheid'),
    (98102, 'TPMI', 'TAAL', 'Taalachterstand'),
    (98103, 'TPMI', 'PERSOON', 'Persoonlijke omstandigheden'),
    (98104, 'LIST', 'OPEN', 'Open'),
    (98105, 'LIST', 'LOPEND', 'Lopend'),
    (98106, 'LIST', 'AFGEROND', 'Afgerond');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- Trajectory guidance: written by the counsellors (roles 2 and 10), read by
-- them and the management; the absences check allows the selected motives
-- and every status.
INSERT INTO VWOLVSTYPES (VLT_ID, VLT_CODE, VLT_OMSCHRIJVING, VLT_ROLLEN, VLT_LEESROLLEN, VLT_ROLLENINTERVENTIE,
                         VLT_LEESROLLENINTERVENTIE, VLT_COMBINATIES, VLT_ALTMOTIEF, VLT_ALTSTATUS) VALUES
    (98101, 'TRAJECT', 'Trajectbegeleiding', 1028, 1036, 1030, 1038, 147, 'Aanleiding', 'Stand van zaken'),
    (98102, 'AFWEZIG', 'Opvolging afwezigheden', 6, 30, 6, 30, 195, 'Motief', 'Status'),
    (98103, 'TAAL', 'Taalondersteuning', 2050, 2054, 2050, 2054, 274, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 98103 WHERE GEN_NAAM = 'GEN_VWOLVSTYPES';
INSERT INTO VWOLVSCOMBINATIE (LVC_ID, LVC_PARENT_FK, LVC_CHILD_FK, LVC_TYPERECORD) VALUES
    (98101, 98102, 98101, 1),
    (98102, 98102, 98103, 1);
UPDATE GENERATORS SET GEN_WAARDE = 98102 WHERE GEN_NAAM = 'GEN_VWOLVSCOMBINATIE';

-- Sofie Martens (staff member 3, login 901) also works at the centre.
INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (98101, 3, 7701, 7701, '2020-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DV_ID) FROM DIENSTVERBAND)
 WHERE GEN_NAAM = 'GEN_DIENSTVERBAND' AND GEN_WAARDE < (SELECT MAX(DV_ID) FROM DIENSTVERBAND);

-- Sofie follows the NT2 class of 2026-2027 as its trajectory counsellor
-- (role 2) and the first participant of the Spanish class (career 97402)
-- as counsellor and language coach; her own participant list holds that
-- participant too.
INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK,
                              VLF_ROLLEN) VALUES
    (98101, 901, 2, 7703, 7701, 0, 4),
    (98102, 901, 2, 97402, 7701, 1, 2052),
    (98103, 901, 1, 97402, 97402, 97402, 2052);
UPDATE GENERATORS SET GEN_WAARDE = 98103 WHERE GEN_NAAM = 'GEN_VWOLVSFAVOURITES';
