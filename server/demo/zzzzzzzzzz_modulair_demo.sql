-- Modular education at Sint-Michiels (institution 2): the education
-- "Logistiek assistent" of three modules and the nursing education with
-- one, their administrative groups (036997 is a nursing group), the
-- certificate types of the deliberation and module rows of three pupils of
-- class 1A in the school year 2026-2027. The pupils' career lines keep
-- their own groups: other areas number and count by them.
INSERT INTO MODULE (MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_AFKORTING, MO_TYPE) VALUES
    (7801, 'LOGA', 'Logistiek assistent', 'Logistiek assistent', 2),
    (7802, 'MAGB', 'Magazijnbeheer', 'Magazijn', 1),
    (7803, 'HEFT', 'Heftruck rijden', 'Heftruck', 1),
    (7804, 'VOOR', 'Voorraadbeheer', 'Voorraad', 1),
    (7805, 'VPK', 'Verpleegkunde', 'Verpleegkunde', 2),
    (7806, 'VPZ', 'Verpleegkundige zorg', 'Zorg', 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(MO_ID) FROM MODULE)
 WHERE GEN_NAAM = 'GEN_MODULE' AND GEN_WAARDE < (SELECT MAX(MO_ID) FROM MODULE);
INSERT INTO OPLEIDINGMODULE (OMO_ID, OMO_OPLEIDING_FK, OMO_MODULE_FK) VALUES
    (7801, 7801, 7802),
    (7802, 7801, 7803),
    (7803, 7801, 7804),
    (7804, 7805, 7806);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(OMO_ID) FROM OPLEIDINGMODULE)
 WHERE GEN_NAAM = 'GEN_OPLEIDINGMODULE' AND GEN_WAARDE < (SELECT MAX(OMO_ID) FROM OPLEIDINGMODULE);

INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_MODULE_FK) VALUES
    (78001, '032700', 'Logistiek assistent (modulair)', 'S', '2000-09-01', 7801),
    (78002, '036997', 'Verpleegkunde (modulair)', 'S', '2000-09-01', 7805);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AG_ID) FROM ADMGROEP)
 WHERE GEN_NAAM = 'GEN_ADMGROEP' AND GEN_WAARDE < (SELECT MAX(AG_ID) FROM ADMGROEP);

-- DCERT is of the modular kind (option bit 16); the group form of a type
-- is its form with "GROEP." after the first dot.
INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER, AT_OPTIES, AT_HOOFDATTEST) VALUES
    (78001, 2, 'DCERT', 'Deelcertificaat', 'DCERT.arf', 65536, '-'),
    (78002, 2, 'CERT', 'Certificaat', 'CERT.arf', 65536, '+'),
    (78003, 2, 'MCERT', 'Certificaat deeltijds', 'MCERT.arf', 65536, '+'),
    (78004, 2, 'DGHBO', 'Diploma gegradueerde verpleegkunde', 'DGHBO.arf', 65536, '+');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AT_ID) FROM ATTEST)
 WHERE GEN_NAAM = 'GEN_ATTEST' AND GEN_WAARDE < (SELECT MAX(AT_ID) FROM ATTEST);

-- Louise Dubois (line 31) passed storage with a partial certificate and
-- follows the fork-lift module; Mathis Hermans (32) follows both; Jules De
-- Smet (30) follows the nursing module.
INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) VALUES
    (7801, 31, 7802, '2026-09-01', '2026-11-30', 1),
    (7802, 31, 7803, '2026-12-01', '2027-02-28', 0),
    (7803, 32, 7802, '2026-09-01', '2026-11-30', 0),
    (7804, 32, 7803, '2026-12-01', '2027-02-28', 0),
    (7805, 30, 7806, '2026-09-01', '2027-06-30', 0);
UPDATE GENERATORS SET GEN_WAARDE = 7805 WHERE GEN_NAAM = 'GEN_LOOPBAANMODULE';
INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_LOOPBAANMODULE_FK, GT_MODULE_FK)
VALUES (78001, 31, 78001, '2026-11-30', 7801, 7802);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(GT_ID) FROM GETUIGSCHRIFT)
 WHERE GEN_NAAM = 'GEN_GETUIGSCHRIFT' AND GEN_WAARDE < (SELECT MAX(GT_ID) FROM GETUIGSCHRIFT);

-- The admission conditions of a module for the diploma supplement.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE)
SELECT (SELECT COALESCE(MAX(P_ID), 0) FROM PARMTAB) + V.N, 'TVMO', V.C, V.O, 'O'
FROM (SELECT 1 AS N, 'DIPL' AS C, 'Diploma secundair onderwijs' AS O
      UNION ALL SELECT 2 AS N, 'PROEF' AS C, 'Toelatingsproef' AS O) V;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
