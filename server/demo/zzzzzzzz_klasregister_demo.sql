-- The class register of 6A of De Zonnebloem (2026-2027): the half days its
-- teacher confirmed in November and December 2026 (not the free Wednesday
-- afternoons; in December up to the morning of Tuesday 15).
INSERT INTO KLASREGISTER (KR_ID, KR_KLAS_FK, KR_SCHOOLJAAR_FK, KR_MAAND,
    KR_DAG9VM, KR_DAG9NM, KR_DAG10VM, KR_DAG10NM, KR_DAG12VM, KR_DAG12NM, KR_DAG13VM, KR_DAG13NM,
    KR_DAG16VM, KR_DAG16NM, KR_DAG17VM, KR_DAG17NM, KR_DAG18VM, KR_DAG19VM, KR_DAG19NM, KR_DAG20VM, KR_DAG20NM,
    KR_DAG23VM, KR_DAG23NM, KR_DAG24VM, KR_DAG24NM, KR_DAG25VM, KR_DAG26VM, KR_DAG26NM, KR_DAG27VM, KR_DAG27NM,
    KR_DAG30VM, KR_DAG30NM, KR_VERANDERDDOOR, KR_VERANDERDOP) VALUES
    (1, 5, 2, 11, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x',
     'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'demo', '2026-11-30T16:00:00.000');
INSERT INTO KLASREGISTER (KR_ID, KR_KLAS_FK, KR_SCHOOLJAAR_FK, KR_MAAND,
    KR_DAG1VM, KR_DAG1NM, KR_DAG2VM, KR_DAG3VM, KR_DAG3NM, KR_DAG4VM, KR_DAG4NM,
    KR_DAG7VM, KR_DAG7NM, KR_DAG8VM, KR_DAG8NM, KR_DAG9VM, KR_DAG10VM, KR_DAG10NM, KR_DAG11VM, KR_DAG11NM,
    KR_DAG14VM, KR_DAG14NM, KR_DAG15VM, KR_VERANDERDDOOR, KR_VERANDERDOP) VALUES
    (2, 5, 2, 12, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x',
     'x', 'x', 'x', 'demo', '2026-12-15T12:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_KLASREGISTER';
