-- The class-council deliberation of a career line and the print of the
-- official report of the deliberations (PV): the extra career data, the
-- work advice and the group lists of the PV print.

-- The career of the previous year, the code of the pupil's Dutch-language
-- primary education and the institution of a career line.
-- provider: DSPQDeliberatieExtra
-- params: LB_ID integer default -1
-- rights: *
-- fields: LB_BASISONDERWIJSNL varchar(10) readonly, IS_ID integer readonly
SELECT LB_ID, LB_VORIGJAARLOOPBAAN_FK,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = LB_BASISONDERWIJSNL_FKP) AS LB_BASISONDERWIJSNL,
       KL_INSTELLING_FK AS IS_ID
FROM LOOPBAAN
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE LB_ID = :LB_ID

-- The class council's work advice of a career line: readiness and maturity
-- for work (codes of "ARADV").
-- provider: DSPLoopbaanArbeidsgAdvies
-- params: LB_ID integer default -1
-- table: LOOPBAAN   key: LB_ID   rights: TDeliberatieForm
-- scope: LB_ID IS NOT NULL
SELECT LB_ID, LB_ARBEIDSBEREID_FKP, LB_ARBEIDSRIJP_FKP, LB_VERANDERDDOOR, LB_VERANDERDOP
FROM LOOPBAAN
WHERE LB_ID = :LB_ID

-- The groups a selection-list job of the PV print made (jobs 13, 14, 20,
-- 21, 118 and 485, whichever ran on the job id); only the tick is changed.
-- provider: DSPPVGroepSelector
-- params: J_JOBID integer default -1 alias JOBID, J_TYPERECORD integer alias TYPERECORD RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_SHORTTEXT1, J_SHORTTEXT2, J_LONGTEXT1,
       J_LONGTEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE IN (13, 14, 20, 21, 118, 485)
  AND (:J_TYPERECORD IS NULL OR J_TYPERECORD = :J_TYPERECORD)
ORDER BY J_SHORTTEXT1, J_SHORTTEXT2, J_ID

-- The print lines job 25 prepared: one per ticked group with its print
-- number; the chairman and members of the professional committee are
-- filled in here.
-- provider: DSPKlasPVSelector
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: TAfdrukPVForm
-- scope: J_JOBTYPE = 25
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_SHORTTEXT1, J_LONGTEXT1, J_SHORTTEXT2, J_LONGTEXT2,
       J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 25
ORDER BY J_INTEGER2, J_ID
