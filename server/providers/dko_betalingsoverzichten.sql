-- The payment overviews of an arts school: the cash report, the pupils with
-- a balance, the refunds job 247 prepared and the training-voucher
-- statement job 234 prepared.

-- The payments received at the school in a period, one row per day, user
-- and payment method with their total. OIP marks where the money came in:
-- "W" through a web enrolment (DIB_FLAGS bit 0), "L" at the desk; the list
-- and the reports put the web payments first.
-- provider: DSPDKOKasverslag
-- params: SC_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: TDKOKasverslagForm
-- fields: U_NAAMVOLLEDIG varchar(80) readonly, DIB_BETAALWIJZE varchar(120) readonly, TOTBEDRAG currency readonly, OIP varchar(1) readonly
SELECT DIB_BETAALDOP, DIB_ONTVANGENDOOR, U_NAAMVOLLEDIG, DIB_BETAALWIJZE_FKP, DIB_BETAALWIJZE, OIP,
       SUM(DIB_BEDRAG) AS TOTBEDRAG
FROM (SELECT DIB_BETAALDOP, DIB_ONTVANGENDOOR, COALESCE(GB_NAAMVOLLEDIG, GB_NAAM, '') AS U_NAAMVOLLEDIG,
             DIB_BETAALWIJZE_FKP, COALESCE(BW.P_OMSCHRIJVING, '') AS DIB_BETAALWIJZE,
             CASE WHEN DIB_FLAGS % 2 = 1 THEN 'W' ELSE 'L' END AS OIP, DIB_BEDRAG
      FROM DKOBETALING
      JOIN DKOINUIT ON DIU_ID = DIB_DKOINUIT_FK
      JOIN INUIT ON IU_ID = DIU_INUIT_FK
      LEFT JOIN GEBRUIKER ON GB_ID = DIB_ONTVANGENDOOR
      LEFT JOIN PARMTAB BW ON BW.P_ID = DIB_BETAALWIJZE_FKP
      WHERE IU_SCHOOL_FK = :SC_ID AND DIB_BETAALDOP >= :BEGINDATUM AND DIB_BETAALDOP <= :EINDDATUM) K
GROUP BY DIB_BETAALDOP, DIB_ONTVANGENDOOR, U_NAAMVOLLEDIG, DIB_BETAALWIJZE_FKP, DIB_BETAALWIJZE, OIP
ORDER BY OIP DESC, U_NAAMVOLLEDIG, DIB_BETAALDOP, DIB_BETAALWIJZE

-- The payments of the cash report one by one, with the pupil.
-- provider: DSPDKOKasverslagDetails
-- params: SC_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: TDKOKasverslagForm
-- fields: U_NAAMVOLLEDIG varchar(80) readonly, DIB_BETAALWIJZE varchar(120) readonly, OIP varchar(1) readonly
SELECT DIB_ID, DIB_BETAALDOP, DIB_ONTVANGENDOOR, COALESCE(GB_NAAMVOLLEDIG, GB_NAAM, '') AS U_NAAMVOLLEDIG,
       DIB_BETAALWIJZE_FKP, COALESCE(BW.P_OMSCHRIJVING, '') AS DIB_BETAALWIJZE,
       CASE WHEN DIB_FLAGS % 2 = 1 THEN 'W' ELSE 'L' END AS OIP, DIB_BEDRAG, DIB_AANTAL, DIB_REFERENTIE,
       LL_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER
FROM DKOBETALING
JOIN DKOINUIT ON DIU_ID = DIB_DKOINUIT_FK
JOIN INUIT ON IU_ID = DIU_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN GEBRUIKER ON GB_ID = DIB_ONTVANGENDOOR
LEFT JOIN PARMTAB BW ON BW.P_ID = DIB_BETAALWIJZE_FKP
WHERE IU_SCHOOL_FK = :SC_ID AND DIB_BETAALDOP >= :BEGINDATUM AND DIB_BETAALDOP <= :EINDDATUM
ORDER BY DIB_BETAALDOP, LL_NAAMSORT, LL_VOORNAAMSORT, DIB_ID

-- The arts-school enrolments at the school running on the work date with
-- what is due and what was paid. POSITIEF 1 lists those that still owe
-- (more due than paid), NEGATIEF 1 those that paid too much; with neither
-- every enrolment whose balance is not 0.
-- provider: DSPDKOBrowseSaldoLeerlingen
-- params: SC_ID integer default -1, NEGATIEF integer default 0, POSITIEF integer default 0, Werkdatum date
-- rights: TDKOSaldoLeerlingenForm
-- fields: DIU_TEBETALEN currency readonly, DIU_BETAALD currency readonly
SELECT IU_ID, DIU_ID, LL_ID, LL_VOORNAAM, LL_NAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER,
       LL_GEBOORTEDATUM, IU_DATUMUITSCHRIJVING, IU_SCHOOL_FK AS SC_ID, DIU_TEBETALEN, DIU_BETAALD
FROM (SELECT IU_ID, DIU_ID, LL_ID, LL_VOORNAAM, LL_NAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER,
             LL_GEBOORTEDATUM, IU_DATUMUITSCHRIJVING, IU_SCHOOL_FK,
             (SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID) AS DIU_TEBETALEN,
             (SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS DIU_BETAALD
      FROM INUIT
      JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
      JOIN LEERLING ON LL_ID = IU_LEERLING_FK
      WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :Werkdatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum) S
WHERE (:POSITIEF = 1 AND DIU_TEBETALEN > DIU_BETAALD)
   OR (:NEGATIEF = 1 AND DIU_TEBETALEN < DIU_BETAALD)
   OR (:POSITIEF <> 1 AND :NEGATIEF <> 1 AND DIU_TEBETALEN <> DIU_BETAALD)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID

-- The refunds job 247 prepared, with the pupil's name and bank account;
-- only the print mark J_BOOLEAN1 is written back.
-- provider: DSPDKOVerschuldigdeBedragen
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   rights: TDKOTerugTeBetalenForm
-- scope: J_JOBTYPE = 247
-- fields: J_JOBID integer readonly, NAAM varchar(80) readonly, VOORNAAM varchar(80) readonly, BANKREKENING varchar(50) readonly
-- fields: INSCHRIJVINGSGELD currency readonly, BETAALD currency readonly, TEBETALEN currency readonly, TERUGTEBETALEN currency readonly
-- fields: LL_ID integer readonly, IU_ID integer readonly, DIU_ID integer readonly
SELECT J_ID, J_JOBID, J_BOOLEAN1, LL_NAAM AS NAAM, LL_VOORNAAM AS VOORNAAM,
       COALESCE(LL_BANKREKENING, '') AS BANKREKENING, J_CURRENCY1 AS INSCHRIJVINGSGELD, J_CURRENCY2 AS BETAALD,
       J_CURRENCY3 AS TEBETALEN, J_CURRENCY2 - J_CURRENCY3 AS TERUGTEBETALEN, J_INTEGER1 AS LL_ID,
       J_INTEGER2 AS IU_ID, J_INTEGER3 AS DIU_ID
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 247 AND J_TYPERECORD = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The training-voucher payments job 234 prepared.
-- provider: DSPDKOOpleidingsChequesVerzameling
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOVerzamelstaatOpleidingschequesForm
-- fields: IU_ID integer readonly, LL_ID integer readonly
SELECT J_ID, J_JOBID, J_LONGTEXT1, J_LONGTEXT2, J_TEXT1, J_SHORTTEXT1, J_INTEGER3, J_CURRENCY1, J_CURRENCY2,
       J_INTEGER1 AS IU_ID, J_INTEGER2 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 234 AND J_TYPERECORD = 0
ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID

-- The totals per face value job 234 prepared.
-- provider: DSPDKOOpleidingsChequesTotaal
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOVerzamelstaatOpleidingschequesForm
SELECT J_ID, J_JOBID, J_CURRENCY1, J_INTEGER1, J_CURRENCY2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 234 AND J_TYPERECORD = 1
ORDER BY J_CURRENCY1
