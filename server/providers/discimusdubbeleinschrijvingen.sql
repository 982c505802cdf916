-- The register's answer to a double-enrolment query (job 343): the
-- school's pupil with its own enrolment and class next to the other
-- school that enrolled the pupil as well.

-- The rows of one prepared answer, in answer order.
-- provider: DSPBrowseDubbeleLeerlingen
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TRaadpleegDubbeleInschrijvingenForm
-- fields: J_HOOFDSTRUCTUUR varchar(10), GM_POSTCODE varchar(10)
SELECT J_ID, J_TYPERECORD, J_MEMO, J_DATE1, J_DATE2, J_DATE3, J_DATE4, J_SHORTTEXT1 AS J_HOOFDSTRUCTUUR,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM,
       IU_ID, IU_STAMBOEKNUMMER, IU_DATUMAANMELDING, KG_ID, KG_CODE, KL_ID, KL_CODE, KL_OMSCHRIJVING,
       IS_ID, IS_CODE, IS_NAAMGEBRUIKER,
       SC_ID, COALESCE(SC_INSTELLINGSNUMMER, J_SHORTTEXT2) AS SC_INSTELLINGSNUMMER, SC_NAAM, SC_TELEFOON, SC_EMAIL,
       GM_POSTNUMMER AS GM_POSTCODE, GM_DEELGEMEENTE
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT ON IU_ID = J_INTEGER2
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT L2.LB_ID FROM LOOPBAAN L2 WHERE L2.LB_INUIT_FK = J_INTEGER2
                               ORDER BY L2.LB_VAN DESC, L2.LB_ID DESC LIMIT 1)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN INSTELLING ON IS_ID = J_INTEGER4
LEFT JOIN SCHOOL ON SC_ID = J_INTEGER3
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 343
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The queries of an institution placed from a date on, the latest first.
-- provider: DSPLaatsteRaadplegingen
-- params: IS_ID integer default -1, startdat date
-- rights: TDiscimusDashboardForm
SELECT DJ_ID, DJ_TYPEJOB, DJ_AANMAAKOP
FROM DISCIMUSJOB
WHERE DJ_INSTELLING_FK = :IS_ID AND DJ_AANMAAKOP >= :startdat
ORDER BY DJ_AANMAAKOP DESC, DJ_ID DESC

-- The counts of a prepared double-enrolment answer (job 343): the pupils
-- also enrolled elsewhere and those of them the school may write out (own
-- enrolment on an earlier day than the other one).
-- provider: DSPDiscimusDashboard
-- params: J_JOBID integer default -1 alias DIJobId
-- rights: TDiscimusDashboardForm
-- fields: TOTAAL bigint, SUBTOTAAL1 bigint
SELECT COUNT(DISTINCT CASE WHEN J_INTEGER1 > 0 THEN J_INTEGER1 ELSE -J_ID END) AS TOTAAL,
       COUNT(DISTINCT CASE WHEN J_DATE3 < J_DATE4 THEN
                           CASE WHEN J_INTEGER1 > 0 THEN J_INTEGER1 ELSE -J_ID END END) AS SUBTOTAAL1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 343
