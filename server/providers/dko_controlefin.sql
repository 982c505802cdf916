-- The financing check of the arts schools before a department count: the
-- findings job 268 prepared for the user's job, with the pupil, the
-- enrolment (and another of the same pupil on the count date) and the
-- option's administrative group. Only the tick J_BOOLEAN3 is written back.

-- provider: DSPDKOControleFin
-- params: J_JOBID integer default -1 alias jobid
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: TDKOControleFinancForm
-- scope: J_JOBTYPE = 268
-- fields: J_TYPERECORD integer readonly, J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, J_INTEGER3 integer readonly, J_INTEGER4 integer readonly, J_INTEGER5 integer readonly, J_INTEGER6 integer readonly, J_SHORTTEXT1 varchar(10) readonly, J_SHORTTEXT2 varchar(10) readonly, J_LONGTEXT1 varchar(255) readonly, J_BOOLEAN1 char(1) readonly, J_BOOLEAN2 char(1) readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, LL_GEBOORTEDATUM date readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, AG_OMSCHRIJVING varchar(120) readonly, LL_ID integer readonly, IU_ID integer readonly, IU_STAMBOEKNUMMER varchar(7) readonly, DIU_ID integer readonly, DKV_ID integer readonly, IU_STAMBOEKNUMMER1 varchar(7) readonly, IU_ID1 integer readonly, DIU_ID1 integer readonly
SELECT J_ID, J_JOBID, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_SHORTTEXT1, J_SHORTTEXT2, J_LONGTEXT1, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3,
       LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_NAAMSORT, LL_VOORNAAMSORT, AG_OMSCHRIJVING, LL_ID,
       I.IU_ID AS IU_ID, I.IU_STAMBOEKNUMMER AS IU_STAMBOEKNUMMER, J_INTEGER8 AS DIU_ID, DKV_ID,
       I1.IU_STAMBOEKNUMMER AS IU_STAMBOEKNUMMER1, I1.IU_ID AS IU_ID1, J_INTEGER10 AS DIU_ID1
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT I ON I.IU_ID = J_INTEGER7
LEFT JOIN INUIT I1 ON I1.IU_ID = J_INTEGER9
LEFT JOIN DKOVERIFICATIE ON DKV_ID = J_INTEGER2
LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 268
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, AG_OMSCHRIJVING, J_LONGTEXT1, J_ID
