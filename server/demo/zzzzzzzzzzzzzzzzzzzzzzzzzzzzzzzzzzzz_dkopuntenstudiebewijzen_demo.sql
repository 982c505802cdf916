-- The certificate types of the demo's arts school (the standard set of an
-- institution with several domains, as "Standaard attesten" makes it) and
-- the attest Ella Vermeulen obtained for piano at the end of her first arts
-- school year.
INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_NAAMAFDRUK, AT_FORMULIER, AT_GELDIGVAN,
                    AT_GELDIGTOT, AT_OPTIES) VALUES
    (20801, 7702, 'ATTEST', 'Attest', 'Attest', 'dkoMWDattest.arf', '1900-01-01', '2999-06-30', 0),
    (20802, 7702, 'EATTEST', 'Eindattest', 'Eindattest', 'dkoMWDeattest.arf', '1900-01-01', '2999-06-30', 0),
    (20803, 7702, 'GMG', 'Getuigschrift Middelbare Graad', 'Getuigschrift Middelbare Graad',
     'dkoMWDgetuigschriftmg.arf', '1900-01-01', '2999-06-30', 0),
    (20804, 7702, 'GHG', 'Getuigschrift Hogere Graad', 'Getuigschrift Hogere Graad', 'dkoMWDgetuigschrifthg.arf',
     '1900-01-01', '2999-06-30', 0),
    (20805, 7702, 'BEWBEROEP', 'BEWIJS VAN BEROEPSKWALIFICATIE', 'BEWIJS VAN BEROEPSKWALIFICATIE',
     'dkoLeerbewijs.arf', '1900-01-01', '2999-06-30', 0),
    (20806, 7702, 'BEWCOMP', 'BEWIJS VAN COMPETENTIES', 'BEWIJS VAN COMPETENTIES', 'dkoLeerbewijs.arf',
     '1900-01-01', '2999-06-30', 0),
    (20807, 7702, 'LEERBWBAS', 'LEERBEWIJS BASISCOMPETENTIES', 'LEERBEWIJS BASISCOMPETENTIES', 'dkoLeerbewijs.arf',
     '1900-01-01', '2999-06-30', 0),
    (20808, 7702, 'LEERBWDKO', 'LEERBEWIJS DEELTIJDS KUNSTONDERWIJS', 'LEERBEWIJS DEELTIJDS KUNSTONDERWIJS',
     'dkoLeerbewijs.arf', '1900-01-01', '2999-06-30', 0),
    (20809, 7702, 'LEERBWMAAT', 'LEERBEWIJS LEERACTIVITEITEN OP MAAT DEELTIJDS KUNSTONDERWIJS',
     'LEERBEWIJS LEERACTIVITEITEN OP MAAT DEELTIJDS KUNSTONDERWIJS', 'dkoLeerbewijs.arf', '1900-01-01',
     '2999-06-30', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);

-- Music (bit 2), piano, second grade.
INSERT INTO DKOSTUDIEBEWIJS (DKS_ID, DKS_ATTEST_FK, DKS_BEHAALDOP, DKS_INUIT_FK, DKS_ADMGROEP_FK, DKS_PERCENTAGE,
                             DKS_GRAADVAN, DKS_GRAADTOT, DKS_VAKKEN, DKS_FLAGS) VALUES
    (20801, 20801, '2026-06-30', 14011, 7701, 782500, '2025-09-01', '2026-06-30', 'Piano', 4);
UPDATE GENERATORS SET GEN_WAARDE = 20801 WHERE GEN_NAAM = 'GEN_DKOSTUDIEBEWIJS';
