-- A memo in the staff file of Katrien Van Acker (staff member 1), after the
-- memo types of the staff-file tabs.
INSERT INTO PERSONEELMEMO (PM_ID, PM_PERSONEEL_FK, PM_DATUM, PM_TYPE_FKP, PM_TYPE, PM_OMSCHRIJVING, PM_MEMO) VALUES
    (1, 1, '2025-10-06', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'PSMM' AND P_CODE = 'GES'), 'GES',
     'Gesprek loopbaanonderbreking', 'Vraagt vanaf 1 september 2026 een vijfde loopbaanonderbreking.');
UPDATE GENERATORS SET GEN_WAARDE = 1 WHERE GEN_NAAM = 'GEN_PERSONEELMEMO';
