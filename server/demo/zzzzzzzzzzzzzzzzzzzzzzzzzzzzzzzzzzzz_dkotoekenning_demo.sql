-- The assignment of evaluation sheets at Kunstacademie Zonnedal: piano has
-- the piano model linked, the other organised subjects none, so that
-- assigning by organised subject proposes Ella Vermeulen's piano course
-- (which has its sheet) and the points of her sheet are listed to be moved
-- into it. Courses without a sheet and course maxima are rows of the
-- tests' own: the demo's course lines are pinned by the course screens'
-- tests.
UPDATE INGERICHTVAK SET IV_DKOEVALUATIEMODEL_FK = 30201 WHERE IV_ID = 7701;
