-- Earlier admission-condition queries of the first-year pupils of the
-- secondary school in 2025-2026: pupil 13 met the conditions,
-- for pupil 14 they are undetermined; the others were not consulted yet.
INSERT INTO TOELATINGSVOORWAARDE (TV_ID, TV_LEERLING_FK, TV_SCHOOLJAAR_FK, TV_JOBTYPE, TV_INSTELLING_FK, TV_FLAGS,
                                  TV_RESULTAAT, TV_EINDRESULTAAT, TV_BEREKENDOP, TV_BEGINDATUMLB,
                                  TV_VERANDERDDOOR, TV_VERANDERDOP) VALUES
    (1, 13, 1, 380, 2, 256, 'Voldaan aan de toelatingsvoorwaarden', 'Voldaan', '2025-06-12', '2025-09-01',
     'demo', '2025-06-12 10:00:00'),
    (2, 14, 1, 380, 2, 768, 'Getuigschrift basisonderwijs niet gekend', 'Onbepaald', '2025-06-12', '2025-09-01',
     'demo', '2025-06-12 10:00:00'),
    (3, 13, 1, 466, 2, 256, 'Geen', 'Voldaan', '2025-06-12', '2025-09-01', 'demo', '2025-06-12 10:00:00');

UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(TV_ID) FROM TOELATINGSVOORWAARDE) WHERE GEN_NAAM = 'GEN_TOELATINGSVOORWAARDE';
