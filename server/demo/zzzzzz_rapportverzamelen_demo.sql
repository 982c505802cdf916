-- The report cabinet "LLRAP" is offered to the screens that file report
-- cards in it: the print screens per class, class group and pupil and the
-- screen that files PDF files made elsewhere.
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 4, 'TAfdrukRapportenForm', 'Rapporten per klas' FROM KASTSCHERM;
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 4, 'TAfdrukRapportenPerKlasgroepForm', 'Rapporten per klasgroep' FROM KASTSCHERM;
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 4, 'TAfdrukRapportenPerLeerlingForm', 'Rapporten per leerling' FROM KASTSCHERM;
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 4, 'TRapportInKastPerKlasForm', 'Afgedrukte rapporten' FROM KASTSCHERM;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM)
 WHERE GEN_NAAM = 'GEN_KASTSCHERM' AND GEN_WAARDE < (SELECT MAX(S_ID) FROM KASTSCHERM);
