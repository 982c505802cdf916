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
-- table: DKOBETALING   key: DIB_ID   generator: GEN_DKOBETALING   rights: TDKOBetalingForm
-- fields: DIB_FLAGS integer readonly, DIB_ONTVANGENDOOR_NAAM varchar(60) readonly
SELECT DIB_ID, DIB_DKOINUIT_FK, DIB_BETAALDOP, DIB_BETAALWIJZE_FKP, DIB_BEDRAG, DIB_AANTAL, DIB_EXTRADATUM,
       DIB_REFERENTIE, DIB_ONTVANGENDOOR, DIB_FLAGS, DIB_VERANDERDDOOR, DIB_VERANDERDOP,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = DIB_ONTVANGENDOOR) AS DIB_ONTVANGENDOOR_NAAM
FROM DKOBETALING
WHERE DIB_DKOINUIT_FK = :DIU_ID
ORDER BY DIB_BETAALDOP, DIB_ID

-- The pupil's instrument rentals during his enrolments at the school.
-- provider: DSPDKOLeerlingHuurInstrumenten
-- params: SC_ID integer default -1, LL_ID integer default -1
-- table: DKOHUURINSTRUMENT   key: DHI_ID   generator: GEN_DKOHUURINSTRUMENT   rights: TDKOBetalingForm
SELECT DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_DATUMINLEVERING, DHI_DATUMINGELEVERD,
       DHI_HUURGELD, DHI_WAARBORG, DHI_EXTRABEDRAG, DHI_BETAALD, DHI_VERANDERDDOOR, DHI_VERANDERDOP
FROM DKOHUURINSTRUMENT
JOIN INUIT ON IU_ID = DHI_INUIT_FK
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY DHI_ID
