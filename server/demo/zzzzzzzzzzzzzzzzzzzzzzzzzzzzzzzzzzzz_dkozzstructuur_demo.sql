-- The administrative groups of the demo's arts school (institution 7702):
-- the organised groups keep the validity of their group and the old
-- decree's groups their hours; the second year of piano of the old decree
-- is followed by the third, the piano group of the new decree by its
-- second year; and two old-decree groups map onto the piano group of the
-- new decree.
UPDATE INGADMGROEP SET IAG_VAN = (SELECT AG_GELDIGVAN FROM ADMGROEP WHERE AG_ID = IAG_ADMGROEP_FK),
                       IAG_TOT = (SELECT AG_GELDIGTOT FROM ADMGROEP WHERE AG_ID = IAG_ADMGROEP_FK)
 WHERE IAG_INSTELLING_FK = 7702 AND IAG_VAN IS NULL;
UPDATE INGADMGROEP SET IAG_TOTAALUREN = 60 WHERE IAG_ID IN (31601, 31602, 31603, 31604, 31605, 7704);

INSERT INTO DKOADMGROEPVERVOLG (DAV_ID, DAV_FROMADMGROEP_FK, DAV_TOADMGROEP_FK) VALUES
    (31401, 31603, 31601),
    (31402, 7701, 17411);
UPDATE GENERATORS SET GEN_WAARDE = 31402 WHERE GEN_NAAM = 'GEN_DKOADMGROEPVERVOLG';

INSERT INTO DKOAGCONCORDANTIE (DAC_ID, DAC_OLDADMGROEP_FK, DAC_NEWADMGROEP_FK) VALUES
    (31401, 31601, 7701),
    (31402, 7704, 7701);
UPDATE GENERATORS SET GEN_WAARDE = 31402 WHERE GEN_NAAM = 'GEN_DKOAGCONCORDANTIE';
