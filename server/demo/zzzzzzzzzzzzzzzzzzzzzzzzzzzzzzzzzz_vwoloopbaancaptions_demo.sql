-- The captions of the career lines' free fields in every adult-education
-- centre of the demo school, not only in CVO Zonnedal: the career screen of a
-- participant of the art academy or of CVO Heuvelland names them too.
INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES
    (95311, 7702, 'VLFVC', '1', 'Werkgever'),
    (95312, 7702, 'VLFVC', '2', 'Doorverwezen door'),
    (95313, 7702, 'VLFVC', '3', 'Opmerking'),
    (95314, 7702, 'VLFVC', '4', 'Intakegesprek'),
    (95315, 7702, 'VLFVC', '5', 'Niveautest'),
    (95316, 7702, 'VLFVC', '6', 'Evaluatiegesprek'),
    (95321, 95301, 'VLFVC', '1', 'Werkgever'),
    (95322, 95301, 'VLFVC', '2', 'Doorverwezen door'),
    (95323, 95301, 'VLFVC', '3', 'Opmerking'),
    (95324, 95301, 'VLFVC', '4', 'Intakegesprek'),
    (95325, 95301, 'VLFVC', '5', 'Niveautest'),
    (95326, 95301, 'VLFVC', '6', 'Evaluatiegesprek');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB)
 WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTAB' AND GEN_WAARDE < (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB);
