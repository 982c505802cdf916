-- The enrolment record of the pupil submissions on the demo school: the
-- department's codes on the career line of Rune De Backer, whose
-- problematic-absence report Sint-Michiels sends (his report is in
-- zzzzzzzz_meldingprobafw_demo.sql). He is in the first year A of ordinary
-- full-time secondary education, fundable, without a choice of
-- philosophy course, an external pupil, not in special or inclusive
-- education. His enrolment keeps the first language regime (the default).
-- Only his career line gets the codes: the other demo pupils stay as the
-- other areas know them.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT N, 'LVBS', '9999', 'Geen keuze' FROM (SELECT MAX(P_ID) + 1 AS N FROM PARMTAB) M
 WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'LVBS' AND P_CODE = '9999');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ION', 'J', 'Ja' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING)
SELECT MAX(P_ID) + 1, 'ION', 'N', 'Nee' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB) WHERE GEN_NAAM = 'GEN_PARMTAB';

INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_HOOFDSTRUCTUUR_FKP)
SELECT 9441, '311001', 'Eerste leerjaar A (gewoon voltijds secundair onderwijs)', 'S', '2018-09-01',
       (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311');

UPDATE LOOPBAAN
   SET LB_ADMGROEP_FK = 9441,
       LB_FINANCIEERBAARHEID_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINS' AND P_CODE = '01'),
       LB_LEVENSBESCHOUWING_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'LVBS' AND P_CODE = '9999'),
       LB_VERBLIJFSREGELING_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'VBLR' AND P_CODE = '00'),
       LB_TYPEBO_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPBO' AND P_CODE = '00'),
       LB_ION_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ION' AND P_CODE = 'N')
 WHERE LB_ID = 16;
