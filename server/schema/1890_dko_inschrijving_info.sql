-- The enrolments screen of an arts-school pupil: a short info text beside
-- the remark, and a flag word of the arts-school enrolment.
ALTER TABLE DKOINUIT ADD COLUMN DIU_INFO VARCHAR(50);
ALTER TABLE DKOINUIT ADD COLUMN DIU_FLAGS INTEGER NOT NULL DEFAULT 0;
