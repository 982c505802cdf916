-- The queries the school put to the department's pupil register, with the
-- state of the call that carries each one and the register's answer (the
-- details of the call's last attempt).

-- One query with its call and answer; the wizard draws the ids of new
-- queries here (the server job makes the row).
-- provider: DSPDiscimusJob
-- params: DJ_ID integer default -1
-- generator: GEN_DISCIMUSJOB   rights: TDiscimusJobWizardForm|TBrowseDiscimusRaadplegingenForm
-- fields: DJ_AANMAAKDOOR varchar(50), WCD_ID bigint, WCD_DETAILS text, WCD_FOUTBOODSCHAP varchar(100)
SELECT DJ_ID, DJ_VERANDERDDOOR, DJ_VERANDERDOP, DJ_AANMAAKOP, DJ_DISCIMUSID_FK, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK,
       DJ_PARAMS, DJ_EXTRAINFO, DJ_INSTELLING_FK, DJ_FLAGS,
       WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_FLAGS, WC_EERSTECALL, WC_LAATSTECALL,
       WCD_ID, WCD_DETAILS, WCD_FOUTBOODSCHAP, GB_NAAM AS DJ_AANMAAKDOOR
FROM DISCIMUSJOB
LEFT JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK
LEFT JOIN WEBSERVICECALLDETAIL ON WCD_ID = (SELECT MAX(D.WCD_ID) FROM WEBSERVICECALLDETAIL D
                                            WHERE D.WCD_WEBSERVICECALL_FK = WC_ID)
LEFT JOIN GEBRUIKER ON GB_ID = DJ_VERANDERDDOOR
WHERE DJ_ID = :DJ_ID

-- The queries of an institution made in a period (EINDDATUM is the day
-- after its last day), newest first.
-- provider: DSPBrowseDiscimusJobs
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: TBrowseDiscimusRaadplegingenForm
-- fields: U_NAAMVOLLEDIG varchar(50), WCD_FOUTBOODSCHAP varchar(100)
SELECT DJ_ID, DJ_AANMAAKOP, DJ_TYPEJOB, DJ_EXTRAINFO, DJ_DISCIMUSID_FK, DJ_INSTELLING_FK, DJ_VERANDERDDOOR,
       WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_EERSTECALL, WC_LAATSTECALL,
       GB_NAAM AS U_NAAMVOLLEDIG, WCD_FOUTBOODSCHAP
FROM DISCIMUSJOB
LEFT JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK
LEFT JOIN WEBSERVICECALLDETAIL ON WCD_ID = (SELECT MAX(D.WCD_ID) FROM WEBSERVICECALLDETAIL D
                                            WHERE D.WCD_WEBSERVICECALL_FK = WC_ID)
LEFT JOIN GEBRUIKER ON GB_ID = DJ_VERANDERDDOOR
WHERE DJ_INSTELLING_FK = :IS_ID AND DJ_AANMAAKOP >= :BEGINDATUM AND DJ_AANMAAKOP < :EINDDATUM
ORDER BY DJ_AANMAAKOP DESC, DJ_ID DESC

-- The pupils of the classes ticked for a query (job 179 under the list's
-- record type), with their career line in one of those classes; the user
-- ticks the pupils the query is about (J_BOOLEAN1).
-- provider: DSPDJSelectLLInKlassen
-- params: J_JOBID integer default -1 alias JOBID, RecordType integer alias RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly, IU_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
-- fields: IU_STAMBOEKNUMMER varchar(20) readonly, LB_ID integer readonly, LB_KLASNUMMER integer readonly
-- fields: KL_CODE varchar(10) readonly, KG_CODE varchar(10) readonly
SELECT P.J_ID, P.J_JOBID, P.J_JOBTYPE, P.J_INTEGER1 AS LL_ID, P.J_INTEGER2 AS IU_ID, P.J_TEXT1 AS LL_NAAM,
       P.J_TEXT2 AS LL_VOORNAAM, LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT, LB.LB_ID, LB.LB_KLASNUMMER, LL.LL_GEBOORTEDATUM,
       KL.KL_CODE, KG.KG_CODE, P.J_TEXT4 AS IU_STAMBOEKNUMMER, P.J_BOOLEAN1
FROM JOBDATA P
JOIN LEERLING LL ON LL.LL_ID = P.J_INTEGER1
LEFT JOIN LOOPBAAN LB ON LB.LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                     JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                                     JOIN JOBDATA K ON K.J_JOBID = P.J_JOBID AND K.J_JOBTYPE = 14
                                                   AND K.J_TYPERECORD = 100 AND K.J_BOOLEAN1 = '+'
                                                   AND K.J_INTEGER1 = G.KG_KLAS_FK
                                     WHERE L.LB_INUIT_FK = P.J_INTEGER2
                                     ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
LEFT JOIN KLASGROEP KG ON KG.KG_ID = LB.LB_KLASGROEP_FK
LEFT JOIN KLAS KL ON KL.KL_ID = KG.KG_KLAS_FK
WHERE P.J_JOBID = :J_JOBID AND P.J_JOBTYPE = 179 AND P.J_TYPERECORD = :RecordType
ORDER BY KL.KL_CODE, LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT, P.J_ID
