-- The payments page of the arts-school enrolment wizards: the fees of an
-- institution in a school year and the arts academies a pupil may have
-- paid in instead.

-- The fee row of the institution and school year.
-- provider: DSPDKOSelectInschrijfgelden
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TTellingDKOZendingForm|TDKOZendingDetailsForm|TDKOKlassikaalInschrijven
SELECT DKG_ID, DKG_INSTELLING_FK, DKG_SCHOOLJAAR_FK, DKG_BEDRAGJEUGDVOLLEDIG, DKG_BEDRAGJEUGDREDUCTIE,
       DKG_BEDRAGJEUGDEXTRA, DKG_BEDRAGJEUGDEXTRARED, DKG_BEDRAGVOLWASSENVOLLEDIG, DKG_BEDRAGVOLWASSENREDUCTIE,
       DKG_BEDRAGVOLWASSENEXTRA, DKG_BEDRAGVOLWASSENEXTRARED, DKG_BEDRAGEXTRAMUZIEK, DKG_BEDRAGEXTRADANS,
       DKG_BEDRAGEXTRAWOORD, DKG_VERANDERDDOOR, DKG_VERANDERDOP
FROM DKOINSCHRIJFGELD
WHERE DKG_INSTELLING_FK = :IS_ID AND DKG_SCHOOLJAAR_FK = :SJ_ID

-- The arts academies (main structure 316, by the school's own code or by
-- an institution of it), by municipality.
-- provider: DSPSelectDKOSchool
-- rights: *
-- fields: IS_ID integer
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, GM_DEELGEMEENTE, GM_POSTCODE, GM_ID,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID) AS IS_ID
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE HS.P_CODE = '316' OR SC_ID IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_HOOFDSTRUCTUUR = '316')
ORDER BY GM_DEELGEMEENTE, SC_NAAM, SC_ID

-- The payments screen of an arts-school pupil: his enrolments at a school
-- with their balance, the payments of an enrolment and his instrument
-- rentals (marked paid once an enrolment's balance is 0).

-- The pupil's enrolments at the school with their arts-school part and
-- balance (what is due less what was paid), oldest first.
-- provider: DSPDKOSaldo
-- params: LL_ID integer default -1, SC_ID integer default -1
-- rights: TDKOBetalingForm
-- fields: SALDO currency
SELECT IU_ID, DIU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING, IU_LEERLING_FK AS LL_ID,
       IU_SCHOOL_FK AS SC_ID,
       (SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID)
       - (SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS SALDO
FROM INUIT
JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The payments of an arts-school enrolment, with the name of the user who
-- received each. The mark of a web enrolment (DIB_FLAGS bit 0) is the web
-- enrolment's.
-- provider: DSPDKOBetalingen
-- params: DIU_ID integer default -1
-- table: DKOBETALING   key: DIB_ID   generator: GEN_DKOBETALING   owner: TDKOBetalingForm
-- rights: TDKOBetalingForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- fields: DIB_FLAGS integer readonly, DIB_ONTVANGENDOOR_NAAM varchar(60) readonly
-- scope: DIB_DKOINUIT_FK IS NOT NULL
SELECT DIB_ID, DIB_DKOINUIT_FK, DIB_BETAALDOP, DIB_BETAALWIJZE_FKP, DIB_BEDRAG, DIB_AANTAL, DIB_EXTRADATUM,
       DIB_REFERENTIE, DIB_ONTVANGENDOOR, DIB_FLAGS, DIB_VERANDERDDOOR, DIB_VERANDERDOP,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = DIB_ONTVANGENDOOR) AS DIB_ONTVANGENDOOR_NAAM
FROM DKOBETALING
WHERE DIB_DKOINUIT_FK = :DIU_ID
ORDER BY DIB_BETAALDOP, DIB_ID

-- The pupil's instrument rentals during his enrolments at the school.
-- provider: DSPDKOLeerlingHuurInstrumenten
-- params: SC_ID integer default -1, LL_ID integer default -1
-- table: DKOHUURINSTRUMENT   key: DHI_ID   generator: GEN_DKOHUURINSTRUMENT   owner: TDKOLeerlingInstrumentenForm
-- rights: TDKOBetalingForm|TDKOLeerlingInstrumentenForm|TDKOUitschrijfWizard|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- fields: DKI_INSTRUMENTNUMMER varchar(30) readonly
-- scope: DHI_INUIT_FK IS NOT NULL
SELECT DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_DATUMINLEVERING, DHI_DATUMINGELEVERD,
       DHI_HUURGELD, DHI_WAARBORG, DHI_EXTRABEDRAG, DHI_BETAALD, DHI_VERANDERDDOOR, DHI_VERANDERDOP,
       DKI_INSTRUMENTNUMMER
FROM DKOHUURINSTRUMENT
JOIN INUIT ON IU_ID = DHI_INUIT_FK
LEFT JOIN DKOINSTRUMENT ON DKI_ID = DHI_DKOINSTRUMENT_FK
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY DHI_ID
