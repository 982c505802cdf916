-- The upkeep of the registration register: the end of a priority period
-- and the register update, as their server jobs prepared them.

-- The registrations of a priority period with the status each gets at its
-- end (job 370): J_INTEGER1 the registration, J_INTEGER2 the pupil,
-- J_SHORTTEXT1 the status, J_BOOLEAN1 "+" when it is realised.
-- provider: DSPIREindePeriode
-- params: J_JOBID integer default -1 alias jobid JobID
-- rights: TIREindeVoorrangsperiode
SELECT J_ID, J_TEXT1, J_TEXT2, J_SHORTTEXT1, J_INTEGER1, J_INTEGER2, J_BOOLEAN1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 370
ORDER BY J_ID

-- The findings of one task of the register update (job 372), each with its
-- pupil, enrolment and registration.
-- provider: DSPIRBijwerken
-- params: J_JOBID integer default -1 alias jobid JobID
-- rights: TIRBijwerkenRegistersForm
-- fields: LL_ID integer, LL_NAAM varchar(50), LL_VOORNAAM varchar(30), IU_ID integer, IRI_ID integer, REDEN varchar(80)
SELECT J_ID, J_INTEGER1 AS LL_ID, J_TEXT1 AS LL_NAAM, J_TEXT2 AS LL_VOORNAAM, J_INTEGER2 AS IU_ID,
       J_INTEGER3 AS IRI_ID, J_EXTRALONGTEXT1 AS REDEN
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 372
ORDER BY J_ID
