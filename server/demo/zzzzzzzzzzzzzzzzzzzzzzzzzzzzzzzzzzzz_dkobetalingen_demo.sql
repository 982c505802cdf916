-- The fees of the demo's arts school (institution 7702) for the school
-- years 2025 and 2026, and the codes its payments page offers: the
-- reduction attests (none, nothing to pay, young adult, second domain of a
-- youth), a second reason of other amounts, and the UiTPAS and
-- sport-and-culture voucher payment methods beside the methods the demo
-- already has.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT, P_STANDAARD) VALUES
    (17431, 'DKKA', 'NVT', 'Niet van toepassing', NULL, NULL, NULL, '+'),
    (17432, 'DKKA', 'Z', 'Niets te betalen', NULL, NULL, NULL, '-'),
    (17433, 'DKKA', 'G', 'Jongvolwassene (18 tot 24 jaar)', NULL, NULL, NULL, '-'),
    (17434, 'DKKA', 'I', 'Tweede domein van een jongere', NULL, NULL, NULL, '-'),
    (17435, 'DKRE', 'HUUR', 'Huur van materiaal', NULL, NULL, NULL, '-'),
    (17436, 'BETW', 'UITPAS', 'UiTPAS', NULL, '2019-09-01', NULL, '-'),
    (17437, 'BETW', 'SPCUCHK', 'Sport- en cultuurcheque', NULL, '2019-09-01', NULL, '-');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO DKOINSCHRIJFGELD (DKG_ID, DKG_INSTELLING_FK, DKG_SCHOOLJAAR_FK, DKG_BEDRAGJEUGDVOLLEDIG,
                              DKG_BEDRAGJEUGDREDUCTIE, DKG_BEDRAGJEUGDEXTRA, DKG_BEDRAGJEUGDEXTRARED,
                              DKG_BEDRAGVOLWASSENVOLLEDIG, DKG_BEDRAGVOLWASSENREDUCTIE, DKG_BEDRAGVOLWASSENEXTRA,
                              DKG_BEDRAGVOLWASSENEXTRARED, DKG_BEDRAGEXTRAMUZIEK, DKG_BEDRAGEXTRADANS,
                              DKG_BEDRAGEXTRAWOORD) VALUES
    (17431, 7702, (SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '2025'), 1020000, 680000, 200000, 100000, 3200000,
     2100000, 400000, 200000, 150000, 100000, 50000),
    (17432, 7702, (SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '2026'), 1040000, 700000, 200000, 100000, 3300000,
     2200000, 400000, 200000, 150000, 100000, 50000);
UPDATE GENERATORS SET GEN_WAARDE = 17432 WHERE GEN_NAAM = 'GEN_DKOINSCHRIJFGELD';
