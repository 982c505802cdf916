-- The lists of arts-school pupils of a school: one row per enrolment in the
-- school that runs in the period (from BeginDatum to EindDatum), with the
-- institution and its flags (which domains it teaches). DKDO narrows the
-- list to the pupils with an option of that domain ("-1": every domain).

-- The pupils enrolled in the period.
-- provider: DSPDKOBrowseIngeschrevenLeerlingen
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date, DKDO varchar(10)
-- rights: *
SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER, LL_GEBOORTEDATUM,
       IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_FLAGS, IU_SCHOOL_FK AS SC_ID,
       -- bit 15 of the enrolment: consent to publish images of the pupil
       CASE WHEN (IU_FLAGS / 32768) % 2 = 1 THEN 'Ja' ELSE 'Neen' END AS TOESTEMMINGBEELD,
       (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_ID,
       (SELECT MIN(I.IS_FLAGS) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_FLAGS
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :SC_ID
  AND IU_DATUMINSCHRIJVING <= :EindDatum
  AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :BeginDatum)
  AND (COALESCE(:DKDO, '-1') = '-1'
       OR EXISTS (SELECT 1
                    FROM DKOVERIFICATIE
                    JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
                    JOIN PARMTAB D ON D.P_ID = AG_DKODOMEIN_FKP
                   WHERE DKV_INUIT_FK = IU_ID AND D.P_CODE = :DKDO))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_DATUMINSCHRIJVING, IU_ID
