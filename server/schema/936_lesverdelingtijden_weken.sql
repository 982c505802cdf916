-- The weekly timetable entries say in which school weeks they hold: every
-- week (0), the A weeks (1), the B weeks (2) or irregularly (3), with the
-- week number they were made for and the agenda point they were written to.
ALTER TABLE LESVERDELINGTIJD ADD COLUMN LTI_INTERVAL SMALLINT DEFAULT 0 NOT NULL;
ALTER TABLE LESVERDELINGTIJD ADD COLUMN LTI_INTERVALWEEKNR SMALLINT DEFAULT 0 NOT NULL;
ALTER TABLE LESVERDELINGTIJD ADD COLUMN LTI_AGENDAPUNT_FK BIGINT;
