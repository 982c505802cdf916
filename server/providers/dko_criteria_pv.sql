-- The criteria of the administrative groups of the arts schools (job 235
-- copies them) and the proces-verbaal of the transition and final tests
-- (job 260).

-- The criteria of one administrative group, in their order, with the
-- description of their subject group.
-- provider: DSPDKOCriteria
-- params: AG_ID integer default -1
-- table: DKOCRITERIA   key: DKC_ID   generator: GEN_DKOCRITERIA   rights: TDKOCriteriaForm
-- scope: DKC_ADMGROEP_FK = :AG_ID
-- fields: DKC_VAKKENGROEP varchar(120) readonly
SELECT DKC_ID, DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN, DKC_MAX, DKC_FLAGS,
       DKC_VERANDERDDOOR, DKC_VERANDERDOP, DVG_OMSCHRIJVING AS DKC_VAKKENGROEP
FROM DKOCRITERIA
LEFT JOIN DKOVAKKENGROEP ON DVG_ID = DKC_DKOVAKKENGROEP_FK
WHERE DKC_ADMGROEP_FK = :AG_ID
ORDER BY DKC_VOLGORDE, DKC_ID

-- The official subject groups of the arts schools, for the look-up of a
-- criterion.
-- provider: DSPSelectDKOVakkengroep
-- rights: *
SELECT DVG_ID, DVG_CODE, DVG_OMSCHRIJVING
FROM DKOVAKKENGROEP
ORDER BY DVG_OMSCHRIJVING, DVG_CODE, DVG_ID

-- A code table with a tick per row, for the domains and grades the
-- proces-verbaal is printed for; the ticks stay on the client.
-- provider: DSPDKOPVCodetabel
-- params: P_TYPE varchar(20)
-- rights: TDKOPVForm
-- fields: P_SELECTED varchar(1)
SELECT P_ID, P_CODE, P_EXTRA, P_OMSCHRIJVING, P_GELDIGVAN, P_GELDIGTOT, '-' AS P_SELECTED
FROM PARMTAB
WHERE P_TYPE = :P_TYPE
ORDER BY P_CODE, P_ID

-- The administrative groups job 260 prepared (J_INTEGER1 the group); only
-- the tick (J_BOOLEAN1) is written.
-- provider: DSPDKOAdmGroepPV
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   rights: TDKOPVForm
-- scope: J_JOBTYPE = 260
-- fields: AG_ID integer readonly, AG_CODE varchar(20) readonly, DKOGRAAD_EXTRA varchar(120) readonly
-- fields: DKOOPTIE_OMSCHRIJVING varchar(120) readonly, DKOOPTIEONDERVEDELING_OMSCHRIJV varchar(120) readonly
-- fields: LEERJAAR_CODE varchar(20) readonly, SECTIE_OMSCHRIJVING varchar(120) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, AG_ID, AG_CODE, GR.P_EXTRA AS DKOGRAAD_EXTRA,
       OA.P_OMSCHRIJVING AS DKOOPTIE_OMSCHRIJVING, OO.P_OMSCHRIJVING AS DKOOPTIEONDERVEDELING_OMSCHRIJV,
       LJ.P_CODE AS LEERJAAR_CODE, SE.P_OMSCHRIJVING AS SECTIE_OMSCHRIJVING
FROM JOBDATA
JOIN ADMGROEP ON AG_ID = J_INTEGER1
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB OA ON OA.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB OO ON OO.P_ID = AG_DKOOPTIEONDERVERDELING_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 260 AND J_TYPERECORD = 0
ORDER BY AG_CODE, J_ID

-- The rows of the proces-verbaal job 260 gathered: per pupil and official
-- subject the maximum (J_INTEGER1), the points (J_FLOAT1) and the
-- percentage (J_FLOAT2) of the tests.
-- provider: DSPDKOVakkenPV
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOPVForm
SELECT LL_NAAM, LL_VOORNAAM, OV_OMSCHRIJVING, J_FLOAT1, J_INTEGER1, J_FLOAT2, J_ID, J_JOBID, J_INTEGER2 AS LL_ID,
       LL_NAAMSORT, LL_VOORNAAMSORT, AG_CODE, AG_OMSCHRIJVING
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER2
LEFT JOIN OFFICIEELVAK ON OV_ID = J_INTEGER3
LEFT JOIN ADMGROEP ON AG_ID = J_INTEGER4
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 260 AND J_TYPERECORD = 1
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, OV_OMSCHRIJVING, J_ID

-- The criteria of every administrative group of an option or of a domain,
-- for the overviews the criteria screen prints.
-- provider: DSPDKOCriteriaOverzicht
-- params: OPTIEID integer default -1, DOMEINID integer default -1
-- rights: TDKOCriteriaForm
-- fields: AG_OPTIEDESCR varchar(120), DKC_VAKKENGROEP varchar(120)
SELECT DKC_ID, AG_ID, AG_CODE, AG_OMSCHRIJVING, OA.P_OMSCHRIJVING AS AG_OPTIEDESCR, DKC_VOLGORDE,
       DVG_OMSCHRIJVING AS DKC_VAKKENGROEP, DKC_BOODSCHAP, DKC_MIN, DKC_MAX
FROM DKOCRITERIA
JOIN ADMGROEP ON AG_ID = DKC_ADMGROEP_FK
LEFT JOIN PARMTAB OA ON OA.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN DKOVAKKENGROEP ON DVG_ID = DKC_DKOVAKKENGROEP_FK
WHERE (:OPTIEID < 0 OR AG_DKOOPTIE_FKP = :OPTIEID) AND (:DOMEINID < 0 OR AG_DKODOMEIN_FKP = :DOMEINID)
ORDER BY AG_CODE, AG_ID, DKC_VOLGORDE, DKC_ID
