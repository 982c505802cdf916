-- The roles and types of pupil tracking of the demo school: the sixteen
-- roles (5 to 10 official, with the levels 0 of roles no one holds yet),
-- an intervention type that allows no motive and a chosen status and one,
-- not active, that allows every motive and no status. (Sofie Martens's
-- login works for two schools, the secondary school and the
-- adult-education centre.)
INSERT INTO LVSROL (LVR_ID, LVR_CODE, LVR_OMSCHRIJVING, LVR_TYPERECORD, LVR_USERNIVEAU, LVR_READONLY, LVR_FLAGS) VALUES
    (5, 'CLB', 'CLB-medewerker', 'O', 0, 0, 0),
    (6, 'LLB', 'Leerlingbegeleider', 'O', 0, 0, 1),
    (7, 'GRAAD', 'Graadcoördinator', 'O', 0, 0, 1),
    (8, 'SECR', 'Secretariaat', 'O', 0, 0, 0),
    (9, 'OUDER', 'Ouderbetrokkenheid', 'O', 0, 0, 2),
    (10, 'STAGE', 'Stagebegeleider', 'O', 0, 0, 0),
    (11, 'ROL11', 'Vrije rol 11', 'S', 0, 0, 0),
    (12, 'ROL12', 'Vrije rol 12', 'S', 0, 0, 0),
    (13, 'ROL13', 'Vrije rol 13', 'S', 0, 0, 0),
    (14, 'ROL14', 'Vrije rol 14', 'S', 0, 0, 0),
    (15, 'ROL15', 'Vrije rol 15', 'S', 0, 0, 0),
    (16, 'ROL16', 'Vrije rol 16', 'S', 0, 0, 0);
UPDATE LVSROL SET LVR_FLAGS = 1 WHERE LVR_ID IN (2, 3);
UPDATE GENERATORS SET GEN_WAARDE = 16 WHERE GEN_NAAM = 'GEN_LVSROL';

INSERT INTO LVSTYPE (LVT_ID, LVT_SOORT, LVT_CODE, LVT_OMSCHRIJVING, LVT_PARENT_FK, LVT_ROLLEN, LVT_LEESROLLEN,
                     LVT_COMBINATIES, LVT_ALTMOTIEF, LVT_ALTSTATUS) VALUES
    (13441, 'I', 'AFSPRAAK', 'Afspraak met de leerling', NULL, 0, 2, 545, NULL, 'Opvolging'),
    (13442, 'I', 'MELDING', 'Melding van derden', NULL, 0, 8, 272, 'Aanleiding', NULL);
UPDATE LVSTYPE SET LVT_ALTTYPE = 'Stappen' WHERE LVT_ID = 13343;
UPDATE GENERATORS SET GEN_WAARDE = 13450 WHERE GEN_NAAM = 'GEN_LVSTYPE';

INSERT INTO LVSTYPECOMBINATIE (LVC_ID, LVC_TYPERECORD, LVC_PARENT_FK, LVC_CHILD_FK) VALUES
    (13443, 2, 13441, 98104);
UPDATE GENERATORS SET GEN_WAARDE = 13450 WHERE GEN_NAAM = 'GEN_LVSTYPECOMBINATIE';
