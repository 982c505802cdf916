-- The detail books a job lists for the user to choose from (a row per book:
-- J_INTEGER1 the book, its code, description, side and type code): emptying
-- delivery books and other book-wise runs.

-- The books of a job's rows, with the tick ("+" / "-") the screen posts at
-- once.
-- provider: DSPBkh
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: DB_ID integer readonly, DB_CODE varchar(17) readonly, DB_DESCRIPTION varchar(50) readonly, DB_SALESPURCH varchar(1) readonly, TYPEDETAILBOEK varchar(10) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1 AS DB_ID, J_TEXT1 AS DB_CODE,
       J_LONGTEXT1 AS DB_DESCRIPTION, J_TEXT2 AS DB_SALESPURCH, J_TEXT3 AS TYPEDETAILBOEK
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_TYPERECORD = 1
ORDER BY J_ID
