-- Sint-Michiels splits its philosophy partition by the pupils' philosophy
-- course; De Zonnebloem keeps a gender partition, whose units "M" and "V"
-- last year's 6A used. The partitions' details name their units.
UPDATE KLASPARTITIE SET KR_FLAGS = 2 WHERE KR_ID = 2;
INSERT INTO KLASPARTITIE (KR_ID, KR_INSTELLING_FK, KR_CODE, KR_OMSCHRIJVING, KR_FLAGS) VALUES
    (4, 1, 'GESL', 'Jongens en meisjes', 1);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_KLASPARTITIE' AND GEN_WAARDE < 4;
INSERT INTO LESEENHEID (LE_ID, LE_KLAS_FK, LE_KLASPARTITIE_FK, LE_CODE, LE_OMSCHRIJVING) VALUES
    (8, 2, 4, 'M', 'Jongens'),
    (9, 2, 4, 'V', 'Meisjes');
UPDATE GENERATORS SET GEN_WAARDE = 9 WHERE GEN_NAAM = 'GEN_LESEENHEID' AND GEN_WAARDE < 9;
INSERT INTO KLASPARTITIEDETAIL (KRD_ID, KRD_KLASPARTITIE_FK, KRD_CODE, KRD_OMSCHRIJVING) VALUES
    (1, 2, 'RKG', 'Rooms-katholieke godsdienst'),
    (2, 2, 'NCZ', 'Niet-confessionele zedenleer'),
    (3, 4, 'M', 'Jongens'),
    (4, 4, 'V', 'Meisjes');
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_KLASPARTITIEDETAIL';
