-- An earlier Zerozu pupil submission of Sint-Michiels that the cancel
-- screen offers: a problematic-absence submission of 16 February 2026 with
-- the reports of Rune De Backer and Ella Vermeulen. Job 67 writes its
-- cancel submissions under the document type "SCHRAP".
INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, DC_MAGBEWERKT,
                                DC_REFERENTIE, DC_VERZONDEN)
SELECT 23401, 2, '2026-02-16', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'PAF'),
       '20260216000023401paf', '-', '20260216000023401paf', '+';

INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, EZ_PRIVATE2) VALUES
    (923401, 23401, '02345620260216000023401paf00000N                                                                                                                                                                                  ', 0, NULL, NULL),
    (923402, 23401, '00050300000101100           31116.02.2026BAOSO  Smets                                                                                                                                                             ', 1, NULL, NULL),
    (923403, 23401, '0211010000020234562500004DE BACKER                     RUNE                                                                                                                                                       ', 2, 16, 16),
    (923404, 23401, '0230010000030234562500004                                                                                                                                                                                         ', 3, 16, 16),
    (923405, 23401, '0211010000040234562500001VERMEULEN                     ELLA                                                                                                                                                       ', 4, 13, 13),
    (923406, 23401, '0230010000050234562500001                                                                                                                                                                                         ', 5, 13, 13),
    (923407, 23401, '999501000006                                                                                                                                                                                                      ', 6, NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(EZ_ID) FROM ZEROZUZENDINGLIJN)
 WHERE GEN_NAAM = 'GEN_ZEROZUZENDINGLIJN' AND GEN_WAARDE < (SELECT MAX(EZ_ID) FROM ZEROZUZENDINGLIJN);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DC_ID) FROM INSTELLINGDOCUMENT)
 WHERE GEN_NAAM = 'GEN_DOCUMENT' AND GEN_WAARDE < (SELECT MAX(DC_ID) FROM INSTELLINGDOCUMENT);
