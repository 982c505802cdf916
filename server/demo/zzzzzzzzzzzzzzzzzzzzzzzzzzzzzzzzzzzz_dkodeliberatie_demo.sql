-- The deliberation of the June exam list: Warre Van den Broeck's dance
-- line gets the maxima of the examination (60 for the teacher, 40 for the
-- jury), so that the points of his sheet's teacher and jury criteria give
-- his career points.
UPDATE DKOLOOPBAAN SET DKB_MAXLERAAR = 60, DKB_MAXJURY = 40 WHERE DKB_ID = 14002;
