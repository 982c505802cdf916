-- A staff member's service relation carries activity flags like a pupil's
-- enrolment (IU_ACTIVITEITEN): bit n-1 of DV_ACTIVITEITEN is flag n, named
-- per institution by the parameters of type "PAVC".
ALTER TABLE DIENSTVERBAND ADD COLUMN DV_ACTIVITEITEN INTEGER NOT NULL DEFAULT 0;
