-- The school holidays of both school years, and the contents of the
-- calendars of both institutions: the holidays ("VA"), a pedagogical study
-- day on Wednesday 19 November 2025 (and 18 November 2026) and, every week,
-- the free Wednesday afternoon ("_"). The classes of each year take their
-- institution's calendar, except one secondary class in each year.

INSERT INTO SCHOOLVAKANTIE (SVA_ID, SVA_SCHOOLJAAR_FK, SVA_VAN, SVA_VANUUR, SVA_TOT, SVA_TOTUUR, SVA_OMSCHRIJVING) VALUES
    (1, 1, '2025-10-27', 1, '2025-11-07', 2, 'Herfstvakantie'),
    (2, 1, '2025-12-22', 1, '2026-01-02', 2, 'Kerstvakantie'),
    (3, 1, '2026-02-16', 1, '2026-02-20', 2, 'Krokusvakantie'),
    (4, 1, '2026-04-06', 1, '2026-04-17', 2, 'Paasvakantie'),
    (5, 1, '2026-07-01', 1, '2026-08-31', 2, 'Zomervakantie'),
    (6, 2, '2026-10-26', 1, '2026-11-06', 2, 'Herfstvakantie'),
    (7, 2, '2026-12-21', 1, '2027-01-01', 2, 'Kerstvakantie'),
    (8, 2, '2027-02-15', 1, '2027-02-19', 2, 'Krokusvakantie'),
    (9, 2, '2027-03-29', 1, '2027-04-09', 2, 'Paasvakantie'),
    (10, 2, '2027-07-01', 1, '2027-08-31', 2, 'Zomervakantie');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(SVA_ID) FROM SCHOOLVAKANTIE) WHERE GEN_NAAM = 'GEN_SCHOOLVAKANTIE';

-- The holidays of each calendar, with the institution's "VA".
INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR,
                            KD_VANWEEKDAG, KD_TOTWEEKDAG, KD_AGENDAOMSCHRIJVING, KD_FLAGS)
SELECT 100 * AK_ID - 210000 + SVA_ID, AK_ID,
       (SELECT AC_ID FROM ABSENTIECODE WHERE AC_INSTELLING_FK = AK_INSTELLING_FK AND AC_CODE = 'VA'),
       SVA_VAN, SVA_VANUUR, SVA_TOT, SVA_TOTUUR, 0, 0, SVA_OMSCHRIJVING, 0
FROM SCHOOLKALENDER
JOIN SCHOOLVAKANTIE ON SVA_SCHOOLJAAR_FK = AK_SCHOOLJAAR_FK
WHERE AK_ID IN (2101, 2102, 2103, 2104);

-- The study day and the weekly free Wednesday afternoon.
INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR,
                            KD_VANWEEKDAG, KD_TOTWEEKDAG, KD_AGENDAOMSCHRIJVING, KD_FLAGS) VALUES
    (151, 2101, 13, '2025-11-19', 1, '2025-11-19', 2, 0, 0, 'Pedagogische studiedag', 0),
    (152, 2101, 12, '2025-09-01', 2, '2026-06-30', 2, 3, 3, 'Woensdagnamiddag', 1),
    (251, 2102, 13, '2026-11-18', 1, '2026-11-18', 2, 0, 0, 'Pedagogische studiedag', 0),
    (252, 2102, 12, '2026-09-01', 2, '2027-06-30', 2, 3, 3, 'Woensdagnamiddag', 1),
    (351, 2103, 20, '2025-11-19', 1, '2025-11-19', 2, 0, 0, 'Pedagogische studiedag', 0),
    (352, 2103, 19, '2025-09-01', 2, '2026-06-30', 2, 3, 3, 'Woensdagnamiddag', 1),
    (451, 2104, 20, '2026-11-18', 1, '2026-11-18', 2, 0, 0, 'Pedagogische studiedag', 0),
    (452, 2104, 19, '2026-09-01', 2, '2027-06-30', 2, 3, 3, 'Woensdagnamiddag', 1);
UPDATE GENERATORS SET GEN_WAARDE = 1000 WHERE GEN_NAAM = 'GEN_KALENDERDETAIL';

UPDATE KLAS SET KL_KALENDER_FK = 2101 WHERE KL_INSTELLING_FK = 1 AND KL_SCHOOLJAAR_FK = 1;
UPDATE KLAS SET KL_KALENDER_FK = 2102 WHERE KL_INSTELLING_FK = 1 AND KL_SCHOOLJAAR_FK = 2;
UPDATE KLAS SET KL_KALENDER_FK = 2103 WHERE KL_ID = 3;
UPDATE KLAS SET KL_KALENDER_FK = 2104 WHERE KL_ID = 6;
