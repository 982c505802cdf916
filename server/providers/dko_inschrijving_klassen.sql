-- The class page of the new-decree enrolment wizard: the subjects and
-- subject groups an organised year requires, the classes of the school
-- year with their subject, titular and pupil count on the enrolment date,
-- the organised subjects with their official subject, the teachers under
-- contract and the members of the organised subject groups.

-- The subjects and subject groups of an organised year, in their order.
-- provider: DSPDKOIWTeVolgenVakken
-- params: DOA_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
SELECT DOD_ID, DOD_INGVAK_FK AS IV_ID, IV_CODE, IV_NAAMGEBRUIKER, DIVG_ID, DIVG_CODE, DIVG_OMSCHRIJVING,
       DOD_LESTIJDEN, DOD_VOLGORDE, DOD_DKOINGOPLEIDINGSAANBODAG_FK
FROM DKOINGOPLEIDINGSAANBODAGDET
LEFT JOIN INGERICHTVAK ON IV_ID = DOD_INGVAK_FK
LEFT JOIN DKOINGVAKKENGROEP ON DIVG_ID = DOD_DKOINGVAKKENGROEP_FK
WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = :DOA_ID
ORDER BY DOD_VOLGORDE, DOD_ID

-- The classes of an institution in a school year with their first organised
-- subject, its official subject, the titular and the number of pupils
-- (options) with a course line in the class on the enrolment date.
-- provider: DSPDKOIWSelectKlas
-- params: inschrijfdatum date, IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOKlassikaalInschrijven
-- fields: KL_Titularis varchar(161), KL_COUNTLEERLINGEN integer
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, VP_ID, VP_CODE, KL_VESTIGINGSPLAATS_FK, PS_ID, PS_CODE, PS_NAAM,
       PS_VOORNAAM, COALESCE(PS_NAAM, '') || ' ' || COALESCE(PS_VOORNAAM, '') AS KL_Titularis, IV_ID, IV_CODE,
       IV_NAAMGEBRUIKER, IV_FLAGS, IV_OFFICIEELVAK_FK AS OV_ID, KL_MAXLEERLINGEN,
       (SELECT COUNT(DISTINCT DKB_DKOVERIFICATIE_FK) FROM DKOLOOPBAAN
         WHERE DKB_KLAS_FK = KL_ID AND DKB_VAN <= :inschrijfdatum AND DKB_TOT >= :inschrijfdatum) AS KL_COUNTLEERLINGEN,
       KL_DKOSECTIE_FKP, SE.P_CODE AS KL_DKOSECTIE, KL_PUNTENMAX, KL_JURYMAX, KL_DKOOPTIEFILTER_FKP,
       KL_DKOKLASSENGROEP_FK, DKLG_CODE, KL_LEEFTIJDVAN, KL_LEEFTIJDTOT, KL_DKOLEERTRAJECT_FKP,
       KL_DKOSTUDIERICHTING_FKP, KL_DKOFLAGSND, KL_DKOFLAGS
FROM KLAS
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
LEFT JOIN KLASINGVAK ON KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 WHERE K2.KIV_KLAS_FK = KL_ID)
LEFT JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK
LEFT JOIN DKOKLASSENGROEP ON DKLG_ID = KL_DKOKLASSENGROEP_FK
LEFT JOIN PARMTAB SE ON SE.P_ID = KL_DKOSECTIE_FKP
WHERE KL_INSTELLING_FK = :IS_ID
  AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY VP_CODE, KL_CODE, KL_ID

-- The organised subjects of an institution with their official subject;
-- subjects whose official subject starts after the school year are left out.
-- provider: DSPDKOIWSelectIngVak
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOLeerlingCursussenForm
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_FLAGS, OV_ID, OV_CODE, OV_OMSCHRIJVING
FROM INGERICHTVAK
JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK
WHERE IV_INSTELLING_FK = :IS_ID
  AND (OV_BEGINDATUM IS NULL
       OR OV_BEGINDATUM <= (SELECT SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_ID = :SJ_ID))
ORDER BY IV_CODE, IV_ID

-- The staff members with a service contract in the institution (or its
-- school) that runs on the enrolment date; a contract that starts after
-- the enrolment date counts when it has started by the work date.
-- provider: DSPDKOIWSelectPersoneel
-- params: IS_ID integer default -1, WERKDATUM date, Inschrijfdatum date
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOLeerlingCursussenForm
SELECT DISTINCT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
WHERE (DV_INSTELLING_FK = :IS_ID OR DV_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID))
  AND (DV_VAN IS NULL OR DV_VAN <= :Inschrijfdatum OR DV_VAN <= :WERKDATUM)
  AND (DV_TOT IS NULL OR DV_TOT >= :Inschrijfdatum)
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The members of the institution's organised subject groups.
-- provider: DSPDKOIWVakkengroepDetails
-- params: IS_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOLeerlingCursussenForm
SELECT DIVD_ID, DIVD_DKOINGVAKKENGROEP_FK, DIVD_INGVAK_FK
FROM DKOINGVAKKENGROEPDETAIL
JOIN DKOINGVAKKENGROEP ON DIVG_ID = DIVD_DKOINGVAKKENGROEP_FK
WHERE DIVG_INSTELLING_FK = :IS_ID
ORDER BY DIVD_DKOINGVAKKENGROEP_FK, DIVD_ID
