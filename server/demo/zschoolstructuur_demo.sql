-- The structure of the demo school: the addresses of the locations of both
-- schools (the primary school has one, the secondary school two; they come
-- with the lists' demo rows, which this file follows) with their rooms, a
-- campus with a building and its spaces, the subject packages, the class
-- groups of both school years, a class contact person and memo, the code
-- tables of an institution, an institution memo and a document.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (21001, 'TPVP', 'HOOFD', 'Hoofdvestiging'),
    (21002, 'TPVP', 'NEVEN', 'Nevenvestiging'),
    (21003, 'TPKM', 'ALG', 'Algemeen'),
    (21004, 'TPKM', 'KLR', 'Klassenraad'),
    (21005, 'ISMM', '?', 'Algemeen'),
    (21006, 'ISMM', 'VADA', 'Vakantiedagen'),
    (21007, 'ISMFC', 'VLAG3', 'Toon op website'),
    (21008, 'GBFVC', 'VLAG1', 'Toegankelijk voor rolstoelen'),
    (21009, 'TPDC', 'SCHR', 'Schoolreglement');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- The code-table types an institution keeps, and values of the primary
-- school.
INSERT INTO INSTELLINGPARMTYPE (IPT_ID, IPT_CODE, IPT_OMSCHRIJVING, IPT_RECORDTYPE) VALUES
    (1, 'TPKP', 'Types contactpersonen klas', 'U'),
    (2, 'KLVVC', 'Benamingen vrije velden klassen', 'V'),
    (3, 'KGVVC', 'Benamingen vrije velden klasgroepen', 'V'),
    (4, 'LKVVC', 'Benamingen vrije velden lokalen', 'V'),
    (5, 'VPVVC', 'Benamingen vrije velden vestigingsplaatsen', 'V'),
    (6, 'VPFVC', 'Benamingen vrije vlaggen vestigingsplaatsen', 'V'),
    (7, 'USKA', 'Lesuurschema''s', 'U'),
    (8, 'FUNC', 'Functies', 'O'),
    (9, 'ABSC', 'Officiële afwezigheidscodes', 'X');
UPDATE GENERATORS SET GEN_WAARDE = 9 WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTYPE';

INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING, IP_RECORDTYPE) VALUES
    (2101, 1, 'TPKP', '?', 'Contactpersoon', 'U'),
    (2102, 1, 'TPKP', 'ZORG', 'Zorgcoördinator', 'U'),
    (2103, 1, 'KLVVC', 'VELD1', 'Speelplaats', 'V'),
    (2104, 1, 'KGVVC', 'VELD1', 'Lokaalnummer', 'V'),
    (2105, 1, 'LKVVC', 'VELD1', 'Verdieping', 'V'),
    (2106, 1, 'VPVVC', 'VELD1', 'Bereikbaarheid', 'V'),
    (2107, 1, 'VPFVC', 'VLAG6', 'Heeft een turnzaal', 'V'),
    (2108, 1, 'USKA', 'STD', 'Standaard lesuren', 'U'),
    (2109, 1, 'FUNC', 'DIR', 'Directeur', 'O'),
    (2110, 2, 'TPKP', '?', 'Contactpersoon', 'U'),
    (2111, 2, 'USKA', 'STD', 'Standaard lesuren', 'U');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB)
 WHERE GEN_NAAM = 'GEN_INSTELLINGPARMTAB' AND GEN_WAARDE < (SELECT MAX(IP_ID) FROM INSTELLINGPARMTAB);

UPDATE VESTIGINGSPLAATS SET VP_STRAAT = 'Schoolstraat', VP_NUMMER = '12', VP_GEMEENTE_FK = 1, VP_TEL = '09 222 11 00',
                            VP_TYPEVESTIGING_FKP = 21001 WHERE VP_ID = 101;
UPDATE VESTIGINGSPLAATS SET VP_STRAAT = 'Kerkplein', VP_NUMMER = '3', VP_GEMEENTE_FK = 1, VP_TEL = '09 222 33 00',
                            VP_TYPEVESTIGING_FKP = 21001 WHERE VP_ID = 102;
UPDATE VESTIGINGSPLAATS SET VP_STRAAT = 'Parkwijk', VP_NUMMER = '20', VP_GEMEENTE_FK = 3, VP_TEL = '09 222 33 50',
                            VP_TYPEVESTIGING_FKP = 21002, VP_VLAGGEN = 2 WHERE VP_ID = 103;
-- The locations of the adult-education centre and the arts school.
UPDATE VESTIGINGSPLAATS SET VP_STRAAT = VP_NAAM, VP_NUMMER = '1', VP_GEMEENTE_FK = 1, VP_TYPEVESTIGING_FKP = 21001
 WHERE VP_ID IN (7701, 7702);
UPDATE VESTIGINGSPLAATS SET VP_STRAAT = 'Parkwijk', VP_NUMMER = '22', VP_GEMEENTE_FK = 3, VP_TYPEVESTIGING_FKP = 21002
 WHERE VP_ID = 7703;

INSERT INTO CAMPUS (CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_STRAAT, CA_STRAATNR, CA_GEMEENTE_FK, CA_TELEFOON, CA_FLAGS) VALUES
    (1, 'KERK', 'Campus Kerkplein', 'Kerkplein', '3', 1, '09 222 33 00', 1);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_CAMPUS';
INSERT INTO GEBOUW (GB_ID, GB_CAMPUS_FK, GB_CODE, GB_NAAM, GB_STRAAT, GB_STRAATNR, GB_GEMEENTE_FK, GB_FLAGS) VALUES
    (1, 1, 'A', 'Blok A', 'Kerkplein', '3', 1, 2);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_GEBOUW';
INSERT INTO GEBOUWKAMER (GK_ID, GK_GEBOUW_FK, GK_CODE, GK_OMSCHRIJVING, GK_PLAATSEN) VALUES
    (1, 1, 'A101', 'Klaslokaal A101', 28),
    (2, 1, 'A102', 'Klaslokaal A102', 28),
    (3, 1, 'A001', 'Refter', 120);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_GEBOUWKAMER';
INSERT INTO VESTIGINGCAMPUS (VC_ID, VC_CAMPUS_FK, VC_VESTIGINGSPLAATS_FK) VALUES (1, 1, 102);
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_VESTIGINGCAMPUS';

INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING, LK_PLAATSEN, LK_KAMER_FK, LK_FLAGS) VALUES
    (1, 101, 'L1', 'Klas eerste leerjaar', 24, NULL, 2),
    (2, 101, 'TURN', 'Turnzaal', 60, NULL, 2),
    (3, 102, 'A101', 'Lokaal A101', 28, 1, 3),
    (4, 102, 'A102', 'Lokaal A102', 28, 2, 2),
    (5, 103, 'P1', 'Lokaal Parkwijk 1', 20, NULL, 0);
UPDATE GENERATORS SET GEN_WAARDE = 5 WHERE GEN_NAAM = 'GEN_LOKAAL';

INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_OMSCHRIJVING) VALUES
    (2101, 1, 1, 'LAGER', 'Lager onderwijs'),
    (2102, 1, 2, 'LAGER', 'Lager onderwijs'),
    (2103, 2, 1, '1A', 'Eerste jaar A-stroom'),
    (2104, 2, 2, '1A', 'Eerste jaar A-stroom'),
    (2105, 2, 2, '1ALAT', 'Eerste jaar A-stroom Latijn');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VK_ID) FROM VAKKENPAKKET)
 WHERE GEN_NAAM = 'GEN_VAKKENPAKKET' AND GEN_WAARDE < (SELECT MAX(VK_ID) FROM VAKKENPAKKET);

-- The classes of the demo school in their rooms; the standard class groups
-- (the first of each class) follow their packages, and the first year of the secondary school has a
-- Latin group in 2026-2027.
UPDATE KLAS SET KL_LOKAAL_FK = 1 WHERE KL_INSTELLING_FK = 1;
UPDATE KLAS SET KL_LOKAAL_FK = 3 WHERE KL_INSTELLING_FK = 2;
UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = (SELECT VK_ID FROM VAKKENPAKKET JOIN KLAS ON KL_ID = KG_KLAS_FK
                                            WHERE VK_INSTELLING_FK = KL_INSTELLING_FK
                                              AND VK_SCHOOLJAAR_FK = KL_SCHOOLJAAR_FK
                                              AND VK_CODE IN ('LAGER', '1A'))
 WHERE KG_ID = KG_KLAS_FK AND KG_VAKKENPAKKET_FK IS NULL;
INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, KG_FLAGS) VALUES
    (2101, 6, '1AL', 'Eerste jaar A Latijn', 2105, 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KG_ID) FROM KLASGROEP) WHERE GEN_NAAM = 'GEN_KLASGROEP';

UPDATE KLASCP SET KC_TYPE_FKP = 2101, KC_PERSOON = (SELECT PS_NAAM || ' ' || PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = KC_PERSONEEL_FK)
 WHERE KC_KLAS_FK IN (1, 2);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(KC_ID) FROM KLASCP) WHERE GEN_NAAM = 'GEN_KLASCP';

INSERT INTO KLASMEMO (KE_ID, KE_KLAS_FK, KE_DATUM, KE_TYPE_FKP, KE_OMSCHRIJVING, KE_MEMO) VALUES
    (1, 1, '2025-10-06', 21004, 'Klassenraad oktober', 'De klas werkt goed samen; extra aandacht voor rekenen.');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_KLASMEMO';

INSERT INTO INSTELLINGMEMO (IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_SCHOOLJAAR_FK, IE_TYPE_FKP, IE_TYPE) VALUES
    (2101, 0, 2, 'Herfstvakantie van 27 oktober tot 31 oktober.', 'Vakantiedagen', 2, 21006, 'VADA');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IE_ID) FROM INSTELLINGMEMO) WHERE GEN_NAAM = 'GEN_INSTELLINGMEMO';

INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, DC_MAGBEWERKT) VALUES
    (2101, 1, '2025-09-01', 21009, 'Schoolreglement 2025-2026', '-');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DC_ID) FROM INSTELLINGDOCUMENT)
 WHERE GEN_NAAM = 'GEN_DOCUMENT' AND GEN_WAARDE < (SELECT MAX(DC_ID) FROM INSTELLINGDOCUMENT);

-- A calendar of each institution in both school years, and the time
-- windows of the secondary school: one general, two a class can take.
INSERT INTO SCHOOLKALENDER (AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_INSTELLING_FK, AK_SCHOOLJAAR_FK) VALUES
    (2101, 'BAS25', 'Kalender basisschool 2025-2026', 1, 1),
    (2102, 'BAS26', 'Kalender basisschool 2026-2027', 1, 2),
    (2103, 'SEC25', 'Kalender secundair 2025-2026', 2, 1),
    (2104, 'SEC26', 'Kalender secundair 2026-2027', 2, 2);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AK_ID) FROM SCHOOLKALENDER) WHERE GEN_NAAM = 'GEN_SCHOOLKALENDER';
UPDATE KLAS SET KL_KALENDER_FK = 2101 WHERE KL_INSTELLING_FK = 1 AND KL_SCHOOLJAAR_FK = 1;

INSERT INTO TIJDSVENSTER (TV_ID, TV_INSTELLING_FK, TV_CODE, TV_OMSCHRIJVING, TV_TYPE) VALUES
    (2101, 2, 'ALG', 'Algemene schooluren', 0),
    (2102, 2, 'DAG', 'Dagschema', 1),
    (2103, 2, 'LANG', 'Lange woensdag', 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(TV_ID) FROM TIJDSVENSTER) WHERE GEN_NAAM = 'GEN_TIJDSVENSTER';

-- The houses of Dutch the secondary school works with, as contact persons
-- of their kind.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (21010, 'TPCP', 'HVN', 'Huis van het Nederlands');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
INSERT INTO INSTELLINGCP (IC_ID, IC_INSTELLING_FK, IC_TYPE_FKP, IC_NAAM, IC_VOORNAAM) VALUES
    (2101, 2, 21010, '1004', 'Huis van het Nederlands Gent'),
    (2102, 2, 21010, '1007', 'Huis van het Nederlands Antwerpen');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IC_ID) FROM INSTELLINGCP) WHERE GEN_NAAM = 'GEN_INSTELLINGCP';
