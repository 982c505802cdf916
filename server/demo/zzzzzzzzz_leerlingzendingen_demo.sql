-- The pupil submissions of the Zerozu exchange on the demo school: the
-- document types of the seven submissions, and Rune De Backer of
-- Sint-Michiels taught at home this school year and marked for the next
-- home-education submission (his problematic-absence report is in
-- zzzzzzzz_meldingprobafw_demo.sql). He has no national number, so his
-- submissions carry one warning.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'PAF', 'Zending problematische afwezigheden' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'TGN', 'Telling GON-leerlingen' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'STA', 'Telling stages' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'OAH', 'Zending onderwijs aan huis' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'TLB', 'Telling ziekenhuis' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'KAZ', 'Zending aanwezigheden kleuters' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'DOCT', 'ZSB', 'Zending studiebewijzen' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB) WHERE GEN_NAAM = 'GEN_PARMTAB';

INSERT INTO LEERLINGONDERWIJSAANHUIS (LOH_ID, LOH_INUIT_FK, LOH_VAN, LOH_TOT, LOH_UREN, LOH_FLAGS)
SELECT COALESCE(MAX(LOH_ID), 0) + 1,
       (SELECT MIN(IU_ID) FROM INUIT WHERE IU_LEERLING_FK = 16
          AND IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2)),
       '2025-09-01', '2026-06-30', 4, 1
FROM LEERLINGONDERWIJSAANHUIS;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LOH_ID) FROM LEERLINGONDERWIJSAANHUIS) WHERE GEN_NAAM = 'GEN_LEERLINGONDERWIJSAANHUIS';
