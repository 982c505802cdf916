-- The one-off conversions of account numbers (job 264) and phone numbers
-- (job 390): their counts and the records that could not be converted.

-- Per kind the records handled and those in error (job 264).
-- provider: DSPBBANTOIBANCounts
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TConvertBBANToIBANForm
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 264 AND J_TYPERECORD = 0
ORDER BY J_INTEGER1

-- Per kind the records changed and those with a number left as it was
-- (job 390).
-- provider: DSPConvTelCounts
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TConvertTelGsmFaxForm
-- fields: TOTALCOUNT bigint, ERRCOUNT bigint
SELECT J_ID, J_INTEGER1, J_BIGINT1 AS TOTALCOUNT, J_BIGINT2 AS ERRCOUNT
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 390 AND J_TYPERECORD = 0
ORDER BY J_INTEGER1

-- The records either conversion could not convert, with the reason.
-- provider: DSPBBANTOIBANERRORS
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_TEXT1, J_TEXT2, J_TEXT3, J_INTEGER1, J_INTEGER2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (264, 390) AND J_TYPERECORD = 1
ORDER BY J_INTEGER2, J_LONGTEXT1, J_LONGTEXT2, J_ID
