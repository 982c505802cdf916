-- What the register's attendance answers are read against: the pupils
-- enrolled in a school during a school year (to ask the counts of one),
-- and, to copy absences another school reported, the institution's
-- absence codes, the pupil of an enrolment, whether the pupil belonged to
-- the enrolment on a date and an absence already stored on a half day.

-- The pupils enrolled in the school at some time between the two dates.
-- provider: DSPSelectLeerlingIngeschrevenInJaar
-- params: SC_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TDiscimusJobWizardForm
SELECT IU_ID, IU_STAMBOEKNUMMER, LL_GEBOORTEDATUM, LL_ID, LL_GESLACHT, LL_VOORNAAM, LL_NAAM
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :EindDatum AND IU_DATUMUITSCHRIJVING >= :BeginDatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID

-- The absence codes of an institution.
-- provider: DSPSelectCodeAfw
-- params: IS_ID integer default -1
-- rights: TRaadpleegAanwezigheidsInfoForm
SELECT AC_CODE, AC_OMSCHRIJVING, AC_ID, AC_ZEROZU, AC_KLEUR, AC_VOORRANG, AC_DISCIMUS
FROM ABSENTIECODE
WHERE AC_INSTELLING_FK = :IS_ID
ORDER BY AC_CODE, AC_ID

-- The pupil of an enrolment.
-- provider: DSPGetLLID
-- params: IUID integer default -1
-- rights: TRaadpleegAanwezigheidsInfoForm
SELECT LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_RIJKSREGISTERNR,
       LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_ID = :IUID

-- A row when the pupil belonged to the enrolment on the date: the school
-- registered the pupil's attendance itself then.
-- provider: DSPSelectLLinIS
-- params: LLID integer default -1, IUID integer default -1, AFWDATE date
-- rights: TRaadpleegAanwezigheidsInfoForm
SELECT IU_ID, IU_SCHOOL_FK
FROM INUIT
WHERE IU_ID = :IUID AND IU_LEERLING_FK = :LLID
  AND IU_DATUMINSCHRIJVING <= :AFWDATE AND IU_DATUMUITSCHRIJVING >= :AFWDATE

-- The absence stored on a half day ("V" morning, "N" afternoon) of the
-- pupil: the collected absences of the pupil and the coded absences of
-- any of the pupil's enrolments, with the school that stored them.
-- provider: DSPBestaandeAfw
-- params: Dagdeel varchar(2), LLID integer default -1, Datum date
-- rights: TRaadpleegAanwezigheidsInfoForm
-- fields: LAF_CODE varchar(5), SC_INSTELLINGSNUMMER varchar(10), IS_CODE varchar(10)
SELECT LAF_CODE, CAST(NULL AS VARCHAR(10)) AS SC_INSTELLINGSNUMMER, CAST(NULL AS VARCHAR(10)) AS IS_CODE
FROM LEERLINGAFWEZIGHEID
WHERE LAF_LEERLING_FK = :LLID AND LAF_DATUM = :Datum AND LAF_DAGDEEL = :Dagdeel
UNION ALL
SELECT AC_CODE AS LAF_CODE, SC_INSTELLINGSNUMMER,
       (SELECT MIN(I.IS_CODE) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = SC_ID) AS IS_CODE
FROM AFWEZIGHEID
JOIN INUIT ON IU_ID = AF_INUIT_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE IU_LEERLING_FK = :LLID AND AF_VANWEEKDAG = 0 AND AF_VAN <= :Datum AND AF_TOT >= :Datum
  AND NOT (:Dagdeel = 'V' AND AF_VAN = :Datum AND AF_VANUUR = 2)
  AND NOT (:Dagdeel = 'N' AND AF_TOT = :Datum AND AF_TOTUUR = 1)
