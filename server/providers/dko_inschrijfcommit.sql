-- What the enrolment wizards of part-time arts education store when they
-- commit a pupil, beside the pupil's record, family and enrolments
-- (dko_inschrijving.sql): the option enrolments of an enrolment, the pupil's
-- course lines at a school, the payments of an arts-school enrolment and the
-- pupil's rented instruments at a school.

-- The option enrolments (verification rows) of one enrolment.
-- provider: DSPDKOVerificatieImport
-- params: IU_ID integer default -1
-- table: DKOVERIFICATIE   key: DKV_ID   generator: GEN_DKOVERIFICATIE   rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- scope: DKV_INUIT_FK IS NOT NULL
SELECT DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_TOELATINGSVOORWAARDE_FKP,
       DKV_REDENWIJZIGING1_FKP, DKV_REDENWIJZIGING2_FKP, DKV_VERIFICATIEDOOR1, DKV_VERIFICATIEOP1,
       DKV_VERIFICATIEDOOR2, DKV_VERIFICATIEOP2, DKV_DKOINGOPLEIDINGSAANBOD_FK, DKV_ONDERWIJSBEHOEFTEN_FKP,
       DKV_FLAGS, DKV_VERANDERDDOOR, DKV_VERANDERDOP
FROM DKOVERIFICATIE
WHERE DKV_INUIT_FK = :IU_ID
ORDER BY DKV_ID

-- The course lines of a pupil at a school, with the enrolment and the
-- administrative group of their option.
-- provider: DSPDKOVakkenEigenSchool
-- params: SC_ID integer default -1, LL_ID integer default -1
-- table: DKOLOOPBAAN   key: DKB_ID   generator: GEN_DKOLOOPBAAN   rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOLeerlingCursussenForm|TDKOKlassikaalInschrijven
-- scope: DKB_DKOVERIFICATIE_FK IS NOT NULL
-- fields: IU_ID integer readonly, DKV_ADMGROEP_FK integer readonly, DKV_INUIT_FK integer readonly, TWEEDEOPTIE varchar(1) readonly, AG_CODE varchar(10) readonly, AG_OMSCHRIJVING varchar(100) readonly, AG_LEERJAAR_FKP integer readonly, AG_DKOSECTIE_FKP integer readonly, AG_DKOOPTIE_FKP integer readonly, AG_DKOGRAAD_FKP integer readonly, AG_DKOOPTIEONDERVERDELING_FKP integer readonly, PS_CODE varchar(10) readonly, PS_NAAM varchar(80) readonly, PS_VOORNAAM varchar(80) readonly, KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(100) readonly
SELECT DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_KLAS_FK, DKB_OFFICIEELVAK_FK, DKB_INGERICHTVAK_FK,
       DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_REDEN, DKB_MAXLERAAR, DKB_MAXJURY,
       DKB_PUNTLERAAR, DKB_PUNTJURY, DKB_SCORE, DKB_FREQUENTIE_FKP, DKB_WEEKNUMMER, DKB_LESTIJDEN,
       DKB_FLAGS, DKB_VERANDERDDOOR, DKB_VERANDERDOP,
       IU_ID, DKV_ADMGROEP_FK, DKV_INUIT_FK,
       CASE WHEN DKV_FLAGS % 2 = 1 THEN '+' ELSE '-' END AS TWEEDEOPTIE,
       AG_CODE, AG_OMSCHRIJVING, AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP, AG_DKOGRAAD_FKP,
       AG_DKOOPTIEONDERVERDELING_FKP, PS_CODE, PS_NAAM, PS_VOORNAAM, KL_CODE, KL_OMSCHRIJVING
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK
LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY DKB_VAN, DKB_ID

-- The enrolment form the wizards print after a commit: the options of the
-- enrolment with its school, dates and register number, and what the
-- arts-school enrolment owes and paid.
-- provider: DSPDKOInschrijvingsfiche
-- params: IU_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- fields: TEBETALEN currency, BETAALD currency, TWEEDEOPTIE varchar(3)
SELECT IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, SC_NAAM, SC_INSTELLINGSNUMMER,
       DKV_ID, AG_CODE, AG_OMSCHRIJVING,
       CASE WHEN (DKV_FLAGS / 1) % 2 = 1 THEN 'Ja' ELSE 'Nee' END AS TWEEDEOPTIE,
       (SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID) AS TEBETALEN,
       (SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS BETAALD
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
JOIN DKOVERIFICATIE ON DKV_INUIT_FK = IU_ID
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
WHERE IU_ID = :IU_ID
ORDER BY DKV_ID
