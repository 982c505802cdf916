-- What the enrolments tab ("Inschrijfmomenten") shows of Kums (participant
-- 97411): her enrolments in the demo centre "CVO Zonnedal" and in "CVO
-- Heuvelland" (made with the career screen's rows), each in its training
-- variant; her Spanish line of 2026-2027 has a placement that Davinci
-- created (status 3), so the date of that enrolment stays as it is; her
-- attendance on the NT2 lessons of 2026-2027 keeps that enrolment from
-- being deleted. Heuvelland names the free fields and flags of its
-- enrolments as Zonnedal does.

UPDATE VWOINSCHRIJVING SET VWI_VWOINGOPLEIDINGVARIANT_FK = 97403
 WHERE VWI_ID = 97411 AND VWI_VWOINGOPLEIDINGVARIANT_FK IS NULL;
UPDATE VWOINSCHRIJVING SET VWI_VWOINGOPLEIDINGVARIANT_FK = 97401
 WHERE VWI_ID = 95302 AND VWI_VWOINGOPLEIDINGVARIANT_FK IS NULL;
UPDATE VWOINSCHRIJVING SET VWI_VWOINGOPLEIDINGVARIANT_FK = 95301
 WHERE VWI_ID = 95301 AND VWI_VWOINGOPLEIDINGVARIANT_FK IS NULL;

INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_STATUSOBJECT) VALUES
    (96301, 7701, 1005, 99101, 97411, 3);

INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES
    (96301, 95301, 'OIFVC', '1', 'Werkgever'),
    (96302, 95301, 'OIFVC', '2', 'Doorverwezen door'),
    (96303, 95301, 'OIFVC', '3', 'Vervoer'),
    (96304, 95301, 'OIFVC', '4', 'Opmerking'),
    (96305, 95301, 'OIFVC', '5', 'Contact'),
    (96306, 95301, 'OIFFC', '1', 'Attest afgegeven'),
    (96307, 95301, 'OIFFC', '2', 'Cursusboek ontvangen'),
    (96308, 95301, 'OIFFC', '3', 'Brochure'),
    (96309, 95301, 'OIFFC', '4', 'Fotoattest'),
    (96310, 95301, 'OIFFC', '5', 'Betaalplan');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB)
 WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTAB' AND GEN_WAARDE < (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB);
