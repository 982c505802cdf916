-- The twelve hours of line 6 in the primary school's distribution are
-- shared by two substitutes in the first half of February: Sofie Martens
-- eight, Ann Smets four.
INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN) VALUES
    (2, 6, 3, '2027-02-01', '2027-02-12', 80000),
    (3, 6, 5, '2027-02-01', '2027-02-12', 40000);
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_LESVERDELINGVERVANGING';
