-- What the main window's actions need on the demo school: the pupils
-- overview may file a printed list in the pupil documents cabinet ("Als PDF
-- in kast"), and the download address of the remote-support program is a
-- database parameter the school fills in (empty here).

INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 3, 'TLeerlingBrowseForm', 'Documenten leerling' FROM KASTSCHERM;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM)
 WHERE GEN_NAAM = 'GEN_KASTSCHERM' AND GEN_WAARDE < (SELECT MAX(S_ID) FROM KASTSCHERM);

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT MAX(P_ID) + 1, 'DBPAR', 'TEAMVIEWERURL', '', '0' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
