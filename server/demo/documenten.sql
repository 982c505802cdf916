-- Document cabinets of the demo school: pupil and staff photos, pupil
-- documents and report cards, and the program-folder cabinet.

INSERT INTO KAST (K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LINKTABEL, K_LINKVELD, K_EXTENSIES, K_OPTIES) VALUES
    (1, 'LFOTO', 'LFOTO', 'Foto''s van leerlingen', 'LEERLING', 'LL_ID', 'jpg;jpeg;png;bmp', 0),
    (2, 'PFOTO', 'PFOTO', 'Foto''s van personeelsleden', 'PERSONEEL', 'PS_ID', 'jpg;jpeg;png;bmp', 0),
    (3, 'LLDOC', 'LLDOC', 'Documenten van leerlingen', 'LEERLING', 'LL_ID', '', 4),
    (4, 'LLRAP', 'LLRAP', 'Rapporten van leerlingen', 'INUIT', 'IU_ID', 'pdf', 0),
    (5, 'KXXL', 'KXXL', 'Bestanden voor de programmamap', 'INRICHTENDEMACHT', 'IM_ID', '', 0);

INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) VALUES
    (1, 1, 'TLeerlingFicheForm', 'Pasfoto'),
    (2, 3, 'TLeerlingFicheForm', 'Documenten leerling'),
    (3, 2, 'TPersoneelFicheForm', 'Pasfoto'),
    (4, 4, 'TLeerlingFicheForm', 'Website rapporten'),
    (5, 5, 'MainForm', 'Programmabestanden');

UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_KAST';
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_KASTSCHERM';
