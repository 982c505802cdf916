-- The codes the answers of Discimus DKO in the live-consultation tests
-- refer to, without their leading zeros: a country and a nationality of
-- five digits, the extra text of a fundability code, a change reason, an
-- admission condition, a learning need and two official administrative
-- groups.
INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM) VALUES (31211, '00056', 'L', 'Testland');
INSERT INTO NATIONALITEIT (NA_ID, NA_NISCODE, NA_OMSCHRIJVING) VALUES (31211, '00058', 'Testnationaliteit');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (31211, 'DKVRW', '03', 'Correctie na controle');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (31212, 'DKTVW', '02', 'Toelating na proef');
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (31213, 'ONDB', 'SPEC', 'Specifieke onderwijsbehoeften');
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_DKODOMEIN_FKP) VALUES (31211, '000012', 'Dans - eerste graad', 'O', 7702);
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_DKODOMEIN_FKP) VALUES (31212, '003163', 'Muziek - instrument, tweede graad', 'O', 7703);
