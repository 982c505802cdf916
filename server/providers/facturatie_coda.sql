-- The reading of CODA bank statements into a financial book: the lines of
-- the file (record type 2 of job type 1), the movements the client made of
-- them (record type 1), and the payment documents of a book an earlier
-- booking of the same file made (their description starts with its name).

-- The lines of a read file, in file order.
-- provider: DSPCodaTechA
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 2
ORDER BY J_ID

-- The payment documents of a book whose description matches a pattern; the
-- client escapes "%", "_" and "\" of the file name with "\".
-- provider: DSPBestand
-- params: PD_DESCRIPTION varchar(50) default '', PD_DETAILBOOK_FK integer default -1
-- rights: *
SELECT PD_ID, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DESCRIPTION
FROM PAYMDOC
WHERE PD_DETAILBOOK_FK = :PD_DETAILBOOK_FK AND PD_DESCRIPTION LIKE :PD_DESCRIPTION ESCAPE '\'
ORDER BY PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_ID
