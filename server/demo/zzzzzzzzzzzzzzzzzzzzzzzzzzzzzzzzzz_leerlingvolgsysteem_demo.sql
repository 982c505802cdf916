-- The follow-up file of the demo school: read levels for the four roles,
-- an observation type that allows two motives, a guidance type that
-- allows no intervention and one that allows a chosen few, the codes of
-- guidance statuses and flag captions, Sofie Martens's own pupils (Lotte
-- Peeters as teacher and class teacher, Wout Janssens as teacher), and
-- Lotte's guidance cases and interventions at several levels: one only the
-- care coordinators read, one private to Sofie and one with a remark too
-- long for the card.

UPDATE LVSROL SET LVR_READONLY = 2 WHERE LVR_ID = 1;
UPDATE LVSROL SET LVR_READONLY = 3 WHERE LVR_ID = 2;
UPDATE LVSROL SET LVR_READONLY = 5 WHERE LVR_ID IN (3, 4);

INSERT INTO LVSTYPE (LVT_ID, LVT_SOORT, LVT_CODE, LVT_OMSCHRIJVING, LVT_PARENT_FK, LVT_ROLLEN, LVT_COMBINATIES) VALUES
    (13341, 'I', 'OBSERV', 'Observatie in de klas', NULL, 30, 193),
    (13342, 'B', 'NIETS', 'Opvolging zonder interventies', NULL, 30, 5),
    (13343, 'B', 'TRAJECT', 'Trajectbegeleiding', NULL, 30, 9);
UPDATE GENERATORS SET GEN_WAARDE = 13350 WHERE GEN_NAAM = 'GEN_LVSTYPE';

INSERT INTO LVSTYPECOMBINATIE (LVC_ID, LVC_TYPERECORD, LVC_PARENT_FK, LVC_CHILD_FK) VALUES
    (13345, 0, 13343, 1),
    (13346, 0, 13343, 13341),
    (13347, 1, 13341, 98101),
    (13348, 1, 13341, 98102);
UPDATE GENERATORS SET GEN_WAARDE = 13350 WHERE GEN_NAAM = 'GEN_LVSTYPECOMBINATIE';

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (13351, 'STABG', 'OPEN', 'Open', NULL, NULL),
    (13352, 'STABG', 'BEHANDEL', 'In behandeling', NULL, NULL),
    (13353, 'STABG', 'AFGESLOTEN', 'Afgesloten', NULL, NULL),
    (13354, 'TPMI', 'GEDRAG', 'Gedragsprobleem (tot vorig schooljaar)', NULL, '2026-06-30'),
    (13355, 'LBGFC', 'VLAG1', 'Ouders verwittigd', NULL, NULL),
    (13356, 'LBGFC', 'VLAG2', 'CLB betrokken', NULL, NULL),
    (13357, 'LLIFC', 'VLAG1', 'Ouders verwittigd', NULL, NULL),
    (13358, 'LLIFC', 'VLAG3', 'Opvolggesprek gepland', NULL, NULL);

INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) VALUES
    (13359, 901, 1, 1, 1, 6),
    (13360, 901, 2, 2, 2, 2);

INSERT INTO LEERLINGBEGELEIDING (BG_ID, BG_LEERLING_FK, BG_SCHOOL_FK, BG_TYPE_FK, BG_SUBTYPE_FK, BG_STATUS_FKP, BG_DATUM,
                                 BG_TIJD, BG_NIVEAU, BG_READONLY, BG_OMSCHRIJVING, BG_ACHTERLIGGENDPROBLEEM, BG_OPMERKING,
                                 BG_INTERVENTIEMOTIEF, BG_FLAGS, BG_BETROKKENPERSOON1, BG_BETROKKENPERSOON1_FK,
                                 BG_BETROKKENPERSOONTYPE1, BG_AANGEMAAKTDOOR, BG_VERANDERDDOOR, BG_VERANDERDOP) VALUES
    (13361, 1, 1, 3, 5, 13352, '2026-10-05', '2026-10-05T10:30:00.000', 1, 1, 'Remediëring rekenen',
     'Lotte mist de basis van de breuken.', 'Wekelijks een half uur extra oefenen.',
     'Remediëring tot de kerstvakantie, dan evalueren.', 2, 'Van Acker Katrien', 1, 3, 901, NULL, NULL),
    (13362, 1, 1, 4, NULL, 13351, '2026-11-12', '2026-11-12T14:00:00.000', 3, 5, 'Gesprek met het CLB',
     'Zorgen over het welbevinden thuis.', '', 'Opvolging door de zorgcoördinator.', 0, NULL, 0, 0, 901, NULL, NULL),
    (13363, 1, 1, 13343, NULL, 13353, '2025-11-10', '2025-11-10T09:00:00.000', 1, 1, 'Traject studiekeuze',
     '', 'Afgerond na het oudercontact.', '', 0, NULL, 0, 0, 0, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = 13400 WHERE GEN_NAAM = 'GEN_LEERLINGBEGELEIDING';

INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_MOTIEF_FKP, LI_STATUS_FKP,
                                 LI_BEGELEIDING_FK, LI_DATUM, LI_TIJD, LI_NIVEAU, LI_READONLY, LI_OMSCHRIJVING,
                                 LI_PLAATS, LI_DERDEN, LI_OPMERKING, LI_BETROKKENPERSOONTYPE, LI_FLAGS,
                                 LI_AANGEMAAKTDOOR) VALUES
    (13371, 1, 1, 1, 98102, 98105, 13361, '2026-10-07', '2026-10-07T11:00:00.000', 1, 1, 'Eerste remediëringsles',
     'Klas 2', 'clb@zonnedal.be', 'Goed gestart.', 0, 2, 901),
    (13372, 1, 1, 13341, 98101, 98104, NULL, '2026-10-20', '2026-10-20T09:15:00.000', 1, 1, 'Eigen notitie',
     'Speelplaats', '', 'Enkel voor mezelf.', 0, 1, 901),
    (13373, 1, 1, 2, 98103, 98105, NULL, '2026-11-03', '2026-11-03T16:00:00.000', 1, 1, 'Oudercontact',
     'Bureau directie', 'Ouders', 'Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft ', 0, 2048, 901),
    (13374, 1, 1, 1, 98101, 98106, 13361, '2026-12-01', '2026-12-01T13:00:00.000', 4, 2, 'Evaluatie remediëring',
     'Klas 2', '', 'Besproken op de klassenraad.', 0, 0, 0);
UPDATE GENERATORS SET GEN_WAARDE = 13400 WHERE GEN_NAAM = 'GEN_LEERLINGINTERVENTIE';

INSERT INTO LEERLINGINTERVENTIEMEMO (LIM_ID, LIM_LEERLINGINTERVENTIE_FK, LIM_MEMO) VALUES
    (13381, 13373, 'Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het moeilijk bij toetsen. Lotte werkt in de klas goed mee, maar heeft het mo');
UPDATE GENERATORS SET GEN_WAARDE = 13400 WHERE GEN_NAAM = 'GEN_LEERLINGINTERVENTIEMEMO';
