-- The staff-platform (Persona) notification dialog and log, and the
-- internship declarations (Dimona) with their calls.

-- The institutions in which the staff member has a service contract.
-- provider: DSPSelectISvanPSmetDV
-- params: PS_ID integer
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS2, IS_PERSONALIVECALL
FROM INSTELLING
WHERE IS_ID IN (SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = :PS_ID)
ORDER BY IS_CODE

-- What an institution does with a notification: which kinds may be sent
-- at once, and which are printed, signed or mailed after they were made or
-- sent (bit sets over the kinds' bits).
-- provider: DSPSelectInstellingPersonaSettings
-- params: AID integer
-- rights: *
SELECT IS_ID, IS_PERSONALIVECALL, IS_PERSONACREATEMELDINGDOCSIGN, IS_PERSONACREATEMELDINGMAIL,
       IS_PERSONACREATEMELDINGPRINT, IS_PERSONASENDMELDINGDOCSIGN, IS_PERSONASENDMELDINGMAIL,
       IS_PERSONASENDMELDINGPRINT
FROM INSTELLING
WHERE IS_ID = :AID

-- The text of the mail that carries a notification's fiche.
-- provider: DSPSelectISPersonaMailTekst
-- params: IS_ID integer
-- rights: *
SELECT IS_ID, IS_PERSONAMAILTEKST
FROM INSTELLING
WHERE IS_ID = :IS_ID

-- The notifications of a staff member (every staff member for -1), of all
-- institutions (GROEPTYPE 0) or of one institution (1), governing body (2),
-- school community (3), institution group (4) or partition (5) GROEPID.
-- Notifications that were sent or lapsed stay: only one still to send, or
-- one that failed, can be deleted.
-- provider: DSPPersonaMelding
-- params: PS_ID integer default -1, GROEPTYPE integer default 0, GROEPID integer default -1
-- table: PERSONAMELDING   key: PEM_ID   rights: TPersonaLogFrame   owner: TPersonaMeldingForm
-- scope: PEM_STATUS IN (0, 1, 3, 4, 5)
-- fields: AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, IS_CODE varchar(10) readonly, PID_TYPE integer readonly, PID_DATA_FK bigint readonly
SELECT PEM_ID, PEM_AANGEMAAKTOP, PEM_AANGEMAAKTDOOR_FK, AG.GB_NAAM AS AANGEMAAKTDOOR, PEM_INSTELLING_FK,
       PEM_STATUS, PEM_VERZONDENDOOR_FK, VG.GB_NAAM AS VERZONDERDOOR, PEM_VERZONDENOP, PEM_FLAGS,
       PEM_BEGINDATUM, PEM_OMGEVING, IS_CODE, PEM_TYPEMELDING, PEM_HANDTEKENINGVAN_FK, PID_TYPE, PID_DATA_FK,
       PEM_METHOD
FROM PERSONAMELDING
LEFT JOIN GEBRUIKER AG ON AG.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VG ON VG.GB_ID = PEM_VERZONDENDOOR_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PERSONAID ON PID_ID = PEM_PERSONAID_FK
WHERE (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)
  AND (:GROEPTYPE = 0
       OR (:GROEPTYPE = 1 AND PEM_INSTELLING_FK = :GROEPID)
       OR (:GROEPTYPE = 2 AND SC_INRICHTENDEMACHT_FK = :GROEPID)
       OR (:GROEPTYPE = 3 AND SC_SCHOLENGEMEENSCHAP_FK = :GROEPID)
       OR (:GROEPTYPE = 4 AND PEM_INSTELLING_FK IN
               (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :GROEPID))
       OR (:GROEPTYPE = 5 AND IS_PARTITIE_FKP = :GROEPID))
ORDER BY PEM_AANGEMAAKTOP DESC, PEM_VERZONDENOP DESC, PEM_ID DESC

-- The lists that job 494 prepares for the declaration screen, one record
-- type each: 1 the declarations, 2 pupils with a contract but no
-- declaration, 12 (pupils) and 13 (participants) the pupils of the classes
-- without one, 4 the failed, refused or cancelled declarations, 5 those
-- that can be cancelled, 6 the calls of the declarations, 7 the contracts of
-- list 2, 23 (pupils) and 24 (participants) the classes. CHECKFIELD is the
-- mark the screen sets and the job's actions read.

-- provider: DSPOverviewDimonas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS DIM_ID, J_DATE1 AS DIM_VERANDERDOP, J_TEXT1 AS VOORNAAM,
       J_TEXT2 AS NAAM, J_TEXT3 AS INSZ, J_TEXT4 AS TYPEWERKNEMER, J_INTEGER2 AS STATUS
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 1
ORDER BY J_TEXT2, J_TEXT1, J_ID

-- provider: DSPNewDimonas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS LL_ID, J_TEXT1 AS VOORNAAM, J_TEXT2 AS NAAM, J_TEXT3 AS INSZ
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 2
ORDER BY J_TEXT2, J_TEXT1, J_ID

-- provider: DSPNewDimonasKlas
-- params: J_JOBID integer default -1 alias JOBID, TypeDimonaData integer default 2
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS LL_ID, J_TEXT1 AS VOORNAAM, J_TEXT2 AS NAAM,
       J_TEXT3 AS INSZ, J_INTEGER2 AS KL_ID, J_SHORTTEXT1 AS KL_CODE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 10 + :TypeDimonaData
ORDER BY J_SHORTTEXT1, J_TEXT2, J_TEXT1, J_ID

-- provider: DSPFailedDimonas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS DIM_ID, J_TEXT1 AS VOORNAAM, J_TEXT2 AS NAAM,
       J_TEXT3 AS INSZ, J_TEXT4 AS TYPEWERKNEMER, J_INTEGER2 AS STATUS
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 4
ORDER BY J_TEXT2, J_TEXT1, J_ID

-- provider: DSPCancelDimonas
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS DIM_ID, J_TEXT1 AS VOORNAAM, J_TEXT2 AS NAAM,
       J_TEXT3 AS INSZ, J_TEXT4 AS TYPEWERKNEMER, J_INTEGER2 AS STATUS
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 5
ORDER BY J_TEXT2, J_TEXT1, J_ID

-- provider: DSPKlasData
-- params: J_JOBID integer default -1 alias JOBID, SoortKlasdata integer default 3
-- table: JOBDATA   key: J_ID   rights: *
-- fields: CHECKFIELD char(1) column J_BOOLEAN1
SELECT J_ID, J_BOOLEAN1 AS CHECKFIELD, J_INTEGER1 AS KL_ID, J_SHORTTEXT1 AS KL_CODE, J_TEXT1 AS KL_OMSCHRIJVING
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 20 + :SoortKlasdata
ORDER BY J_SHORTTEXT1, J_ID

-- provider: DSPWebservicecallData
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_INTEGER1 AS DIM_ID, J_DATE1 AS DWD_VERANDERDOP, J_TEXT5 AS CALLTYPE, J_SHORTTEXT1 AS CALLSTATUS,
       J_EXTRALONGTEXT1 AS CALLSTATUSMESSAGE, J_EXTRALONGTEXT2 AS DETAIL1, J_EXTRALONGTEXT3 AS DETAIL2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 6
ORDER BY J_INTEGER1, J_DATE1 DESC, J_ID

-- provider: DSPLeerlingContractData
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_DATE1 AS VAN, J_DATE2 AS TOT, J_INTEGER1 AS LL_ID, J_TEXT1 AS BEDRIJF, J_LONGTEXT1 AS PROJECT
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 494 AND J_TYPERECORD = 7
ORDER BY J_INTEGER1, J_DATE1, J_ID

-- The calls made about one declaration, newest first, and the details of
-- one call: what the service answered about a pupil, for who may open the
-- calls dialog.
-- provider: DSPDimonaCommunicationOVerview
-- params: DIMID integer
-- rights: TDimonaCallsDialog
SELECT DWC_ID, DWC_AANMAAKOP, DWC_CALLTYPE AS CALLTYPE, DWC_CALLSTATUS, DWC_CALLSTATUSMESSAGE, DWC_RESPONSE
FROM DIMONAWEBSERVICECALL
WHERE DWC_DIMONA_FK = :DIMID
ORDER BY DWC_AANMAAKOP DESC, DWC_ID DESC

-- provider: DSPDimonaCommunicationDetails
-- params: DWCID integer
-- rights: TDimonaCallsDialog
SELECT DWD_ID, DWD_DETAILTYPE, DWD_ERRORID, DWD_ERRORMESSAGE, DWD_INFORMATIETYPE, DWD_INFORMATIEDETAIL,
       DWD_RESPONSEMESSAGE
FROM DIMONAWEBSERVICECALLDETAIL
WHERE DWD_WEBSERVICECALL_FK = :DWCID
ORDER BY DWD_ID
