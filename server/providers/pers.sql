-- The PERS forms of staff members: the wizard's look-ups, the list the
-- wizard draws the ids of new forms from, the keys of a new form and the
-- collective absence certificate (Pers 16tris) with its prints.

-- The PERS forms of a staff member in the order of their validity date,
-- with their institution and document; its generator gives the ids of new
-- forms (the wizard and the group screens reserve them before the server
-- job makes the form under that id).
-- provider: DSPPersPerPersoneel
-- params: PS_ID integer default -1
-- table: PERS   key: PR_ID   generator: GEN_PERS   rights: TPersWizardForm|TPersPerPersoneelForm
-- fields: PERS_TYPE integer readonly, DC_ID integer readonly, DC_OMSCHRIJVING varchar(80) readonly, PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, IS_ID integer readonly, SC_ID integer readonly, IS_CODE varchar(5) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT PR_ID, PR_TYPE, PR_TYPE AS PERS_TYPE, PR_DATUMGELDIGHEID, PR_CONTACT, PR_WERKSTATION, PR_PERSONEEL_FK, PR_DOCUMENT_FK,
       PR_VERANDERDDOOR, PR_VERANDERDOP,
       DC_ID, DC_OMSCHRIJVING, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER,
       IS_ID, SC_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER
FROM PERS
JOIN PERSONEEL ON PS_ID = PR_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = PR_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN INSTELLINGDOCUMENT ON DC_ID = PR_DOCUMENT_FK
WHERE PR_PERSONEEL_FK = :PS_ID
ORDER BY PR_DATUMGELDIGHEID, PR_ID

-- The keys of one PERS form, as the form screens are opened with them:
-- the form, its staff member, document and institution and the document
-- code of its type ("PERS1" .. "PERS19bis").
-- provider: DSPPersID
-- params: PR_ID integer default -1
-- rights: *
-- fields: PS_ID integer readonly, DC_ID integer readonly, IS_ID integer readonly, P_CODE varchar(10) readonly
SELECT PR_ID, PR_PERSONEEL_FK AS PS_ID, PR_DOCUMENT_FK AS DC_ID, PR_INSTELLING_FK AS IS_ID,
       CASE PR_TYPE WHEN 0 THEN 'PERS1' WHEN 1 THEN 'PERS2' WHEN 2 THEN 'PERS3' WHEN 3 THEN 'PERS4'
                    WHEN 4 THEN 'PERS5' WHEN 5 THEN 'PERS6' WHEN 6 THEN 'PERS7' WHEN 7 THEN 'PERS8'
                    WHEN 8 THEN 'PERS9' WHEN 9 THEN 'PERS10' WHEN 10 THEN 'PERS11' WHEN 11 THEN 'PERS12'
                    WHEN 12 THEN 'PERS13' WHEN 13 THEN 'PERS14' WHEN 14 THEN 'PERS15' WHEN 15 THEN 'PERS16'
                    WHEN 16 THEN 'PERS16b' WHEN 17 THEN 'PERS16t' WHEN 18 THEN 'PERS17' WHEN 19 THEN 'PERS18'
                    WHEN 20 THEN 'PERS19' WHEN 21 THEN 'PERS19b' ELSE '' END AS P_CODE
FROM PERS
WHERE PR_ID = :PR_ID

-- Who can replace a staff member of an institution on a date (Pers 5):
-- the staff in service there on that date.
-- provider: DSPSelectVervanger
-- params: WERKDATUM date, IS_ID integer default -1
-- rights: *
SELECT DISTINCT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_NAAMSORT, PS_VOORNAAMSORT
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :WERKDATUM)
  AND (DV_TOT IS NULL OR DV_TOT >= :WERKDATUM)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The staff members of an institution who get a certificate of absence
-- (Pers 16tris) on a date: those in service there whose service
-- interruption to be reported on PERS forms (DO_INPERS "+") runs on that
-- date, each once, with the mail address the certificates go to.
-- provider: DSPSelectPers16Tris
-- params: IS_ID integer default -1, WerkDatum date
-- rights: TPersWizardForm
SELECT DISTINCT DV_PERSONEEL_FK, PS_NAAM, PS_VOORNAAM, PS_EMAIL, PS_NAAMSORT, PS_VOORNAAMSORT
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :WerkDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :WerkDatum)
  AND EXISTS (SELECT 1 FROM DIENSTONDERBREKING
              WHERE DO_PERSONEEL_FK = DV_PERSONEEL_FK AND DO_INPERS = '+'
                AND DO_BEGINDATUM <= :WerkDatum AND DO_EINDDATUM >= :WerkDatum)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DV_PERSONEEL_FK

-- The certificates of absence one Pers 16tris run made (the rows of job
-- 81 of that job id), for the prints "pers16tris" and "CERTIMED": all of
-- them, or with PS_ID those of one staff member (a mail carries only the
-- forms of its recipient).
-- provider: DSPPers16TrisAfdruk
-- params: J_JOBID integer default -1 alias JobID, PS_ID integer default -1
-- rights: TPersWizardForm
-- fields: PA_STRAATNRBUS varchar(120) readonly, PA_GEMEENTEPOSTCODE varchar(120) readonly
SELECT PR_ID, PR_DATUMGELDIGHEID, PR_CONTACT, PR_PERSONEEL_FK AS PS_ID,
       PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_EMAIL,
       IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, SC_NAAM,
       PS16_BEGINDATUM, PS16_EINDDATUM, DO_BEGINDATUM, DO_EINDDATUM, DOC.P_OMSCHRIJVING AS DO_OMSCHRIJVING,
       (SELECT PA_STRAAT || ' ' || COALESCE(PA_STRAATNR, '')
               || CASE WHEN COALESCE(PA_STRAATBUS, '') = '' THEN '' ELSE '/' || PA_STRAATBUS END
        FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = PS_ID ORDER BY PA_ID LIMIT 1) AS PA_STRAATNRBUS,
       (SELECT GM_POSTNUMMER || ' ' || GM_DEELGEMEENTE
        FROM PERSONEELADRES JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
        WHERE PA_PERSONEEL_FK = PS_ID ORDER BY PA_ID LIMIT 1) AS PA_GEMEENTEPOSTCODE
FROM JOBDATA
JOIN PERS ON PR_ID = J_INTEGER1
JOIN PERSONEEL ON PS_ID = PR_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = PR_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PERS16 ON PS16_PERS_FK = PR_ID
LEFT JOIN DIENSTONDERBREKING ON DO_ID = PS16_DIENSTONDERBREKING_FK
LEFT JOIN PARMTAB DOC ON DOC.P_ID = DO_CODE_FKP
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 81
  AND (:PS_ID = -1 OR PR_PERSONEEL_FK = :PS_ID)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PR_ID

-- The PERS forms of an institution, for the overview per institution.
-- provider: DSPPersPerInstelling
-- params: IS_ID integer default -1
-- rights: TPersPerInstellingForm|TPersWizardForm
-- fields: DC_ID integer, DC_OMSCHRIJVING varchar(80), PS_CODE varchar(10), PS_NAAM varchar(50), PS_VOORNAAM varchar(50), PS_STAMBOEKNUMMER varchar(11)
SELECT PR_ID, PR_TYPE, PR_DATUMGELDIGHEID, PR_CONTACT, PR_WERKSTATION, PR_PERSONEEL_FK, PR_DOCUMENT_FK,
       PR_VERANDERDDOOR, PR_VERANDERDOP,
       DC_ID, DC_OMSCHRIJVING, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER
FROM PERS
JOIN PERSONEEL ON PS_ID = PR_PERSONEEL_FK
LEFT JOIN INSTELLINGDOCUMENT ON DC_ID = PR_DOCUMENT_FK
WHERE PR_INSTELLING_FK = :IS_ID
ORDER BY DC_OMSCHRIJVING, PR_ID

-- The staff members of a school a collective statement of sickness (PERS
-- 4 in group) can be made for: those with an assignment to report on PERS
-- forms in the period, appointed permanently ("Vast": administrative state
-- 4 to 7 of "ADTS") or temporarily ("Tijdelijk": 1 to 3). PS_SELECTED is
-- the screen's tick, "-" as read.
-- provider: DSPSelectVastPersoneelForPers4
-- params: SC_ID integer default -1, Begindatum1 date, Begindatum2 date, EindDatum1 date, EindDatum2 date
-- rights: TPers04InGroepForm
-- fields: PS_SELECTED char(1)
SELECT PS_ID, '-' AS PS_SELECTED, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_NAAMSORT,
       PS_VOORNAAMSORT
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM OPDRACHT JOIN PARMTAB A ON A.P_ID = OP_ADMTOESTAND_FKP
              WHERE OP_PERSONEEL_FK = PS_ID AND OP_SCHOOL_FK = :SC_ID AND OP_INPERS = '+'
                AND A.P_CODE IN ('4', '5', '6', '7')
                AND (COALESCE(OP_BEGINDATUM, OP_VAN) IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) <= :EindDatum1)
                AND (COALESCE(OP_EINDDATUM, OP_TOT) IS NULL OR COALESCE(OP_EINDDATUM, OP_TOT) >= :Begindatum1))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- provider: DSPSelectTijdelijkPersoneelForPers4
-- params: SC_ID integer default -1, Begindatum1 date, Begindatum2 date, EindDatum1 date, EindDatum2 date
-- rights: TPers04InGroepForm
-- fields: PS_SELECTED char(1)
SELECT PS_ID, '-' AS PS_SELECTED, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_NAAMSORT,
       PS_VOORNAAMSORT
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM OPDRACHT JOIN PARMTAB A ON A.P_ID = OP_ADMTOESTAND_FKP
              WHERE OP_PERSONEEL_FK = PS_ID AND OP_SCHOOL_FK = :SC_ID AND OP_INPERS = '+'
                AND A.P_CODE IN ('1', '2', '3')
                AND (COALESCE(OP_BEGINDATUM, OP_VAN) IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) <= :EindDatum1)
                AND (COALESCE(OP_EINDDATUM, OP_TOT) IS NULL OR COALESCE(OP_EINDDATUM, OP_TOT) >= :Begindatum1))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The staff members of a school a notice of short assignments (PERS 5 in
-- group) can be made for: those with an assignment to report on PERS
-- forms that runs on the date and has an end (no open-ended post).
-- provider: DSPSelectPersoneelForPers5
-- params: SC_ID integer default -1, WerkDatum date
-- rights: TPers05InGroepForm
-- fields: PS_SELECTED char(1)
SELECT PS_ID, '-' AS PS_SELECTED, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM, PS_NAAMSORT,
       PS_VOORNAAMSORT
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM OPDRACHT
              WHERE OP_PERSONEEL_FK = PS_ID AND OP_SCHOOL_FK = :SC_ID AND OP_INPERS = '+'
                AND (COALESCE(OP_BEGINDATUM, OP_VAN) IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) <= :WerkDatum)
                AND COALESCE(OP_EINDDATUM, OP_TOT) >= :WerkDatum
                AND COALESCE(OP_EINDDATUM, OP_TOT) < '2999-01-01')
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID
