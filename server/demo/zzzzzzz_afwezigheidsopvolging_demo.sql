-- The follow-up of problematic absences at Sint-Michiels in October 2026:
-- Ella Vermeulen stayed away without reason for three days (six half days
-- of code B), Nore Aerts for one day (two); Rune De Backer was excluded
-- for a day and a half as a disciplinary measure (T twice, U once) and
-- Elise Wouters was suspended for a day as a precaution (Y). The codes were
-- collected per half day. Two actions were taken for Ella.
INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, AF_VANWEEKDAG,
                         AF_TOTWEEKDAG, AF_REFERENTIE, AF_COMMENTAAR) VALUES
    (5701, 13, 8, '2026-10-05', '2026-10-07', 1, 2, 0, 0, NULL, 'Zonder verwittiging afwezig'),
    (5702, 15, 8, '2026-10-12', '2026-10-12', 1, 2, 0, 0, NULL, 'Zonder verwittiging afwezig');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AF_ID) FROM AFWEZIGHEID)
 WHERE GEN_NAAM = 'GEN_AFWEZIGHEID' AND GEN_WAARDE < (SELECT MAX(AF_ID) FROM AFWEZIGHEID);

INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE,
                                 LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES
    (5701, 13, 13, '2026-10-05', 'V', 'B', 'B', 'B', 0),
    (5702, 13, 13, '2026-10-05', 'N', 'B', 'B', 'B', 0),
    (5703, 13, 13, '2026-10-06', 'V', 'B', 'B', 'B', 0),
    (5704, 13, 13, '2026-10-06', 'N', 'B', 'B', 'B', 0),
    (5705, 13, 13, '2026-10-07', 'V', 'B', 'B', 'B', 0),
    (5706, 13, 13, '2026-10-07', 'N', 'B', 'B', 'B', 0),
    (5707, 15, 15, '2026-10-12', 'V', 'B', 'B', 'B', 0),
    (5708, 15, 15, '2026-10-12', 'N', 'B', 'B', 'B', 0),
    (5709, 16, 16, '2026-10-14', 'V', 'T', 'T', 'T', 0),
    (5710, 16, 16, '2026-10-14', 'N', 'T', 'T', 'T', 0),
    (5711, 16, 16, '2026-10-15', 'V', 'U', 'U', 'U', 0),
    (5712, 9, 23, '2026-10-19', 'V', 'Y', 'Y', 'Y', 0),
    (5713, 9, 23, '2026-10-19', 'N', 'Y', 'Y', 'Y', 0);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LAF_ID) FROM LEERLINGAFWEZIGHEID)
 WHERE GEN_NAAM = 'GEN_LEERLINGAFWEZIGHEID' AND GEN_WAARDE < (SELECT MAX(LAF_ID) FROM LEERLINGAFWEZIGHEID);

INSERT INTO LEERLINGAFWACTIE (AO_ID, AO_LEERLING_FK, AO_DATUM, AO_ACTIE, AO_PERSOON) VALUES
    (1, 13, '2026-10-08', 'Gesprek met de ouders over de afwezigheden van 5 tot 7 oktober', 'Smets Ann'),
    (2, 13, '2026-10-09', 'Melding aan het CLB', 'Coppens Pieter');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(AO_ID) FROM LEERLINGAFWACTIE) WHERE GEN_NAAM = 'GEN_LEERLINGAFWACTIE';

