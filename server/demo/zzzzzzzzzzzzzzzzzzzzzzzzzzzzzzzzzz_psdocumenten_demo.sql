-- The staff documents: the agreement types ("TPOK"; P_EXTRA 1 basic, 2
-- secondary, 4 higher vocational education, 3 agreements on a service
-- interruption), the care-credit and parental-leave codes of the service
-- interruptions, a representative of the governing body linked to a staff
-- member beside the one that is not (Van Damme), and Bart De Wilde's care
-- credit of the next school year, so that every kind of the document
-- wizard can be made in De Zonnebloem.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES
    (133301, 'TPOK', 'VRP3', 'Overeenkomst tijdelijke aanstelling', '1'),
    (133302, 'TPOK', 'VRP4', 'Overeenkomst vaste benoeming', '1'),
    (133303, 'TPOK', 'VRP5', 'Overeenkomst aanstelling in de scholengemeenschap', '1'),
    (133304, 'TPOK', 'WRP3', 'Arbeidsovereenkomst bepaalde duur', '1'),
    (133305, 'TPOK', 'WRP4', 'Arbeidsovereenkomst onbepaalde duur', '1'),
    (133306, 'TPOK', 'VRP6', 'Overeenkomst tijdelijke aanstelling secundair onderwijs', '2'),
    (133307, 'TPOK', 'WTBWSO', 'Arbeidsovereenkomst tijdelijk vacante betrekking secundair onderwijs', '2'),
    (133308, 'TPOK', 'WVBBO', 'Arbeidsovereenkomst vervanging hoger beroepsonderwijs', '4'),
    (133309, 'TPOK', 'AZKR', 'Aanvraag zorgkrediet', '3'),
    (133310, 'TPOK', 'OV', 'Ouderschapsverlof', '3'),
    (133311, 'TPOK', 'VLBO', 'Volledige loopbaanonderbreking', '3'),
    (133312, 'TPOK', 'GLBO', 'Gedeeltelijke loopbaanonderbreking', '3');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT 133320, 'TPDO', '197', 'Zorgkrediet voltijds', '2'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '197');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA)
SELECT 133321, 'TPDO', '143', 'Ouderschapsverlof', '2'
WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '143');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO INRICHTENDEMACHTCONTACT (MC_ID, MC_INRICHTENDEMACHT_FK, MC_NAAM, MC_VOORNAAM, MC_TYPE_FKP, MC_TELEFOON,
                                     MC_EMAIL, MC_PERSONEEL_FK)
SELECT 133301, 1, 'De Wilde', 'Bart', MIN(P_ID), '09 230 11 11', 'bart.dewilde@zonnedal.be', 2
  FROM PARMTAB WHERE P_TYPE = 'TPCP' AND P_CODE = 'VERTIM';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(MC_ID) FROM INRICHTENDEMACHTCONTACT)
 WHERE GEN_NAAM = 'GEN_INRICHTENDEMACHTCONTACT' AND GEN_WAARDE < (SELECT MAX(MC_ID) FROM INRICHTENDEMACHTCONTACT);

INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM)
SELECT 133301, 2, MIN(P_ID), '2027-09-01', '2028-06-30' FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '197';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DO_ID) FROM DIENSTONDERBREKING)
 WHERE GEN_NAAM = 'GEN_DIENSTONDERBREKING' AND GEN_WAARDE < (SELECT MAX(DO_ID) FROM DIENSTONDERBREKING);
