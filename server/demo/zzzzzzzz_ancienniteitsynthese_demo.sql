-- The seniority synthesis on the demo school: beside Katrien Van Acker
-- (temporary and half-time permanent in Scholengemeenschap Zonnedal), Bart
-- De Wilde, permanently appointed full time, has his service and TBS
-- seniority stored too. The synthesis itself is compiled on the first
-- fetch.
UPDATE PERSONEEL SET PS_DIENSTANC = 8760000, PS_DIENSTANCBEREKEND = '+',
       PS_DIENSTANCBEREKENDOP = '2026-10-01T10:00:00.000', PS_DIENSTANCGELDIGOP = '2026-06-30', PS_ANCTBS = 8100000,
       PS_ANCREAFFVRIJVOLDOENDE = '+'
WHERE PS_ID = 2;
