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
