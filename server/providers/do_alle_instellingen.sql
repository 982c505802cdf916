-- A service interruption reported for all institutions: the staff member,
-- his interruptions, the rows of job 120 (one per institution) and the
-- contact persons and signatories of the job's institutions.

-- provider: DSPDOIGPersoneel
-- params: PS_ID integer default -1
-- rights: TDOMeldenAlleInstellingenForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The staff member's interruptions that have not ended before the date.
-- provider: DSPDOIGDO
-- params: PS_ID integer default -1, WerkDatum date default '1900-01-01'
-- rights: TDOMeldenAlleInstellingenForm
-- fields: DO_CODE varchar(10), DO_OMSCHRIJVING varchar(80)
SELECT DO_ID, DO_BEGINDATUM, DO_EINDDATUM, DO_CODE_FKP, TP.P_CODE AS DO_CODE, TP.P_OMSCHRIJVING AS DO_OMSCHRIJVING
FROM DIENSTONDERBREKING
LEFT JOIN PARMTAB TP ON TP.P_ID = DO_CODE_FKP
WHERE DO_PERSONEEL_FK = :PS_ID AND DO_EINDDATUM >= :WerkDatum
ORDER BY DO_BEGINDATUM DESC, DO_ID

-- provider: DSPDOIGJobData
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_SHORTTEXT1, J_SHORTTEXT2,
       J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, J_TEXT1, J_TEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 120 AND J_TYPERECORD = 0
ORDER BY J_SHORTTEXT1, J_ID

-- provider: DSPDOIGContact
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TDOMeldenAlleInstellingenForm
SELECT IC_ID, IC_NAAM, IC_VOORNAAM, IC_INSTELLING_FK
FROM INSTELLINGCP
JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP AND TP.P_CODE = 'EDIS'
WHERE IC_INSTELLING_FK IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 120 AND J_JOBID = :J_JOBID)
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID

-- provider: DSPDOIGHandtekeningVan
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TDOMeldenAlleInstellingenForm
SELECT IC_ID, IC_NAAM, IC_VOORNAAM, IC_INSTELLING_FK, IC_PERSONEEL_FK
FROM INSTELLINGCP
JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP AND TP.P_CODE = 'VOLMIM'
WHERE IC_INSTELLING_FK IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 120 AND J_JOBID = :J_JOBID)
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID
