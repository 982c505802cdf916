-- The group award of an arts school's study certificates (job 236) and the
-- reprint of the certificates awarded in a school year.

-- The school years the group award chooses from (cached by the client).
-- provider: DSPSelectCurrentSJ
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT
FROM SCHOOLJAAR
ORDER BY SJ_CODE

-- The proposals job 236 prepared for a whole school year: one row per
-- option enrolment, with the pupil, his option, year, certificate type and
-- class; once executed DKS_GTID holds the certificate written. Only the tick
-- (J_BOOLEAN1) is written; the rows are the user's own job rows.
-- provider: DSPDKOStudiebewijzenInGroep
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   rights: TDKOStudiebewijzenInGroepForm
-- scope: J_JOBTYPE = 236
-- fields: J_BOOLEAN2 varchar(1) readonly, DKS_PERCENTAGE currency readonly, DKS_BEHAALDOP date readonly
-- fields: LL_ID integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly
-- fields: LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, IU_ID integer readonly
-- fields: IU_STAMBOEKNUMMER varchar(50) readonly, OPTIECODE varchar(20) readonly, DKS_OPTIE varchar(255) readonly
-- fields: DKS_OPTIEID integer readonly, DKS_ADMGROEPID integer readonly, DKS_LEERJAARID integer readonly
-- fields: DKS_LEERJAAR varchar(20) readonly, DKS_ATTESTID integer readonly, AT_NAAMOFFICIEEL varchar(200) readonly
-- fields: DKS_GTID integer readonly, KL_ID integer readonly, KL_CODE varchar(20) readonly
-- fields: AG_DKOSECTIE_FKP integer readonly, AG_DKODOMEIN_FKP integer readonly, AG_DKOGRAAD_FKP integer readonly
-- fields: AG_DKOSTUDIERICHTING_FKP integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_CURRENCY1 AS DKS_PERCENTAGE,
       J_DATE1 AS DKS_BEHAALDOP, J_INTEGER1 AS LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT,
       J_INTEGER2 AS IU_ID, IU_STAMBOEKNUMMER, OP.P_CODE AS OPTIECODE, OP.P_OMSCHRIJVING AS DKS_OPTIE,
       J_INTEGER5 AS DKS_OPTIEID, J_INTEGER3 AS DKS_ADMGROEPID, J_INTEGER7 AS DKS_LEERJAARID,
       LJ.P_CODE AS DKS_LEERJAAR, J_INTEGER4 AS DKS_ATTESTID, AT_NAAMOFFICIEEL, J_INTEGER6 AS DKS_GTID, KL_ID,
       KL_CODE, AG_DKOSECTIE_FKP, AG_DKODOMEIN_FKP, AG_DKOGRAAD_FKP, AG_DKOSTUDIERICHTING_FKP
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT ON IU_ID = J_INTEGER2
LEFT JOIN ADMGROEP ON AG_ID = J_INTEGER3
LEFT JOIN PARMTAB OP ON OP.P_ID = J_INTEGER5
LEFT JOIN PARMTAB LJ ON LJ.P_ID = J_INTEGER7
LEFT JOIN ATTEST ON AT_ID = J_INTEGER4
LEFT JOIN KLAS ON KL_ID = (SELECT MIN(DKB_KLAS_FK) FROM DKOLOOPBAAN
                           JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
                           WHERE DKV_INUIT_FK = J_INTEGER2 AND DKV_ADMGROEP_FK = J_INTEGER3)
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 236
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The certificates awarded in a school's period (of a location's and a
-- class's course lines when given, -1: any), to reprint. SELECTED is the
-- reprint's own tick, never stored; DKS_VOORLOPIG is bit 0 of DKS_FLAGS.
-- provider: DSPDKOInstellingStudiebewijzen
-- params: SC_ID integer default -1, datumvanaf date, datumtot date, vp_id integer default -1, kl_id integer default -1
-- rights: TDKOStudiebewijzenAfdrukkenForm
-- fields: SELECTED varchar(1), DKS_VOORLOPIG varchar(1), DKS_PERCENTAGE currency
SELECT '-' AS SELECTED, DKS_ID, DKS_ATTEST_FK, DKS_ADMGROEP_FK, IU_LEERLING_FK AS LL_ID, IU_ID, DKS_PERCENTAGE,
       DKS_BEHAALDOP, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER,
       OP.P_CODE AS OPTIECODE, OP.P_OMSCHRIJVING AS DKS_OPTIE, AG_DKOOPTIE_FKP AS DKS_OPTIEID,
       LJ.P_CODE AS DKS_LEERJAAR, AG_LEERJAAR_FKP, AT_NAAMOFFICIEEL, AG_DKOSECTIE_FKP, AG_DKODOMEIN_FKP,
       AG_DKOGRAAD_FKP, DKS_FLAGS,
       CASE WHEN DKS_FLAGS - 2 * (DKS_FLAGS / 2) = 1 THEN '+' ELSE '-' END AS DKS_VOORLOPIG
FROM DKOSTUDIEBEWIJS
JOIN INUIT ON IU_ID = DKS_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN ADMGROEP ON AG_ID = DKS_ADMGROEP_FK
LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN ATTEST ON AT_ID = DKS_ATTEST_FK
WHERE IU_SCHOOL_FK = :SC_ID
  AND DKS_BEHAALDOP >= :datumvanaf AND DKS_BEHAALDOP <= :datumtot
  AND (:vp_id < 0 OR EXISTS (SELECT 1 FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
                             WHERE DKV_INUIT_FK = DKS_INUIT_FK AND DKV_ADMGROEP_FK = DKS_ADMGROEP_FK
                               AND DKB_VESTIGINGSPLAATS_FK = :vp_id))
  AND (:kl_id < 0 OR EXISTS (SELECT 1 FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
                             WHERE DKV_INUIT_FK = DKS_INUIT_FK AND DKV_ADMGROEP_FK = DKS_ADMGROEP_FK
                               AND DKB_KLAS_FK = :kl_id))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKS_BEHAALDOP, DKS_ID

-- The pupils job 249 listed for blank certificate forms, with the type each
-- would get; only the tick (J_BOOLEAN1) is written.
-- provider: DSPDKOAfdrukLeegStudiebewijs
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   rights: TDKOAfdrukLeegStudiebewijsForm
-- scope: J_JOBTYPE = 249
-- fields: LL_NAAM varchar(80) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAM varchar(80) readonly
-- fields: LL_VOORNAAMSORT varchar(80) readonly, IU_STAMBOEKNUMMER varchar(50) readonly, OPTIE varchar(255) readonly
-- fields: GRAAD varchar(80) readonly, LEERJAAR varchar(20) readonly, AT_CODE varchar(20) readonly
-- fields: AT_NAAMOFFICIEEL varchar(200) readonly, AG_CODE varchar(20) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT,
       IU_STAMBOEKNUMMER, OP.P_OMSCHRIJVING AS OPTIE, GR.P_OMSCHRIJVING AS GRAAD, LJ.P_CODE AS LEERJAAR, AT_CODE,
       AT_NAAMOFFICIEEL, AG_CODE
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT ON IU_ID = J_INTEGER2
LEFT JOIN ADMGROEP ON AG_ID = J_INTEGER3
LEFT JOIN ATTEST ON AT_ID = J_INTEGER4
LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 249
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The blank forms to print for job 249: one row per certificate type of the
-- ticked pupils, with its form.
-- provider: DSPDKOLegeStudiebewijzen
-- params: J_JOBID integer default -1
-- rights: TDKOAfdrukLeegStudiebewijsForm
SELECT J_INTEGER4, AT_FORMULIER
FROM JOBDATA
JOIN ATTEST ON AT_ID = J_INTEGER4
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 249 AND J_BOOLEAN1 = '+'
GROUP BY J_INTEGER4, AT_FORMULIER
ORDER BY J_INTEGER4
