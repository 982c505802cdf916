-- The demo tenant's teams of school year 2026-2027: in De Zonnebloem a team
-- for general subjects made through the team interface, an archived one, an
-- education class and a team whose creation failed; in Sint-Michiels a
-- planned team for mathematics. The classes and lesson
-- allocations of the demo school are what the bulk creation proposes. The
-- ids stay clear of those the screens and jobs hand out.
INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, OGR_OMSCHRIJVING,
                         OGR_NICKNAME, OGR_FLAGS, OGR_SCHOOLJAAR_FK, OGR_INGVAK_FK, OGR_AZUREAD_FK) VALUES
    (3701, 1, 1, 23, '6A_ALG', '6a_alg', 2, 2, 7201, 1),
    (3702, 1, 1, 23, '6A_Archief', '6a_archief', 3, 2, NULL, 1),
    (3703, 1, 1, 23, 'Klas 6A', 'klas.6a', 0, 2, NULL, 1),
    (3704, 1, 1, 23, '6A_Frans', '6a_frans', 2, 2, NULL, 1),
    (3705, 2, 3, 23, '1A_WISK', '1a_wisk', 2, 2, 13001, 1);

INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN,
                      OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID, OFF_AZUREAD_FK) VALUES
    (3701, 3701, 2, 1, '6a_alg', 'zonnedal.be', 3, 0, '8c1d5a2e-3f47-4b9a-a6d2-71e0c4b95f13', 1),
    (3702, 3702, 2, 1, '6a_archief', 'zonnedal.be', 3, 0, '2e9b7f40-6c1a-4d85-9f3e-b5a8d0c71e24', 1),
    (3703, 3703, 2, 1, 'klas.6a', 'zonnedal.be', 3, 0, 'f1e6a2c9-5b3d-4e78-8a1f-0d9c6b4e2a37', 1),
    (3704, 3704, 2, 1, '6a_frans', 'zonnedal.be', 2, 0, NULL, 1),
    (3705, 3705, 2, 3, '1a_wisk', 'zonnedal.be', 1, 0, NULL, 1);

