-- Whether a record is reported to the department's pupil register at all:
-- "-" keeps it out of the synchronisation (the screens draw it in red).
ALTER TABLE DISCIMUSID ADD COLUMN ID_MELDEN CHAR(1) DEFAULT '+' NOT NULL;
