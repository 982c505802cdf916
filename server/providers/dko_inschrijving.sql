-- The enrolment wizards of part-time arts education: the pupil's record as
-- the wizard completes and stores it, the pupil's enrolments with their
-- arts-school part, the options stored in an enrolment and the amounts due
-- of an arts-school enrolment.

-- One pupil's record with the official address (type "O" of "TPAD").
-- provider: DSPDKOLeerlingFiche
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   owner: TLeerlingBrowseForm   rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOLeerlingFicheForm
-- scope: LL_ID IS NOT NULL
-- fields: LA_ID integer readonly, LA_STRAAT varchar(50) readonly, LA_STRAATNR varchar(10) readonly, LA_STRAATBUS varchar(10) readonly, LA_GEMEENTE_FK integer readonly, LA_TELEFOON varchar(30) readonly
SELECT LL_ID, LL_VOORNAAM, LL_NAAM, LL_VOORNAAM2, LL_ROEPNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_SOUNDEXNAAM,
       LL_SOUNDEXVOORNAAM, LL_OVERLIJDENSDATUM, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND, LL_GEBOORTEGEMEENTE_FK,
       LL_RIJKSREGISTERNR, LL_BISNUMMER, LL_GESLACHT, LL_FLAGS, LL_NUMMERPLAAT, LL_GSM, LL_EMAIL,
       LL_NATIONALITEIT_FK, LL_BANKREKENING, LL_BANKREKENINGBIC, LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP, LL_FOTO,
       LL_VERANDERDDOOR, LL_VERANDERDOP,
       LA_ID, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_TELEFOON
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A
                                    JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP AND T.P_CODE = 'O'
                                    WHERE A.LA_LEERLING_FK = LL_ID)
WHERE LL_ID = :LL_ID

-- A pupil's enrolments with the arts-school record beside each (DIU_ID
-- empty for an enrolment of another kind of school), oldest first: the
-- school's name and number, its institution in this database (empty for a
-- school that is none), and what the arts-school enrolment owes and paid.
-- The arts-school fields are written through "DSPDKOInuitDeel".
-- With DKO 1 only the enrolments at arts academies (main structure 316, by
-- the school's own code or by an institution of it).
-- provider: DSPDKOInuits
-- params: LL_ID integer default -1, DKO integer default 0
-- table: INUIT   key: IU_ID   generator: GEN_INUIT   rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOInuitForm|TDKOVakkenInAndereScholenForm|TDKOKlassikaalInschrijven
-- scope: IU_LEERLING_FK IS NOT NULL
-- fields: DIU_ID integer readonly, DIU_ANDEREACADEMIE_FK integer readonly, DIU_OPMERKING varchar(255) readonly, DIU_INFO varchar(50) readonly, DIU_FLAGS integer readonly, DIU_TEBETALEN currency readonly, DIU_BETAALD currency readonly, SC_NAAM varchar(125) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, IS_ID integer readonly
SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING,
       IU_STAMBOEKNUMMER, IU_CONTACTVIA_FKP, IU_CARRIERE, IU_FLAGS, IU_VERANDERDDOOR, IU_VERANDERDOP,
       DIU_ID, DIU_ANDEREACADEMIE_FK, DIU_OPMERKING, DIU_INFO, DIU_FLAGS,
       (SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID) AS DIU_TEBETALEN,
       (SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS DIU_BETAALD,
       SC_NAAM, SC_INSTELLINGSNUMMER,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_ID
FROM INUIT
LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IU_LEERLING_FK = :LL_ID
  AND (:DKO = 0 OR HS.P_CODE = '316'
       OR IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_HOOFDSTRUCTUUR = '316'))
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The options stored in an enrolment: the option code of their group, the
-- domain code, the flags, the fundability code and whether the group is a
-- temporary project.
-- provider: DSPDKOIWOptiesInInuit
-- params: IU_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOKlassikaalInschrijven
-- fields: DOMEIN varchar(10), FINANCIERBAARHEID varchar(10), AG_TIJDELIJKPROJECT varchar(1)
SELECT DKV_ID, DKV_ADMGROEP_FK, AG_DKOOPTIE_FKP, D.P_CODE AS DOMEIN, DKV_FLAGS, F.P_CODE AS FINANCIERBAARHEID,
       AG_TIJDELIJKPROJECT
FROM DKOVERIFICATIE
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB D ON D.P_ID = AG_DKODOMEIN_FKP
LEFT JOIN PARMTAB F ON F.P_ID = DKV_FINANCIERBAARHEID_FKP
WHERE DKV_INUIT_FK = :IU_ID
ORDER BY DKV_ID

-- The amounts due of an arts-school enrolment.
-- provider: DSPDKOTeBetalen
-- params: DIU_ID integer default -1
-- table: DKOTEBETALEN   key: DKT_ID   generator: GEN_DKOTEBETALEN   rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOBetalingForm|TDKOKlassikaalInschrijven
SELECT DKT_ID, DKT_DKOINUIT_FK, DKT_TYPE, DKT_BEDRAG, DKT_ATTEST_FKP, DKT_REDEN_FKP, DKT_SOURCE_FK,
       DKT_VESTIGINGSPLAATS_FK, DKT_FLAGS, DKT_VERANDERDDOOR, DKT_VERANDERDOP
FROM DKOTEBETALEN
WHERE DKT_DKOINUIT_FK = :DIU_ID
ORDER BY DKT_ID
