-- What the listing overviews read of a listing header besides its kind,
-- year and month: when it was read in, the remark typed with it and its
-- payment type (code table "TPSL", whose codes each school keeps). A
-- salary overview is a listing of kind "SO"; its header is served from
-- these rows.
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_DATUM TIMESTAMP;
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_OPMERKING VARCHAR(80);
ALTER TABLE SCHOOLLISTING ADD COLUMN SL_TYPE_FKP INTEGER;
CREATE INDEX SCHOOLLISTING_JAARMAAND ON SCHOOLLISTING (SL_JAAR, SL_MAAND);
