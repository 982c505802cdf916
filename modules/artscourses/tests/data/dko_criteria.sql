-- A second piano option with the same description as the demo's (7741),
-- with a group of its own; two more groups of the demo's piano option (the
-- second grade's second year, the third grade); three criteria of the
-- second grade's piano group 7701, one of the third grade's and one of a
-- dance group.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT) VALUES
    (23001, 'DKOA', 'PIB', 'Piano', 'Muziek bis', '2018-09-01', NULL);
INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_DKODOMEIN_FKP, AG_DKOGRAAD_FKP,
                      AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP) VALUES
    (23001, '316401', 'Muziek - piano bis, tweede graad', 'S', '2018-09-01', 7703, 7712, 7721, 7731, 23001),
    (23002, '316402', 'Muziek - piano, tweede graad, tweede jaar', 'S', '2018-09-01', 7703, 7712, 7722, 7731, 7741),
    (23003, '316403', 'Muziek - piano, derde graad', 'S', '2018-09-01', 7703, 7713, 7721, 7731, 7741),
    (23004, '316404', 'Dans - Sint''s dans', 'S', '2018-09-01', 7702, 7711, 7721, 7731, 7742);
INSERT INTO DKOCRITERIA (DKC_ID, DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN, DKC_MAX,
                         DKC_FLAGS) VALUES
    (23001, 7701, 10, 31601, 'juist een instrument', 1, 1, 0),
    (23002, 7701, 20, 31602, 'muziekcultuur', 1, 2, 0),
    (23003, 7701, 30, 31601, NULL, 0, 1, 0),
    (23004, 23003, 10, 31602, 'oud criterium', 2, 2, 0),
    (23005, 23004, 10, 31602, 'dansvakken', 1, 1, 0)
