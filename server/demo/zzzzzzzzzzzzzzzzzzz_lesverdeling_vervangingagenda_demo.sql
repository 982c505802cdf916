-- The twelve hours of line 6 in the primary school's distribution are
-- shared by two substitutes in the first half of February: Sofie Martens
-- eight, Ann Smets four.
INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN) VALUES
    (2, 6, 3, '2027-02-01', '2027-02-12', 80000),
    (3, 6, 5, '2027-02-01', '2027-02-12', 40000);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_LESVERDELINGVERVANGING';

-- Pieter Coppens' line 4 of Sint-Michiels' simulation is also taught with
-- Katrien Van Acker, as their staff group: Dutch to "2A talen" on Thursdays.
-- A substitute who takes his whole line over gets a group with Katrien.
INSERT INTO AGENDAPUNT (APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_VAN,
                        APU_TOT, APU_GELDIGVAN, APU_GELDIGTOT, APU_RECURRING, APU_TYPEPUNT) VALUES
    (4, 1, 2, 4, 1, 'Nederlands', '2026-09-10T10:20:00.000', '2026-09-10T11:10:00.000', '2026-09-10T10:20:00.000',
     '2027-08-31T00:00:00.000', 'FREQ=WEEKLY;UNTIL=20270831;', 1);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_AGENDAPUNT';
INSERT INTO AGENDAITEM (AIT_ID, AIT_AGENDA_FK, AIT_AGENDAPUNT_FK, AIT_RECHTEN) VALUES
    (9, 2, 4, -1), (10, 4, 4, -1), (11, 7, 4, -1), (12, 102, 4, -1);
UPDATE GENERATORS SET GEN_WAARDE = 12 WHERE GEN_NAAM = 'GEN_AGENDAITEM';
