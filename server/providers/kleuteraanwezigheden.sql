-- The yearly count of the half days toddlers were present: the career
-- lines job 253 counted for the job, with the half days possible (J_MAX)
-- and absent (J_AFWEZIG). Only the number of half days present
-- (LB_AANWEZIGHEDEN) is written. StartJaar (the school year minus 6) is the
-- first birth year of a toddler, which the job already applied.
-- provider: DSPLeerlingAantalAanwezigeDagen
-- params: J_JOBID integer default -1 alias JobID, SC_ID integer default -1, EindDatum date, BeginDatum date, StartJaar integer
-- table: LOOPBAAN   key: LB_ID   rights: TKleuterAanwezighedenForm
-- fields: LL_ID integer readonly, IU_ID integer readonly, LB_KLASNUMMER integer readonly, LB_VAN date readonly, LB_TOT date readonly
-- fields: J_MAX integer readonly, J_AFWEZIG integer readonly
-- scope: LB_KLASGROEP_FK IS NOT NULL
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER, LB_ID, LB_KLASNUMMER, LB_VAN, LB_TOT,
       LB_AANWEZIGHEDEN, KG_CODE, KG_OMSCHRIJVING, KL_CODE, KL_OMSCHRIJVING, LB_VERANDERDOP, LB_VERANDERDDOOR,
       J_INTEGER4 AS J_MAX, J_INTEGER5 AS J_AFWEZIG
FROM JOBDATA
JOIN LOOPBAAN ON LB_ID = J_INTEGER1
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 253 AND IS_SCHOOL_FK = :SC_ID
  AND LB_VAN <= :EindDatum AND LB_TOT >= :BeginDatum
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LB_ID
