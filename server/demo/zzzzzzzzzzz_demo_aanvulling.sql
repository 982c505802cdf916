-- What several screens need on the demo school and no earlier demo file
-- gave: a main structure for both institutions, two weeks of absences and
-- late arrivals of class 2A and the models of Sint-Michiels' points model
-- PM1.

-- The main structures of the institutions. The official code table of
-- main structures is the department's and the demo has only 221 and 315 of
-- it; the ordinary primary (211) and full-time secondary (311) structures
-- come here, at the ids the staff tests give them, since (type, code) is
-- unique. The first main structure of an institution chooses the layout
-- of its attendance registers.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (9002, 'HOOF', '211', 'Gewoon lager onderwijs'),
    (9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs');
INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP)
SELECT 1, 1, MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211';
INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP)
SELECT 2, 2, MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311';
INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP)
SELECT 3, 1, MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '221';
INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP)
SELECT 4, 2, MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '315';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IH_ID) FROM INSTELLINGHOOF)
 WHERE GEN_NAAM = 'GEN_INSTELLINGHOOF' AND GEN_WAARDE < (SELECT MAX(IH_ID) FROM INSTELLINGHOOF);

-- Sint-Michiels' school teaches full-time secondary education, so a full
-- certificate of its modular education is the certificate of 311.
UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311')
 WHERE SC_ID = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2) AND SC_HOOFDSTRUCTUUR_FKP IS NULL;

-- Late arrivals at Sint-Michiels.
INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, AC_VOORRANG,
                          AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES
    (23, 2, 'L', 'Laattijdig aangekomen', 'L', 'L', 0, '-', '+', '+', -16777211, 1, 'O');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AC_ID) FROM ABSENTIECODE)
 WHERE GEN_NAAM = 'GEN_ABSENTIECODE' AND GEN_WAARDE < (SELECT MAX(AC_ID) FROM ABSENTIECODE);

-- Two weeks of class 2A around the work date (7 to 18 December 2026):
-- Warre ill, Rune with a doctor's note, Ella ill for a day, Nore late
-- twice and ill at the end, Rune late once. Hour 1 is the morning,
-- hour 2 the afternoon.
INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, AF_VANWEEKDAG,
                         AF_TOTWEEKDAG, AF_REFERENTIE, AF_COMMENTAAR) VALUES
    (88001, 14, 6, '2026-12-07', '2026-12-08', 1, 2, 0, 0, NULL, 'Griep'),
    (88002, 16, 7, '2026-12-09', '2026-12-11', 1, 2, 0, 0, 'ATT-1209', 'Doktersattest'),
    (88003, 15, 23, '2026-12-08', '2026-12-08', 1, 1, 0, 0, NULL, 'Bus gemist'),
    (88004, 13, 6, '2026-12-10', '2026-12-10', 1, 2, 0, 0, NULL, 'Koorts'),
    (88005, 16, 23, '2026-12-14', '2026-12-14', 1, 1, 0, 0, NULL, 'Verslapen'),
    (88006, 15, 23, '2026-12-15', '2026-12-15', 1, 1, 0, 0, NULL, 'Fietsband plat'),
    (88007, 14, 6, '2026-12-16', '2026-12-16', 1, 1, 0, 0, NULL, 'Ziek thuis gebleven'),
    (88008, 15, 6, '2026-12-17', '2026-12-18', 1, 2, 0, 0, NULL, 'Buikgriep');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AF_ID) FROM AFWEZIGHEID)
 WHERE GEN_NAAM = 'GEN_AFWEZIGHEID' AND GEN_WAARDE < (SELECT MAX(AF_ID) FROM AFWEZIGHEID);

-- The half days of those absences (a late arrival is no absent half day).
-- Wednesday afternoon has no lessons.
INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE,
                                 LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES
    (88001, 14, 14, '2026-12-07', 'V', 'Z', 'Z', 'Z', 0),
    (88002, 14, 14, '2026-12-07', 'N', 'Z', 'Z', 'Z', 0),
    (88003, 14, 14, '2026-12-08', 'V', 'Z', 'Z', 'Z', 0),
    (88004, 14, 14, '2026-12-08', 'N', 'Z', 'Z', 'Z', 0),
    (88005, 16, 16, '2026-12-09', 'V', 'D', 'D', 'D', 0),
    (88006, 16, 16, '2026-12-10', 'V', 'D', 'D', 'D', 0),
    (88007, 16, 16, '2026-12-10', 'N', 'D', 'D', 'D', 0),
    (88008, 16, 16, '2026-12-11', 'V', 'D', 'D', 'D', 0),
    (88009, 16, 16, '2026-12-11', 'N', 'D', 'D', 'D', 0),
    (88010, 13, 13, '2026-12-10', 'V', 'Z', 'Z', 'Z', 0),
    (88011, 13, 13, '2026-12-10', 'N', 'Z', 'Z', 'Z', 0),
    (88012, 14, 14, '2026-12-16', 'V', 'Z', 'Z', 'Z', 0),
    (88013, 15, 15, '2026-12-17', 'V', 'Z', 'Z', 'Z', 0),
    (88014, 15, 15, '2026-12-17', 'N', 'Z', 'Z', 'Z', 0),
    (88015, 15, 15, '2026-12-18', 'V', 'Z', 'Z', 'Z', 0),
    (88016, 15, 15, '2026-12-18', 'N', 'Z', 'Z', 'Z', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LAF_ID) FROM LEERLINGAFWEZIGHEID)
 WHERE GEN_NAAM = 'GEN_LEERLINGAFWEZIGHEID' AND GEN_WAARDE < (SELECT MAX(LAF_ID) FROM LEERLINGAFWEZIGHEID);

-- PM1 of Sint-Michiels gets a period model (two trimesters on 20) and a
-- subject model (mathematics and Dutch), so its report sheet can be made.
INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) VALUES
    (9801, 2, 'TRI1', 'Trimesters eerste graad', '2025-09-01', '2999-06-30', 1);
INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_AFDRUKSCHAAL,
                                 PE_RELATIEVESCHAAL) VALUES
    (9801, 9801, 'T1', 'Trimester 1', 1, 20, '-'),
    (9802, 9801, 'T2', 'Trimester 2', 2, 20, '-');
INSERT INTO VAKKENMODEL (MV_ID, MV_INSTELLING_FK, MV_CODE, MV_OMSCHRIJVING, MV_VAN, MV_TOT) VALUES
    (9801, 2, 'VEG', 'Vakken eerste graad', '2025-09-01', '2999-06-30');
INSERT INTO VAKKENBLOK (MB_ID, MB_VAKKENMODEL_FK, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE, MB_AFDRUKOP) VALUES
    (9801, 9801, 'BASIS', 'Basisvorming', 1, 100);
INSERT INTO VAKKENMODELVAK (MA_ID, MA_VAKKENBLOK_FK, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, MA_AFDRUKOP) VALUES
    (9801, 9801, 'WISK', 'Wiskunde', 1, 100),
    (9802, 9801, 'NED', 'Nederlands', 2, 100);
INSERT INTO VAKONDERDEEL (MN_ID, MN_VAK_FK, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, MN_AFDRUKOP) VALUES
    (9801, 9801, 'WISK', 'Wiskunde', 1, 100),
    (9802, 9802, 'NED', 'Nederlands', 1, 100);
UPDATE PUNTENMODEL SET MU_PERIODEMODEL_FK = 9801, MU_VAKKENMODEL_FK = 9801 WHERE MU_ID = 2;
UPDATE GENERATORS SET GEN_WAARDE = 9801 WHERE GEN_NAAM = 'GEN_PERIODEMODEL' AND GEN_WAARDE < 9801;
UPDATE GENERATORS SET GEN_WAARDE = 9802 WHERE GEN_NAAM = 'GEN_PERIODEMODELPERIODE' AND GEN_WAARDE < 9802;
UPDATE GENERATORS SET GEN_WAARDE = 9801 WHERE GEN_NAAM = 'GEN_VAKKENMODEL' AND GEN_WAARDE < 9801;
UPDATE GENERATORS SET GEN_WAARDE = 9801 WHERE GEN_NAAM = 'GEN_VAKKENBLOK' AND GEN_WAARDE < 9801;
UPDATE GENERATORS SET GEN_WAARDE = 9802 WHERE GEN_NAAM = 'GEN_VAKKENMODELVAK' AND GEN_WAARDE < 9802;
UPDATE GENERATORS SET GEN_WAARDE = 9802 WHERE GEN_NAAM = 'GEN_VAKONDERDEEL' AND GEN_WAARDE < 9802;
