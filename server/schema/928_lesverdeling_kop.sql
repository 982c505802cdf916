-- What the simulations overview keeps of a simulation besides its lines:
-- whether the agenda uses it, when it was made and last imported, its A and
-- B weeks (bit n - 1 for the n-th week of the school year), how long before
-- and after a substitution the substitute reaches the agendas of the groups
-- (null: from the record's existence, up to the end of the school year) and
-- the agenda of its lesson timetable.
ALTER TABLE LESVERDELING ADD COLUMN LT_INAGENDA CHAR(1) NOT NULL DEFAULT '-';
ALTER TABLE LESVERDELING ADD COLUMN LT_AANGEMAAKTOP TIMESTAMP;
ALTER TABLE LESVERDELING ADD COLUMN LT_WEKENA BIGINT NOT NULL DEFAULT 0;
ALTER TABLE LESVERDELING ADD COLUMN LT_WEKENB BIGINT NOT NULL DEFAULT 0;
ALTER TABLE LESVERDELING ADD COLUMN LT_AGENDAPERIODEVOOR SMALLINT;
ALTER TABLE LESVERDELING ADD COLUMN LT_AGENDAPERIODENA SMALLINT;
ALTER TABLE LESVERDELING ADD COLUMN LT_DATUMLAATSTEIMPORT DATE;
ALTER TABLE LESVERDELING ADD COLUMN LT_AGENDA_FK BIGINT;
