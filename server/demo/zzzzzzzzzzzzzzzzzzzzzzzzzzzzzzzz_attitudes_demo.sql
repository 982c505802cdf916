-- The attitudes of De Zonnebloem's report cards: the attitude groups
-- (code table "ARGR": work attitude, social skills and a group without
-- attitudes yet), official attitudes with a motivation per quotation, and
-- the attitude model ATT6 with two of them configured, which 6A of this
-- school year (class 5) follows through its points model; Katrien Van Acker
-- and Pieter Coppens teach it.
-- The groups take ids below those the generator hands out next.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (98701, 'ARGR', 'WH', 'Werkhouding'),
    (98702, 'ARGR', 'SV', 'Sociale vaardigheden'),
    (98703, 'ARGR', 'ZS', 'Zelfstandigheid');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO OFFICIELEATTITUDE (OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP, OT_OPTIES, OT_VOLGORDE)
SELECT 1, 'WH1', 'Concentratie', 'Werkt geconcentreerd aan een taak', P_ID, 0, 1 FROM PARMTAB
 WHERE P_TYPE = 'ARGR' AND P_CODE = 'WH';
INSERT INTO OFFICIELEATTITUDE (OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP, OT_OPTIES, OT_VOLGORDE)
SELECT 2, 'WH2', 'Zorg voor materiaal', 'Gaat zorgvuldig om met eigen en gedeeld materiaal', P_ID, 0, 2 FROM PARMTAB
 WHERE P_TYPE = 'ARGR' AND P_CODE = 'WH';
INSERT INTO OFFICIELEATTITUDE (OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP, OT_OPTIES, OT_VOLGORDE)
SELECT 3, 'SV1', 'Samenwerken', 'Werkt samen met medeleerlingen', P_ID, 0, 1 FROM PARMTAB
 WHERE P_TYPE = 'ARGR' AND P_CODE = 'SV';
INSERT INTO OFFICIELEATTITUDE (OT_ID, OT_CODE, OT_TITEL, OT_DESCRIPTION, OT_GROEP_FKP, OT_OPTIES, OT_VOLGORDE)
SELECT 4, 'SV2', 'Respect', 'Toont respect voor anderen', P_ID, 0, 2 FROM PARMTAB
 WHERE P_TYPE = 'ARGR' AND P_CODE = 'SV';
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_OFFICIELEATTITUDE';

INSERT INTO OFFICIELEMOTIVATIE (OM_ID, OM_OFFATTITUDE_FK, OM_MOTIVATIE, OM_QUOTERING) VALUES
    (1, 1, 'Is snel afgeleid en maakt zijn werk niet af.', 10),
    (2, 1, 'Moet vaak aangespoord worden om verder te werken.', 20),
    (3, 1, 'Werkt meestal geconcentreerd.', 30),
    (4, 1, 'Werkt steeds geconcentreerd en doelgericht.', 40),
    (5, 2, 'Vergeet vaak zijn materiaal.', 10),
    (6, 2, 'Heeft zijn materiaal altijd in orde.', 40),
    (7, 3, 'Werkt liever alleen.', 10),
    (8, 3, 'Werkt samen wanneer het gevraagd wordt.', 20),
    (9, 3, 'Werkt graag en goed samen.', 30),
    (10, 3, 'Neemt in een groep spontaan het voortouw.', 40),
    (11, 4, 'Luistert weinig naar anderen.', 10),
    (12, 4, 'Is steeds beleefd en behulpzaam.', 40);
UPDATE GENERATORS SET GEN_WAARDE = 12 WHERE GEN_NAAM = 'GEN_OFFICIELEMOTIVATIE';

INSERT INTO INGERICHTEATTITUDE (IA_ID, IA_ATTITUDEMODEL_FK, IA_OFFATTITUDE_FK, IA_OPTIES, IA_VOLGORDE) VALUES
    (1, 1, 1, 0, 1),
    (2, 1, 3, 0, 5);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_INGERICHTEATTITUDE';

INSERT INTO INGERICHTEMOTIVATIE (NM_ID, NM_ATTITUDEMODEL_FK, NM_OFFMOTIVATIE_FK, NM_FLAGS) VALUES
    (1, 1, 1, 0),
    (2, 1, 3, 0);
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_INGERICHTEMOTIVATIE';

UPDATE PUNTENMODEL SET MU_ATTITUDEMODEL_FK = 1 WHERE MU_ID = 1 AND MU_ATTITUDEMODEL_FK IS NULL;
