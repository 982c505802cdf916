-- The registration register as the enrolment wizard and the pupil's
-- enrolments read it: the options of an institution and school year, its
-- priority periods and capacities, the register records and their status.

-- The register options of an institution in a school year: a row means the
-- institution keeps the register that year.
-- provider: DSPIRSelOpties
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS
FROM IROPTIES
WHERE IRO_INSTELLING_FK = :IS_ID AND IRO_SCHOOLJAAR_FK = :SJ_ID

-- The priority periods of an institution in a school year, as every screen
-- reads them and the priority-period screen keeps them; IRP_FLAGS bit 0
-- "Samengenomen", bit 1 "Vervroegd".
-- provider: DSPIRVoorrangsperiodes
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: IRVOORRANGSPERIODE   key: IRP_ID   generator: GEN_IRVOORRANGSPERIODE   rights: *   owner: TIRVoorrangsperiodesForm
-- fields: IRP_Samengenomen boolean readonly, IRP_Vervroegd boolean readonly
SELECT IRP_ID, IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, IRP_VAN, IRP_TOT, IRP_CAPACITEIT_FK, IRP_FLAGS,
       CASE WHEN (IRP_FLAGS & 1) <> 0 THEN 1 ELSE 0 END AS IRP_Samengenomen,
       CASE WHEN (IRP_FLAGS & 2) <> 0 THEN 1 ELSE 0 END AS IRP_Vervroegd,
       IRP_VERANDERDDOOR, IRP_VERANDERDOP
FROM IRVOORRANGSPERIODE
WHERE IRP_INSTELLING_FK = :IS_ID AND IRP_SCHOOLJAAR_FK = :SJ_ID
ORDER BY IRP_TYPE, IRP_VAN, IRP_ID

-- The capacities a pupil counts against, as server job 360 prepared them:
-- J_INTEGER1 the capacity, J_INTEGER2 to J_INTEGER4 its places (all,
-- indicator, not indicator), J_INTEGER5 to J_INTEGER7 the seated pupils,
-- J_INTEGER8 to J_INTEGER10 the registered ones, J_INTEGER11 its flags,
-- J_DATE1 and J_DATE2 its declaration of full and the lifting of it.
-- provider: DSPInschrCapaciteiten
-- params: J_JOBID integer default -1 alias jobid JobID
-- rights: TInschrijvingsWizardForm
SELECT J_ID, J_JOBID, J_INTEGER1, J_EXTRALONGTEXT1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6,
       J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_INTEGER11, J_DATE1, J_DATE2, SJ_CODE, SJ_ID
FROM JOBDATA
LEFT JOIN SCHOOLJAAR ON SJ_ID = J_INTEGER12
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 360
ORDER BY J_ID

-- How many register records of an institution and school year have the
-- registration moment: two applicants never share one.
-- provider: DSPCheckInschrijfmoment
-- params: SJ_ID integer default -1, IS_ID integer default -1, IRI_INSCHRIJVINGSTIJDSTIP datetime
-- rights: *
-- fields: AANTAL integer
SELECT COUNT(*) AS AANTAL
FROM IRINSCHRIJVING
WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID
  AND IRI_INSCHRIJVINGSTIJDSTIP = :IRI_INSCHRIJVINGSTIJDSTIP

-- The status history of a register record, the latest first (IRI_ID: the
-- record, for the screens the register page opens).
-- provider: DSPInschrStatus
-- params: IRI_ID integer default -1
-- rights: *
SELECT IRS_ID, IRS_INSCHRIJVING_FK, IRS_INSCHRIJVING_FK AS IRI_ID, IRS_TIJDSTIP, IRS_STATUS_FKP, P_CODE,
       P_OMSCHRIJVING
FROM IRSTATUS
LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP
WHERE IRS_INSCHRIJVING_FK = :IRI_ID
ORDER BY IRS_TIJDSTIP DESC, IRS_ID DESC

-- The location of a class.
-- provider: DSPSelectVPPerKl
-- params: KL_ID integer default -1
-- rights: *
SELECT KL_ID, KL_VESTIGINGSPLAATS_FK, VP_CODE, VP_NAAM
FROM KLAS
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_ID = :KL_ID

-- One register record.
-- provider: DSPSelectIRI
-- params: IRI_ID integer default -1
-- rights: TInschrijvingsWizardForm
SELECT IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, IRI_AANMELDINGSNUMMER,
       IRI_INSCHRIJVINGSTIJDSTIP, IRI_ADMGROEP_FK, IRI_BEGINDATUM, IRI_VOORRANGSGROEP, IRI_VESTIGINGSPLAATS_FK,
       IRI_VLAGGEN, IRI_DATUMINSCHRIJVINGSVERSLAG, IRI_PEDAGOGISCHEEENHEID_FK, IRI_STARTUITSLUITING, IRI_TYPEBO_FKP
FROM IRINSCHRIJVING
WHERE IRI_ID = :IRI_ID

-- The register records of an institution with a moment in the period, as
-- the enrolment wizard adds one.
-- provider: DSPIRInschrijving
-- params: IS_ID integer default -1, van datetime, tot datetime
-- table: IRINSCHRIJVING   key: IRI_ID   generator: GEN_IRINSCHRIJVING   rights: TInschrijvingsWizardForm
SELECT IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, IRI_AANMELDINGSNUMMER,
       IRI_INSCHRIJVINGSTIJDSTIP, IRI_ADMGROEP_FK, IRI_BEGINDATUM, IRI_VOORRANGSGROEP, IRI_VESTIGINGSPLAATS_FK,
       IRI_VLAGGEN, IRI_DATUMINSCHRIJVINGSVERSLAG, IRI_ANDERSTALIGENIEUWKOMER_FKP, IRI_PEDAGOGISCHEEENHEID_FK,
       IRI_STARTUITSLUITING, IRI_TYPEBO_FKP
FROM IRINSCHRIJVING
WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_INSCHRIJVINGSTIJDSTIP >= :van AND IRI_INSCHRIJVINGSTIJDSTIP <= :tot
ORDER BY IRI_INSCHRIJVINGSTIJDSTIP, IRI_ID
