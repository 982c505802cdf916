-- The cabinet of the filed test reports: one PDF per pupil and report
-- period, linked to the pupil's enrolment, offered to the screen that
-- files them.
INSERT INTO KAST (K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LINKTABEL, K_LINKVELD, K_EXTENSIES, K_OPTIES) VALUES
    (96701, 'LLTOE', 'LLTOE', 'Toetsenrapporten van leerlingen', 'INUIT', 'IU_ID', 'pdf', 0);
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) VALUES
    (96701, 96701, 'TToetsenRapportInKastForm', 'Toetsenrapporten');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(K_ID) FROM KAST) WHERE GEN_NAAM = 'GEN_KAST';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM) WHERE GEN_NAAM = 'GEN_KASTSCHERM';

