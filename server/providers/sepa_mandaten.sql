-- SEPA creditors and their mandates: the creditors with their address and
-- reference pattern, the identifiers and names a creditor has carried, one
-- mandate with its debtor's name and account, and the look-ups of the
-- mandate fiche (debtor by code, Dom'80 numbers, other mandates,
-- addresses).

-- The creditors, with the postal code and town of their municipality; every
-- user reads them (a detail book names the creditor it collects for), the
-- creditors' screen writes them.
-- provider: DSPSchuldeiser
-- table: SCHULDEISER   key: SH_ID   generator: GEN_SCHULDEISER   rights: *   owner: TfSchuldeiserForm
-- fields: Postnummer varchar(10) readonly, Gemeente varchar(80) readonly
SELECT SH_ID, SH_IDENTIFICATIE, SH_NAAM, SH_STRAAT, SH_STRAATNR, SH_STRAATBUS, SH_GEMEENTE_FK, GM_POSTNUMMER AS Postnummer,
       GM_DEELGEMEENTE AS Gemeente, SH_IDENTIFICATIEDOM80, SH_EERSTEMANDAAT, SH_VERANDERDDOOR, SH_VERANDERDOP
FROM SCHULDEISER
LEFT JOIN GEMEENTE ON GM_ID = SH_GEMEENTE_FK
ORDER BY SH_IDENTIFICATIE, SH_ID

-- One mandate with its debtor's name and account (the pupil's or the staff
-- member's own account columns, written by DSPMandaatRekeningLL/PS) and its
-- creditor's current identifier and name.
-- provider: DSPMandaat
-- params: MD_ID integer default -1
-- table: MANDAAT   key: MD_ID   generator: GEN_MANDAAT   rights: TfMandaatForm   owner: TfMandaatForm
SELECT MD_ID, MD_SCHULDEISER_FK, MD_SCHULDEISERNAAM_FK, MD_IDENTIFICATIE, MD_TYPEIDEN, MD_IDEN_FK, MD_ADRES_FK,
       MD_REKENINGHOUDER, MD_ONDERTEKENING, MD_ACTIVE, MD_EERSTE, MD_EERSTEINTERN, MD_EERSTEINVORDERING,
       MD_LAATSTEINVORDERING, MD_STOPZETTING, MD_WIJZIGIDENTIFICATIE, MD_WIJZIGIDENTIFICATIEINTERN,
       MD_IDENTIFICATIEVORIG, MD_WIJZIGBANKREKENING, MD_WIJZIGBANKREKENINGINTERN, MD_BANKREKENINGVORIG,
       MD_BANKREKENINGBICVORIG, MD_MIGRATIEDOM80, MD_MIGRATIEDOM80INTERN, MD_IDENTIFICATIEDOM80, MD_MEMO,
       MD_VERANDERDDOOR, MD_VERANDERDOP, LL_ID, LL_NAAM, LL_VOORNAAM, LL_BANKREKENING, LL_BANKREKENINGBIC, PS_CODE,
       PS_NAAM, PS_VOORNAAM, PS_BANKREKENING, PS_BANKREKENINGBIC, SH_IDENTIFICATIE, SH_NAAM
FROM MANDAAT
JOIN SCHULDEISER ON SH_ID = MD_SCHULDEISER_FK
LEFT JOIN LEERLING ON LL_ID = MD_IDEN_FK AND MD_TYPEIDEN = 'L'
LEFT JOIN PERSONEEL ON PS_ID = MD_IDEN_FK AND MD_TYPEIDEN = 'P'
WHERE MD_ID = :MD_ID

-- The account of a saved mandate, written to the pupil's own account.
-- command: DSPMandaatRekeningLL
-- params: MD_ID integer, IBAN varchar(34), BIC varchar(11)
-- rights: TfMandaatForm edit
UPDATE LEERLING SET LL_BANKREKENING = :IBAN, LL_BANKREKENINGBIC = :BIC, LL_VERANDERDDOOR = :QUMO_USER, LL_VERANDERDOP = :QUMO_NOW
 WHERE LL_ID = (SELECT MD_IDEN_FK FROM MANDAAT WHERE MD_ID = :MD_ID AND MD_TYPEIDEN = 'L')

-- The account of a saved mandate, written to the staff member's own account.
-- command: DSPMandaatRekeningPS
-- params: MD_ID integer, IBAN varchar(34), BIC varchar(11)
-- rights: TfMandaatForm edit
UPDATE PERSONEEL SET PS_BANKREKENING = :IBAN, PS_BANKREKENINGBIC = :BIC, PS_VERANDERDDOOR = :QUMO_USER, PS_VERANDERDOP = :QUMO_NOW
 WHERE PS_ID = (SELECT MD_IDEN_FK FROM MANDAAT WHERE MD_ID = :MD_ID AND MD_TYPEIDEN = 'P')

-- The names row of a mandate's creditor under its current identifier and
-- name, made when the creditor has none yet.
-- The id is drawn from GEN_SCHULDEISERNAAM by the caller, as the direct-debit
-- job draws its own.
-- command: DSPMaakSchuldeiserNaam
-- params: MD_ID integer, SHN_ID integer
-- rights: TfMandaatForm edit
INSERT INTO SCHULDEISERNAAM (SHN_ID, SHN_SCHULDEISER_FK, SHN_IDENTIFICATIE, SHN_NAAM, SHN_VERANDERDDOOR, SHN_VERANDERDOP)
SELECT :SHN_ID, SH_ID, SH_IDENTIFICATIE, COALESCE(SH_NAAM, ''), :QUMO_USER, :QUMO_NOW
FROM MANDAAT
JOIN SCHULDEISER ON SH_ID = MD_SCHULDEISER_FK
WHERE MD_ID = :MD_ID AND MD_SCHULDEISERNAAM_FK = -1
  AND NOT EXISTS (SELECT 1 FROM SCHULDEISERNAAM WHERE SHN_SCHULDEISER_FK = SH_ID AND SHN_IDENTIFICATIE = SH_IDENTIFICATIE
                                                 AND SHN_NAAM = COALESCE(SH_NAAM, ''))

-- A mandate saved without names row linked to its creditor's current one.
-- command: DSPKoppelSchuldeiserNaam
-- params: MD_ID integer
-- rights: TfMandaatForm edit
UPDATE MANDAAT
   SET MD_SCHULDEISERNAAM_FK = (SELECT MIN(SHN_ID) FROM SCHULDEISERNAAM
                                JOIN SCHULDEISER ON SH_ID = SHN_SCHULDEISER_FK
                                WHERE SHN_SCHULDEISER_FK = MD_SCHULDEISER_FK AND SHN_IDENTIFICATIE = SH_IDENTIFICATIE
                                  AND SHN_NAAM = COALESCE(SH_NAAM, ''))
 WHERE MD_ID = :MD_ID AND MD_SCHULDEISERNAAM_FK = -1
   AND EXISTS (SELECT 1 FROM SCHULDEISERNAAM JOIN SCHULDEISER ON SH_ID = SHN_SCHULDEISER_FK
               WHERE SHN_SCHULDEISER_FK = MD_SCHULDEISER_FK AND SHN_IDENTIFICATIE = SH_IDENTIFICATIE
                 AND SHN_NAAM = COALESCE(SH_NAAM, ''))

-- The identifiers and names a creditor has carried.
-- provider: DSPSchuldeisernamen
-- params: SHN_Schuldeiser_FK integer default -1
-- rights: TfMandaatForm
SELECT SHN_ID, SHN_IDENTIFICATIE, SHN_NAAM, SHN_IDENTIFICATIE || ' - ' || SHN_NAAM AS SHN_OMSCHRIJVING
FROM SCHULDEISERNAAM
WHERE SHN_SCHULDEISER_FK = :SHN_Schuldeiser_FK
ORDER BY SHN_ID

-- The names row of one identifier and name of a creditor.
-- provider: DSPSelSchuldeiserNaam
-- params: SHN_Schuldeiser_FK integer default -1, SHN_Identificatie varchar(35), SHN_Naam varchar(70)
-- rights: TfMandaatForm
SELECT MIN(SHN_ID) AS SHN_ID
FROM SCHULDEISERNAAM
WHERE SHN_SCHULDEISER_FK = :SHN_Schuldeiser_FK AND SHN_IDENTIFICATIE = :SHN_Identificatie AND SHN_NAAM = :SHN_Naam
HAVING COUNT(*) > 0

-- The creditor's highest mandate reference: a new mandate is numbered on
-- from it (longer references count as higher, as AB100 follows AB99).
-- provider: DSPEersteMandaat
-- params: MD_Schuldeiser_FK integer default -1
-- rights: TfMandaatForm
SELECT MD_IDENTIFICATIE
FROM MANDAAT
WHERE MD_SCHULDEISER_FK = :MD_Schuldeiser_FK
ORDER BY LENGTH(MD_IDENTIFICATIE) DESC, MD_IDENTIFICATIE DESC
LIMIT 1

-- A pupil by id, with the father's name, the official address, the sort
-- name, birth date and national number.
-- provider: DSPZoekLeerlingID
-- params: LL_ID integer default -1
-- rights: TfMandaatForm
-- fields: LA_ID integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_VADERNAAM, LL_VADERVOORNAAM, LL_BANKREKENING, LL_BANKREKENINGBIC,
       LL_NAAMSORT, LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR,
       (SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = LL_ID
           AND LA_TYPEADRES_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')) AS LA_ID
FROM LEERLING
WHERE LL_ID = :LL_ID

-- A staff member by code, with the official address.
-- provider: DSPZoekPersoneelslidID
-- params: PS_Code varchar(5)
-- rights: TfMandaatForm
-- fields: PA_ID integer readonly
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_BANKREKENING, PS_BANKREKENINGBIC,
       (SELECT MIN(PA_ID) FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = PS_ID
           AND PA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')) AS PA_ID
FROM PERSONEEL
WHERE PS_CODE = :PS_Code

-- A pupil's enrolments with their domiciliation number, the latest last.
-- provider: DSPSelInUit
-- params: IU_Leerling_FK integer default -1
-- rights: TfMandaatForm
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DOMICILIERING
FROM INUIT
WHERE IU_LEERLING_FK = :IU_Leerling_FK
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The other mandates of a person.
-- provider: DSPTweedeMandaat
-- params: MD_ID integer default -1, MD_TypeIden varchar(1), MD_IDEN_FK integer default -1
-- rights: TfMandaatForm
SELECT MD_ID, MD_IDENTIFICATIE, SH_IDENTIFICATIE, SH_NAAM
FROM MANDAAT
JOIN SCHULDEISER ON SH_ID = MD_SCHULDEISER_FK
WHERE MD_TYPEIDEN = :MD_TypeIden AND MD_IDEN_FK = :MD_IDEN_FK AND MD_ID <> :MD_ID
ORDER BY SH_IDENTIFICATIE, MD_IDENTIFICATIE

-- A pupil's addresses for the mandate.
-- provider: DSPSelAdresMandaatLL
-- params: MD_Iden_FK integer default -1, MD_TypeIden varchar(1)
-- rights: TfMandaatForm
-- fields: ADRES_TYPE varchar(10) readonly
SELECT LA_ID AS ADRES_ID, P_CODE AS ADRES_TYPE, LA_STRAAT AS ADRES_STRAAT, LA_STRAATNR AS ADRES_NR,
       LA_STRAATBUS AS ADRES_BUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS ADRES_POSTNUMMER,
       COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS ADRES_GEMEENTE
FROM LEERLINGADRES
LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
WHERE LA_LEERLING_FK = :MD_Iden_FK AND :MD_TypeIden = 'L'
ORDER BY P_CODE, LA_STRAAT, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER), LA_ID

-- A staff member's addresses for the mandate.
-- provider: DSPSelAdresMandaatPS
-- params: MD_Iden_FK integer default -1, MD_TypeIden varchar(1)
-- rights: TfMandaatForm
-- fields: ADRES_TYPE varchar(10) readonly
SELECT PA_ID AS ADRES_ID, P_CODE AS ADRES_TYPE, PA_STRAAT AS ADRES_STRAAT, PA_STRAATNR AS ADRES_NR,
       PA_STRAATBUS AS ADRES_BUS, GM_POSTNUMMER AS ADRES_POSTNUMMER, GM_DEELGEMEENTE AS ADRES_GEMEENTE
FROM PERSONEELADRES
LEFT JOIN PARMTAB ON P_ID = PA_TYPEADRES_FKP
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
WHERE PA_PERSONEEL_FK = :MD_Iden_FK AND :MD_TypeIden = 'P'
ORDER BY P_CODE, PA_STRAAT, GM_POSTNUMMER, PA_ID

-- A staff member's Dom'80 domiciliation numbers, the latest last.
-- provider: DSPSelDomicilNr
-- params: DI_Iden_FK integer default -1
-- rights: TfMandaatForm
SELECT DI_ID, DI_DETAILBOEK_FK, DI_ACCOUNT
FROM DOMICILIERINGNR
WHERE DI_IDEN_FK = :DI_Iden_FK AND DI_ACCOUNT IS NOT NULL AND DI_ACCOUNT <> ''
ORDER BY DI_ID

-- The staff members of a financial book with their Dom'80 number, the rows
-- job 227 prepared (record type 2); only the number is written back.
-- provider: DSPJobDataDomicilNr
-- params: J_JobId integer default -1, J_TypeRecord integer default 2
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_CODE varchar(10) readonly
SELECT PS_NAAM, PS_VOORNAAM, J_TEXT1, J_ID, PS_CODE
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
WHERE J_JOBID = :J_JobId AND J_JOBTYPE = 227 AND J_TYPERECORD = :J_TypeRecord
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, J_ID
