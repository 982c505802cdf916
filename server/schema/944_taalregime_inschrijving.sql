-- The language regime of an enrolment, as the department's secondary
-- enrolment record carries it (1 or 2). Nearly every school teaches under
-- the first regime, so an enrolment has it unless it says otherwise.
ALTER TABLE INUIT ADD COLUMN IU_TAALREGIME SMALLINT DEFAULT 1;
