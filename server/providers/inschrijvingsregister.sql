-- The registration register as the enrolment wizard and the pupil's
-- enrolments read it: the options of an institution and school year, its
-- priority periods and capacities, the register records and their status.

-- The register options of an institution in a school year: a row means the
-- institution keeps the register that year.
-- provider: DSPIRSelOpties
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS
FROM IROPTIES
WHERE IRO_INSTELLING_FK = :IS_ID AND IRO_SCHOOLJAAR_FK = :SJ_ID
