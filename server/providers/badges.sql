-- The time windows, card readers and time registrations of an institution:
-- the windows with their hours, the classes and the window they take, the
-- readers with their room, type and groups, and the pupils job 140 found
-- absent or late.

-- The time windows of an institution, general and detailed, with their hours.
-- provider: DSPTijdsvenster
-- params: IS_ID integer default -1
-- table: TIJDSVENSTER   key: TV_ID   generator: GEN_TIJDSVENSTER   rights: TTijdsvensterform
-- fields: TV_UURBEGIN datetime, TV_UURTELAAT datetime, TV_UUREINDE datetime, TV_D1VMSTARTSCAN datetime, TV_D1VMSTARTLES datetime, TV_D1VMEINDELES datetime, TV_D1NMSTARTSCAN datetime, TV_D1NMSTARTLES datetime, TV_D1NMEINDELES datetime, TV_D2VMSTARTSCAN datetime, TV_D2VMSTARTLES datetime, TV_D2VMEINDELES datetime, TV_D2NMSTARTSCAN datetime, TV_D2NMSTARTLES datetime, TV_D2NMEINDELES datetime, TV_D3VMSTARTSCAN datetime, TV_D3VMSTARTLES datetime, TV_D3VMEINDELES datetime, TV_D3NMSTARTSCAN datetime, TV_D3NMSTARTLES datetime, TV_D3NMEINDELES datetime, TV_D4VMSTARTSCAN datetime, TV_D4VMSTARTLES datetime, TV_D4VMEINDELES datetime, TV_D4NMSTARTSCAN datetime, TV_D4NMSTARTLES datetime, TV_D4NMEINDELES datetime, TV_D5VMSTARTSCAN datetime, TV_D5VMSTARTLES datetime, TV_D5VMEINDELES datetime, TV_D5NMSTARTSCAN datetime, TV_D5NMSTARTLES datetime, TV_D5NMEINDELES datetime
SELECT TV_ID, TV_INSTELLING_FK, TV_CODE, TV_OMSCHRIJVING, TV_TYPE, TV_UURBEGIN, TV_UURTELAAT, TV_UUREINDE,
       TV_D1VMSTARTSCAN, TV_D1VMSTARTLES, TV_D1VMEINDELES, TV_D1NMSTARTSCAN, TV_D1NMSTARTLES, TV_D1NMEINDELES,
       TV_D2VMSTARTSCAN, TV_D2VMSTARTLES, TV_D2VMEINDELES, TV_D2NMSTARTSCAN, TV_D2NMSTARTLES, TV_D2NMEINDELES,
       TV_D3VMSTARTSCAN, TV_D3VMSTARTLES, TV_D3VMEINDELES, TV_D3NMSTARTSCAN, TV_D3NMSTARTLES, TV_D3NMEINDELES,
       TV_D4VMSTARTSCAN, TV_D4VMSTARTLES, TV_D4VMEINDELES, TV_D4NMSTARTSCAN, TV_D4NMSTARTLES, TV_D4NMEINDELES,
       TV_D5VMSTARTSCAN, TV_D5VMSTARTLES, TV_D5VMEINDELES, TV_D5NMSTARTSCAN, TV_D5NMSTARTLES, TV_D5NMEINDELES,
       TV_VERANDERDDOOR, TV_VERANDERDOP
FROM TIJDSVENSTER
WHERE TV_INSTELLING_FK = :IS_ID
ORDER BY TV_CODE

-- The classes of an institution in the school year of the work date with
-- their time window; only the window is written. KL_SELECTED is the
-- screen's own tick.
-- provider: DSPKlasTijdsVenster
-- params: Werkdatum date, IS_ID integer default -1
-- table: KLAS   key: KL_ID   rights: TKlasTijdsvensterForm
-- scope: KL_ID > 0
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly, KL_SELECTED char(1) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_TIJDSVENSTER_FK, KL_VERANDERDDOOR, KL_VERANDERDOP, '-' AS KL_SELECTED
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum
ORDER BY KL_CODE

-- The classes of an institution in the school year of a date, to check
-- their pupils' registrations; KL_SELECTED is the screen's own tick.
-- provider: DSPSelectKlasTijdsVenster
-- params: Werkdatum date, IS_ID integer default -1
-- rights: *
-- fields: KL_SELECTED char(1)
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_SCHOOLJAAR_FK, SJ_ID, SJ_CODE, KL_TIJDSVENSTER_FK, '-' AS KL_SELECTED
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum
ORDER BY KL_CODE

-- The card readers in the rooms of an institution (CardType -1: of every
-- reader type).
-- provider: DSPCardReaders
-- params: IS_ID integer default -1, CardType integer default -1
-- table: CARDREADER   key: RC_ID   generator: GEN_CARDREADER   rights: TCardReaderPerISForm
SELECT RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERID, RC_READERTYPE, RC_VLAGGEN, RC_KAMER_FK,
       RC_VERANDERDDOOR, RC_VERANDERDOP
FROM CARDREADER
WHERE RC_KAMER_FK IN (SELECT LK_KAMER_FK FROM LOKAAL
                      JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
                      WHERE VP_INSTELLING_FK = :IS_ID AND LK_KAMER_FK IS NOT NULL)
  AND (:CardType = -1 OR RC_READERTYPE = :CardType)
ORDER BY RC_CODE, RC_ID

-- The rooms of an institution that lie in a space of a building, where a
-- card reader can stand.
-- provider: DSPSelectLokaalKamerPerIS
-- params: IS_ID integer default -1
-- rights: *
SELECT LK_ID, LK_CODE, LK_OMSCHRIJVING, LK_VESTIGINGSPLAATS_FK, VP_CODE, LK_KAMER_FK
FROM LOKAAL
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID AND LK_KAMER_FK IS NOT NULL
ORDER BY LK_CODE

-- The pupils job 140 found absent (J_TYPERECORD 1) or late (2), with the
-- moment of the late registration; only the tick is written.
-- provider: DSPRegistratieAfwezig
-- params: J_JOBID integer default -1 alias jobid
-- table: JOBDATA   key: J_ID   rights: TAanwezigPrikkingForm
-- scope: J_JOBTYPE = 140
-- fields: J_TYPERECORD integer readonly, J_TEXT1 varchar(50) readonly, J_TEXT2 varchar(50) readonly, J_TEXT3 varchar(50) readonly, J_SHORTTEXT1 varchar(10) readonly, J_SHORTTEXT2 varchar(10) readonly, J_DATE1 datetime readonly
SELECT J_ID, J_TYPERECORD, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_TEXT3, J_SHORTTEXT1, J_SHORTTEXT2,
       J_LONGTEXT1 AS J_DATE1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 140
ORDER BY J_TYPERECORD, J_TEXT1, J_TEXT2, J_ID

-- The card readers of an institution with the room they stand in.
-- provider: DSPSelectReaderPerLokaal
-- params: IS_ID integer default -1
-- rights: *
SELECT LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING
FROM CARDREADER
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY RC_CODE, RC_ID

-- Every card reader.
-- provider: DSPSelectCardReader
-- rights: *
SELECT RC_ID, RC_CODE, RC_OMSCHRIJVING
FROM CARDREADER
ORDER BY RC_CODE, RC_ID

-- The registrations of pupils at the readers of an institution (all readers), from Start to Stop.
-- provider: DSPBrowseLeerlingReaderDataByIS
-- params: IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowseLeerlingCardReaderDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       LL_ID, LL_NAAM, LL_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN LEERLING ON LL_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 1 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of pupils at the readers of an institution (one reader), from Start to Stop.
-- provider: DSPBrowseLeerlingReaderDataByCard
-- params: IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowseLeerlingCardReaderDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       LL_ID, LL_NAAM, LL_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN LEERLING ON LL_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 1 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND RC_ID = :RC_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of one of the pupils at the readers of an institution (all readers), from Start to Stop.
-- provider: DSPBrowseLeerlingTimeDataByIS
-- params: LL_ID integer default -1, IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowseLeerlingTimeDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       LL_ID, LL_NAAM, LL_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN LEERLING ON LL_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 1 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND CT_SOURCE_FK = :LL_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of one of the pupils at the readers of an institution (one reader), from Start to Stop.
-- provider: DSPBrowseLeerlingTimeDataByCard
-- params: LL_ID integer default -1, IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowseLeerlingTimeDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       LL_ID, LL_NAAM, LL_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN LEERLING ON LL_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 1 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND RC_ID = :RC_ID
  AND CT_SOURCE_FK = :LL_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of staff members at the readers of an institution (all readers), from Start to Stop.
-- provider: DSPBrowsePersReaderDataByIS
-- params: IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowsePersCardReaderDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       PS_ID, PS_NAAM, PS_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN PERSONEEL ON PS_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 2 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of staff members at the readers of an institution (one reader), from Start to Stop.
-- provider: DSPBrowsePersReaderDataByCard
-- params: IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowsePersCardReaderDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       PS_ID, PS_NAAM, PS_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN PERSONEEL ON PS_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 2 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND RC_ID = :RC_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of one of the staff members at the readers of an institution (all readers), from Start to Stop.
-- provider: DSPBrowsePersTimeDataByIS
-- params: PS_ID integer default -1, IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowsePersTimeDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       PS_ID, PS_NAAM, PS_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN PERSONEEL ON PS_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 2 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND CT_SOURCE_FK = :PS_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- The registrations of one of the staff members at the readers of an institution (one reader), from Start to Stop.
-- provider: DSPBrowsePersTimeDataByCard
-- params: PS_ID integer default -1, IS_ID integer default -1, Start datetime, Stop datetime, RC_ID integer default -1
-- rights: TBrowsePersTimeDataForm
-- fields: RC_KAARTOMSCHRIJVING varchar(50)
SELECT CT_ID, CT_VERANDERDOP, LK_ID, LK_CODE, LK_OMSCHRIJVING, RC_ID, RC_CODE, RC_OMSCHRIJVING, RC_READERTYPE,
       (SELECT MIN(P_OMSCHRIJVING) FROM PARMTAB WHERE P_TYPE = 'TPKL'
         AND P_CODE = CAST(RC_READERTYPE AS VARCHAR(10))) AS RC_KAARTOMSCHRIJVING,
       PS_ID, PS_NAAM, PS_VOORNAAM
FROM CARDDATA
JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK
JOIN LOKAAL ON LK_KAMER_FK = RC_KAMER_FK
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN PERSONEEL ON PS_ID = CT_SOURCE_FK
WHERE CT_SOURCETYPE = 2 AND VP_INSTELLING_FK = :IS_ID
  AND CT_VERANDERDOP >= :Start AND CT_VERANDERDOP <= :Stop
  AND RC_ID = :RC_ID
  AND CT_SOURCE_FK = :PS_ID
ORDER BY CT_VERANDERDOP, CT_ID

-- How many registrations the management of registrations would delete:
-- those of a reader (-1: all) and a kind of person (-1: all) in a period
-- whose end (EindDatum) is the day after the last one.
-- provider: DSPCountCardData
-- params: RC_ID integer default -1, SourceType integer default -1, BeginDatum date, EindDatum date
-- rights: TBeheerCarddataForm
-- fields: THECOUNT integer
SELECT COUNT(*) AS THECOUNT
FROM CARDDATA
WHERE (:RC_ID = -1 OR CT_CARDREADER_FK = :RC_ID)
  AND (:SourceType = -1 OR CT_SOURCETYPE = :SourceType)
  AND CT_VERANDERDOP >= :BeginDatum AND CT_VERANDERDOP < :EindDatum

-- The same, of the pupils unenrolled from a school (SCID) between DatumVan
-- and the day before DatumTot.
-- provider: DSPCountCardDataLL
-- params: SCID integer default -1, RC_ID integer default -1, SourceType integer default -1, BeginDatum date, EindDatum date, DatumVan date, DatumTot date
-- rights: TBeheerCarddataForm
-- fields: THECOUNT integer
SELECT COUNT(*) AS THECOUNT
FROM CARDDATA
WHERE (:RC_ID = -1 OR CT_CARDREADER_FK = :RC_ID)
  AND (:SourceType = -1 OR CT_SOURCETYPE = :SourceType)
  AND CT_VERANDERDOP >= :BeginDatum AND CT_VERANDERDOP < :EindDatum
  AND CT_SOURCETYPE = 1
  AND CT_SOURCE_FK IN (SELECT IU_LEERLING_FK FROM INUIT WHERE IU_SCHOOL_FK = :SCID
                       AND IU_DATUMUITSCHRIJVING >= :DatumVan AND IU_DATUMUITSCHRIJVING < :DatumTot)

-- Deletes the registrations DSPCountCardData counts.
-- command: DSPDeleteCardData
-- params: RC_ID integer default -1, SourceType integer default -1, BeginDatum date, EindDatum date
-- rights: TBeheerCarddataForm delete
DELETE FROM CARDDATA
WHERE (:RC_ID = -1 OR CT_CARDREADER_FK = :RC_ID)
  AND (:SourceType = -1 OR CT_SOURCETYPE = :SourceType)
  AND CT_VERANDERDOP >= :BeginDatum AND CT_VERANDERDOP < :EindDatum

-- Deletes the registrations DSPCountCardDataLL counts.
-- command: DSPDelCardDataUitgLL
-- params: SCID integer default -1, RC_ID integer default -1, SourceType integer default -1, BeginDatum date, EindDatum date, DatumVan date, DatumTot date
-- rights: TBeheerCarddataForm delete
DELETE FROM CARDDATA
WHERE (:RC_ID = -1 OR CT_CARDREADER_FK = :RC_ID)
  AND (:SourceType = -1 OR CT_SOURCETYPE = :SourceType)
  AND CT_VERANDERDOP >= :BeginDatum AND CT_VERANDERDOP < :EindDatum
  AND CT_SOURCETYPE = 1
  AND CT_SOURCE_FK IN (SELECT IU_LEERLING_FK FROM INUIT WHERE IU_SCHOOL_FK = :SCID
                       AND IU_DATUMUITSCHRIJVING >= :DatumVan AND IU_DATUMUITSCHRIJVING < :DatumTot)

-- The cards of one kind (-1: of every kind) linked to a staff member.
-- provider: DSPCardDefPS
-- params: CardType integer default -1, PS_ID integer default -1
-- table: CARDDEF   key: CE_ID   generator: GEN_CARDDEF   rights: TPersoneelCardDefForm|TPersoneelIDCardForm
-- scope: CE_SOURCETYPE = 2
SELECT CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK, CE_VERANDERDDOOR, CE_VERANDERDOP
FROM CARDDEF
WHERE (:CardType = -1 OR CE_CARDTYPE = :CardType) AND CE_SOURCETYPE = 2 AND CE_SOURCE_FK = :PS_ID
ORDER BY CE_ID

-- The fingerprint templates of a staff member, sealed as those of pupils.
-- provider: DSPPersoneelBioMetrie
-- params: PS_ID integer default -1
-- table: PERSONEELBIOMETRIE   key: BMT_ID   generator: GEN_PERSONEELBIOMETRIE   rights: TPersoneelCardDefForm
-- fields: BMT_TEMPLATEDATA text sealed
SELECT BMT_ID, BMT_SOURCE_FK, BMT_TEMPLATETYPE, BMT_TEMPLATEDATA, BMT_VERANDERDDOOR, BMT_VERANDERDOP
FROM PERSONEELBIOMETRIE
WHERE BMT_SOURCE_FK = :PS_ID
ORDER BY BMT_TEMPLATETYPE, BMT_ID

-- The enrolments valid on the date of the pupil whose identity card was put
-- in the reader of the late-arrival desk: found by the card's national
-- number, or by its chip number where the pupil's card definitions hold
-- that chip (type 0). An empty number finds nobody.
-- provider: DSPInstellingenTelaat
-- params: werkdatum date, rijksregnr varchar(15), CardID varchar(40)
-- rights: TTelaatRegistratieForm
SELECT IS_CODE, IS_ID, IU_ID, IS_NAAMGEBRUIKER, KL_CODE, LB_ID, LL_NAAM, LL_VOORNAAM, LL_FLAGS, LL_ID,
       LL_VADERGSM, LL_MOEDERGSM
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum
  AND IU_DATUMINSCHRIJVING <= :werkdatum AND IU_DATUMUITSCHRIJVING >= :werkdatum
  AND ((:rijksregnr <> '' AND LL_RIJKSREGISTERNR = :rijksregnr)
       OR (:CardID <> '' AND LL_ID IN (SELECT CE_SOURCE_FK FROM CARDDEF
                                       WHERE CE_SOURCETYPE = 1 AND CE_CARDTYPE = 0 AND CE_CARDID = :CardID)))
ORDER BY IS_CODE, IU_ID

-- The identity card read into a record: the person beside the card, the
-- pupil's official address, and the items the screens write (each with the
-- rights of the table's own screens, the pupil's, the address's or the
-- staff member's).

-- provider: DSPSelectLLReader
-- params: LL_ID integer default -1
-- rights: TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GEBOORTEGEMEENTE_FK, LL_GESLACHT, LL_RIJKSREGISTERNR,
       LL_FOTO, LL_NATIONALITEIT_FK
FROM LEERLING
WHERE LL_ID = :LL_ID

-- The official address (type "O" of "TPAD"); the first when there are
-- several. An address not yet tied to a municipality shows its own
-- postcode and name.
-- provider: DSPSelectLAReader
-- params: LL_ID integer default -1
-- rights: TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(80) readonly
SELECT LA_ID, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK,
       COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS GM_POSTNUMMER, COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GM_DEELGEMEENTE
FROM LEERLINGADRES
JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP AND P_TYPE = 'TPAD' AND P_CODE = 'O'
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY LA_ID

-- provider: DSPUpdLLAdres
-- params: LL_ID integer default -1
-- table: LEERLINGADRES   key: LA_ID   generator: GEN_LEERLINGADRES   owner: TLeerlingAdresForm   rights: TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm
SELECT LA_ID, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_VERANDERDDOOR, LA_VERANDERDOP
FROM LEERLINGADRES
WHERE LA_LEERLING_FK = :LL_ID
  AND LA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')
ORDER BY LA_ID

-- provider: DSPUpdLLFiche
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   owner: TLeerlingBrowseForm   rights: TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm
SELECT LL_ID, LL_RIJKSREGISTERNR, LL_FOTO, LL_NATIONALITEIT_FK, LL_VERANDERDDOOR, LL_VERANDERDOP
FROM LEERLING
WHERE LL_ID = :LL_ID

-- provider: DSPSelectPSReader
-- params: PS_ID integer default -1
-- rights: TPersoneelIDCardForm
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_GEBOORTEGEMEENTE_FK, PS_GESLACHT, PS_RIJKSREGISTERNUMMER,
       PS_FOTO, PS_NUMMERIDENTITEITSKAART
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- provider: DSPUpdPSFiche
-- params: PS_ID integer default -1
-- table: PERSONEEL   key: PS_ID   owner: TPersoneelBrowseForm   rights: TPersoneelIDCardForm
SELECT PS_ID, PS_RIJKSREGISTERNUMMER, PS_FOTO, PS_NUMMERIDENTITEITSKAART, PS_VERANDERDDOOR, PS_VERANDERDOP
FROM PERSONEEL
WHERE PS_ID = :PS_ID
