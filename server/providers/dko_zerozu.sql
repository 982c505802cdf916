-- The exchanges of the arts schools with the department's Zerozu system.

-- The pupils enrolled at a school in a period, with their register number
-- there, whose national register and bis numbers a return shipment fills
-- in. LL_WIJZIGING is the screen's own mark of a changed row.
-- provider: DSPQLeerlingRijksregisterNummers
-- params: SC_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- table: LEERLING   key: LL_ID   rights: TLeerlingTerugzendingForm
-- scope: LL_ID IN (SELECT IU_LEERLING_FK FROM INUIT)
-- fields: LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, LL_GEBOORTEDATUM date readonly, LL_GESLACHT varchar(1) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, IU_STAMBOEKNUMMER varchar(7) readonly, LL_WIJZIGING integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_NAAMSORT, LL_VOORNAAMSORT, LL_RIJKSREGISTERNR,
       LL_BISNUMMER,
       (SELECT MAX(I2.IU_STAMBOEKNUMMER) FROM INUIT I2
         WHERE I2.IU_LEERLING_FK = LL_ID AND I2.IU_SCHOOL_FK = :SC_ID
           AND I2.IU_DATUMINSCHRIJVING <= :EINDDATUM AND I2.IU_DATUMUITSCHRIJVING >= :BEGINDATUM) AS IU_STAMBOEKNUMMER,
       LL_VERANDERDDOOR, LL_VERANDERDOP, 0 AS LL_WIJZIGING
FROM LEERLING
WHERE EXISTS (SELECT 1 FROM INUIT I
               WHERE I.IU_LEERLING_FK = LL_ID AND I.IU_SCHOOL_FK = :SC_ID
                 AND I.IU_DATUMINSCHRIJVING <= :EINDDATUM AND I.IU_DATUMUITSCHRIJVING >= :BEGINDATUM)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The option enrolments of an arts school counted on a date, one row per
-- option, as job 246 sends them; the codes of fundability, admission
-- condition and reason of change by their code-table rows.
-- provider: DSPDKOTellingLeerlingen
-- params: SC_ID integer default -1, WerkDatum date
-- rights: TTellingDKOZendingForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM, LL_BISNUMMER,
       (SELECT NA_NISCODE FROM NATIONALITEIT WHERE NA_ID = LL_NATIONALITEIT_FK) AS LL_NATIONALITEIT,
       IU_STAMBOEKNUMMER, AG_CODE, AG_OMSCHRIJVING,
       CASE WHEN (DKV_FLAGS & 1) = 1 THEN '+' ELSE '-' END AS DKV_TWEEDEOPTIE,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = DKV_FINANCIERBAARHEID_FKP) AS DKV_FINANCIERBAARHEID,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = DKV_TOELATINGSVOORWAARDE_FKP) AS DKV_TOELATINGSVOORWAARDE,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = DKV_REDENWIJZIGING1_FKP) AS DKV_REDENWIJZIGING,
       DKV_FINANCIERBAARHEID_FKP, DKV_TOELATINGSVOORWAARDE_FKP, DKV_REDENWIJZIGING1_FKP AS DKV_REDENWIJZIGING_FKP,
       DKV_VERIFICATIEOP1 AS DKV_VERIFICATIEOP, DKV_FLAGS, DKV_ID, IU_ID, SC_INSTELLINGSNUMMER,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = AG_HOOFDSTRUCTUUR_FKP) AS AG_HOOFDSTRUCTUUR
FROM DKOVERIFICATIE
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :WerkDatum AND IU_DATUMUITSCHRIJVING >= :WerkDatum
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, IU_ID, DKV_ID

-- The administrative groups whose flag word has the given flag (256: the
-- group runs an experiment).
-- provider: DSPSelectAGExperiment
-- params: Flag_experiment integer default 256
-- rights: *
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING
FROM ADMGROEP
WHERE (AG_FLAGS & :Flag_experiment) <> 0
ORDER BY AG_CODE

-- The Zerozu counts of an arts school made in a period (document type
-- "DKZ", or a reference of the extension "dkz" where the type is not in the
-- code table); DC_MAGBEWERKT "-" once sent.
-- provider: DSPDKOVerstuurdeTellingen
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TDKOGemaakteTellingenForm
SELECT DC_ID, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, DC_REFERENTIE
FROM INSTELLINGDOCUMENT
LEFT JOIN PARMTAB ON P_ID = DC_TYPE_FKP
WHERE DC_INSTELLING_FK = :IS_ID AND ((P_TYPE = 'DOCT' AND P_CODE = 'DKZ') OR DC_REFERENTIE LIKE '%dkz')
  AND DC_DATUM >= :BeginDatum AND DC_DATUM <= :EindDatum
ORDER BY DC_DATUM DESC, DC_ID DESC

-- One document of an institution with its type and institution.
-- provider: DSPDocumentInfo
-- params: DC_ID integer default -1
-- table: INSTELLINGDOCUMENT   key: DC_ID   rights: TDKOZendingDetailsForm
-- fields: P_CODE varchar(20) readonly, P_OMSCHRIJVING varchar(80) readonly, IS_ID integer readonly, IS_CODE varchar(20) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_INSTELLINGSNUMMER varchar(10) readonly
SELECT DC_ID, DC_DATUM, DC_OMSCHRIJVING, DC_INSTELLING_FK, DC_MAGBEWERKT, DC_TYPE_FKP, P_CODE, P_OMSCHRIJVING,
       IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, DC_VERANDERDDOOR, DC_VERANDERDOP
FROM INSTELLINGDOCUMENT
LEFT JOIN PARMTAB ON P_ID = DC_TYPE_FKP
JOIN INSTELLING ON IS_ID = DC_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE DC_ID = :DC_ID
