-- The versions of three official tables the demo school imported last:
-- the nationalities as the department last published them, the office
-- codes of an older publication and the subject codes of a later one.
INSERT INTO OFFTABELIMPORT (TI_ID, TI_TABEL, TI_OMSCHRIJVING, TI_LAATSTEVERSIE, TI_VERANDERDDOOR) VALUES
    (9901, 'nationaliteiten', 'Nationaliteiten', '2024-03-15T10:20:00.000', 'Import'),
    (9902, 'ambtcodes', 'Ambtcodes', '2024-01-01T00:00:00.000', 'Import'),
    (9903, 'vakcodes', 'Vakcodes', '2024-03-01T00:00:00.000', 'Import');
UPDATE GENERATORS SET GEN_WAARDE = 9903 WHERE GEN_NAAM = 'GEN_OFFTABELIMPORT' AND GEN_WAARDE < 9903;
