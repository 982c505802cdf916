-- The arts academy's attendance-list models (institution memos of type
-- "DKOAL"): two per teacher and two per class. The arts-school photo
-- screens use the pupils' photo cabinet.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (37001, 'ISMM', 'DKOAL', 'Model aanwezigheidslijst');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO INSTELLINGMEMO (IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_SCHOOLJAAR_FK,
                            IE_TYPE_FKP, IE_VERANDERDDOOR, IE_VERANDERDOP) VALUES
    (37001, 0, 7702, 'OnderBreking1=Vak
Sortering1=Naam/voornaam
ExtraVeld1=Graad/leerjaar
Bladsprong=1
ModelType=0
TussenTitel=1
NummeringDoorTussenTitel=0
KolomnummeringAfdrukken=1
LeerlingKLasNegeren=0', 'Leraar per vak', 2, 37001, 'demo', '2026-09-01T09:00:00.000'),
    (37002, 0, 7702, 'OnderBreking1=Dag
OnderBreking2=Lesmoment
Sortering1=Naam/voornaam
ExtraVeld1=Vestiging
ExtraVeld5=Vak
Bladsprong=0
ModelType=0
TussenTitel=1
NummeringDoorTussenTitel=1
KolomnummeringAfdrukken=0
LeerlingKLasNegeren=0', 'Leraar per lesdag', 2, 37001, 'demo', '2026-09-01T09:00:00.000'),
    (37003, 1, 7702, 'OnderBreking1=Vak
Sortering1=Naam/voornaam
ExtraVeld1=Geslacht
Bladsprong=1
ModelType=1
TussenTitel=0
NummeringDoorTussenTitel=0
KolomnummeringAfdrukken=1
LeerlingKLasNegeren=0', 'Klas per vak', 2, 37001, 'demo', '2026-09-01T09:00:00.000'),
    (37004, 1, 7702, 'Sortering1=Naam/voornaam
ExtraVeld1=Financierbaarheid
ExtraVeld2=Tweede optie
Bladsprong=0
ModelType=1
TussenTitel=0
NummeringDoorTussenTitel=0
KolomnummeringAfdrukken=0
LeerlingKLasNegeren=0', 'Klas alfabetisch', 2, 37001, 'demo', '2026-09-01T09:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IE_ID) FROM INSTELLINGMEMO)
 WHERE GEN_NAAM = 'GEN_INSTELLINGMEMO' AND GEN_WAARDE < (SELECT MAX(IE_ID) FROM INSTELLINGMEMO);

INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 1, 'TDKOLeerlingFotoForm', 'Pasfoto' FROM KASTSCHERM;
INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING)
SELECT MAX(S_ID) + 1, 1, 'TDKOLeerlingFotoInKastForm', 'Pasfoto' FROM KASTSCHERM;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(S_ID) FROM KASTSCHERM)
 WHERE GEN_NAAM = 'GEN_KASTSCHERM' AND GEN_WAARDE < (SELECT MAX(S_ID) FROM KASTSCHERM);
