-- The exchange with the department's Zerozu web service (WebZerozu): the
-- rows job 455 leaves for a screen (the shipments ready to upload, record
-- type 0, and the return shipments waiting to be fetched, record type 3),
-- the overview of the shipments, the signer of a user, the Zerozu
-- institutions of a school group and the lines of fetched return files.
-- The screens tick rows and note per-row messages locally; nothing of the
-- job rows is written back.

-- The shipments of job 455 ready to upload: WEZ_ID in J_INTEGER1, status in
-- J_INTEGER2, the institution in J_INTEGER3.
-- provider: DSPWEZendingen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SC_INSTELLINGSNUMMER char(6) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT J_ID, J_BOOLEAN1 AS SELECTED, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, J_DATE1 AS DATUM,
       J_LONGTEXT2 AS OMSCHRIJVING, J_LONGTEXT3 AS FILENAME, J_TEXT1 AS STATUSZENDINGOMSCHR,
       J_EXTRALONGTEXT1 AS MELDING, J_INTEGER1 AS WEZ_ID, J_INTEGER2 AS STATUSZENDING, J_LONGTEXT1 AS ZENDINGID,
       J_TEXT2 AS AANGEMAAKTDOOR, J_INTEGER3 AS IS_ID
FROM JOBDATA
LEFT JOIN INSTELLING ON IS_ID = J_INTEGER3
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 455 AND J_TYPERECORD = 0
ORDER BY J_DATE1, J_ID

-- The return shipments of job 455 waiting to be fetched: WET_ID in
-- J_INTEGER1, status in J_INTEGER2, format in J_TEXT3.
-- provider: DSPWETerugZendingen
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SC_INSTELLINGSNUMMER char(6) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT J_ID, J_BOOLEAN1 AS SELECTED, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, J_TEXT3 AS FORMAAT,
       J_DATE1 AS DATUM, J_LONGTEXT2 AS OMSCHRIJVING, J_EXTRALONGTEXT1 AS MELDING, J_LONGTEXT1 AS ZENDINGID,
       J_LONGTEXT3 AS TERUGZENDINGID, J_INTEGER2 AS STATUS, J_INTEGER1 AS WET_ID, J_TEXT2 AS AANGEMAAKTDOOR,
       J_INTEGER3 AS IS_ID
FROM JOBDATA
LEFT JOIN INSTELLING ON IS_ID = J_INTEGER3
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 455 AND J_TYPERECORD = 3
ORDER BY J_DATE1, J_ID

-- How many rows of a record type job 455 left (the length of a run).
-- provider: DSPWECountCalls
-- params: J_JOBID integer default -1 alias JOBID, TypeRecord integer default 0
-- rights: *
-- fields: TOTAAL integer
SELECT COUNT(*) AS TOTAAL
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 455 AND J_TYPERECORD = :TypeRecord

-- The shipments of one data kind (0 staff, 1 pupils) since a date, of one
-- institution (isid) or of the institutions of a school group (SG_ID), with
-- their status at the department: -1 to send, 6 and 8 finished, 7 failed.
-- provider: DSPWEZOverzicht
-- params: soortgegevens integer default 0, isid integer default -1, SG_ID integer default -1, vanaf date
-- rights: *
-- fields: P_OMSCHRIJVING varchar(50), U_NAAM varchar(30), SC_INSTELLINGSNUMMER char(6), IS_NAAMGEBRUIKER varchar(80)
SELECT WEZ_ID, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, WEZ_DATUM AS DC_DATUM, WEZ_OMSCHRIJVING AS DC_OMSCHRIJVING,
       CASE WEZ_STATUSZENDING WHEN -1 THEN 'Te versturen' WHEN 0 THEN 'Verstuurd'
            WHEN 1 THEN 'In behandeling' WHEN 6 THEN 'Verwerkt' WHEN 7 THEN 'Fout bij versturen'
            WHEN 8 THEN 'Mislukt' ELSE 'Onbekend' END AS P_OMSCHRIJVING,
       WEZ_ZENDINGFILENAME, WEZ_MELDING, WEZ_ZENDINGID, WEZ_STATUSZENDING, GB_NAAM AS U_NAAM, IS_ID
FROM WEBZEROZUZENDING
INNER JOIN INSTELLING ON IS_ID = WEZ_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEBRUIKER ON GB_ID = WEZ_AANGEMAAKTDOOR_FK
WHERE WEZ_SOORTGEGEVENS = :soortgegevens
  AND (WEZ_DATUM IS NULL OR WEZ_DATUM >= :vanaf)
  AND ((:isid <> -1 AND WEZ_INSTELLING_FK = :isid)
       OR (:SG_ID <> -1 AND SC_SCHOLENGEMEENSCHAP_FK = :SG_ID))
ORDER BY WEZ_DATUM DESC, WEZ_ID DESC

-- The staff member who signs the WebZerozu calls of a user: the one named
-- for the institution before the one named for every institution (-1).
-- Only the signed-in user's own signer is given, whatever user id the
-- screen names (its own, or 0 for the administrator).
-- provider: DSPSelectWebZerozuOndertekenaar
-- params: U_ID integer default -1, IS_ID integer default -1
-- rights: *
-- fields: PS_OMSCHRIJVING varchar(120)
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       PS_NAAM || ' ' || PS_VOORNAAM AS PS_OMSCHRIJVING
FROM WEBZEROZUONDERTEKENAAR
INNER JOIN PERSONEEL ON PS_ID = WZO_PERSONEEL_FK
WHERE WZO_GEBRUIKER_FK = :QUMO_USERID AND (:U_ID = :QUMO_USERID OR :U_ID = 0)
  AND (WZO_INSTELLING_FK = :IS_ID OR WZO_INSTELLING_FK = -1)
ORDER BY CASE WHEN WZO_INSTELLING_FK = -1 THEN 1 ELSE 0 END, WZO_ID

-- The document of a fetched return file of an institution, by file name,
-- and that of a pupils' return file the arts schools read in (job 69
-- keeps its file name).
-- provider: DSPGetTerugzendingsID
-- params: bestand varchar(255), IS_ID integer default -1
-- rights: *
SELECT DC_ID
FROM ZEROZUTERUGDOCUMENT
WHERE DC_BESTAND = :bestand AND DC_INSTELLING_FK = :IS_ID
UNION ALL
SELECT D.DC_ID
FROM INSTELLINGDOCUMENT D
JOIN PARMTAB T ON T.P_ID = D.DC_TYPE_FKP
WHERE T.P_TYPE = 'DOCT' AND T.P_CODE = 'RLSTZ' AND D.DC_BRON = :bestand AND D.DC_INSTELLING_FK = :IS_ID

-- The lines of a fetched return file, written by the screens before job 68
-- processes them, and those of a shipment file read in from disk.
-- provider: DSPTerugZending
-- params: DC_ID integer default -1
-- table: ZEROZUTERUGZENDING   key: EZ_ID   generator: GEN_ZEROZUTERUGZENDING   rights: TWebZerozuVersturenForm|TUploadZendingForm|TRLTerugzendingForm|TRLTerugzendingSGForm|TWebZerozuVersturenPersoneelForm|TWebZerozuVersturenPersoneelPerSGForm|TLeerlingTerugzendingForm
SELECT EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, EZ_PRIVATE2, EZ_PRIVATE3,
       EZ_VERANDERDDOOR, EZ_VERANDERDOP
FROM ZEROZUTERUGZENDING
WHERE EZ_DOCUMENT_FK = :DC_ID
ORDER BY EZ_VOLGNUMMER

-- What job 68 did with the processed lines (record type 0).
-- provider: DSPTerugZendingResult
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7,
       J_INTEGER8, J_INTEGER9, J_INTEGER10, J_INTEGER11, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4,
       J_LONGTEXT5, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 68 AND J_TYPERECORD = 0
ORDER BY J_ID

-- The return files job 68 did not process (record type 1), with the reason.
-- provider: DSPTerugzendingNietVerwerkt
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT J_ID, J_TYPERECORD, J_LONGTEXT1, J_LONGTEXT2, J_TEXT5
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 68 AND J_TYPERECORD = 1
ORDER BY J_ID

-- The institutions of a school group, with their Zerozu folders and mark
-- (and, for the structure's overview, their colour and main structure).
-- provider: DSPISOverzichtSG
-- params: SG_ID integer default -1
-- rights: *
-- fields: P_CODE varchar(10) readonly, IS_HEEFTDIDDIT char(1) readonly
SELECT IS_ID, IS_CODE, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, IS_NAAMGEBRUIKER, SC_HOOFDSTRUCTUUR_FKP AS SC_HOOFDSTRUCTUUR,
       IS_FLAGS, IS_FLAGS2, IS_ZEROZUTOSEND, IS_ZEROZURECEIVEG, IS_ZEROZURECEIVEL, IS_ZEROZUSCHOOL, IS_KLEUR,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT
FROM INSTELLING
INNER JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG_ID
ORDER BY IS_CODE

-- The school groups a WebZerozu screen chooses from.
-- provider: DSPSelectSG
-- rights: *
-- fields: SG_NAAMGEBRUIKER varchar(120)
SELECT SG_ID, SG_NUMMER, SG_NAAM AS SG_NAAMGEBRUIKER
FROM SCHOLENGEMEENSCHAP
ORDER BY SG_NUMMER
