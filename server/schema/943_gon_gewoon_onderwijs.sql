-- Integrated education (GON): the ordinary school a pupil of special
-- education follows his lessons in, and its main structure.
ALTER TABLE INUIT ADD COLUMN IU_INSTELLINGGEWOON VARCHAR(6);
ALTER TABLE INUIT ADD COLUMN IU_HOOFDSTRUCTUURGEWOON VARCHAR(3);
