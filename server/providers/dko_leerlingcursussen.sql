-- The courses screen of an arts-school pupil: the classes of the work year,
-- the pupil's enrolments in a school, the lesson moments of a class and of a
-- course line, the other academy of an enrolment, and for a new course line
-- the subject lines its option requires and the classes that may take it.

-- The classes of an institution in a school year with their first organised
-- subject and their titular.
-- provider: DSPSelectDKOKlas
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
-- fields: KL_DKOSECTIE varchar(20) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_DKOFLAGS, KL_DKOFLAGSND, KL_DKOSECTIE_FKP, SE.P_CODE AS KL_DKOSECTIE,
       KL_VESTIGINGSPLAATS_FK, IV_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, KL_LOKAAL_FK, KL_PUNTENMAX, KL_JURYMAX,
       KL_LESTIJDEN
FROM KLAS
LEFT JOIN KLASINGVAK ON KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 WHERE K2.KIV_KLAS_FK = KL_ID)
LEFT JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
LEFT JOIN PARMTAB SE ON SE.P_ID = KL_DKOSECTIE_FKP
WHERE KL_INSTELLING_FK = :IS_ID
  AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KL_ID

-- The lesson moments of a class, to read.
-- provider: DSPDKOBrowseKlasLesmomenten
-- params: KL_ID integer default -1
-- rights: *
SELECT DKM_ID, DKM_KLAS_FK, DKM_DAG, DKM_VAN, DKM_TOT, DKM_LOKAAL_FK, LK_CODE
FROM DKOKLASMOMENT
LEFT JOIN LOKAAL ON LK_ID = DKM_LOKAAL_FK
WHERE DKM_KLAS_FK = :KL_ID
ORDER BY DKM_DAG, DKM_VAN, DKM_ID

-- The lesson moments of one course line.
-- provider: DSPDKOLoopbaanLesmomenten
-- params: DKB_ID integer default -1
-- table: DKOLOOPBAANLESMOMENT   key: DLL_ID   generator: GEN_DKOLOOPBAANLESMOMENT   rights: TDKOLeerlingCursussenForm
-- fields: LK_CODE varchar(10) readonly
SELECT DLL_ID, DLL_DKOLOOPBAAN_FK, DLL_DAG, DLL_VAN, DLL_TOT, DLL_LOKAAL_FK, LK_CODE, DLL_VERANDERDDOOR,
       DLL_VERANDERDOP
FROM DKOLOOPBAANLESMOMENT
LEFT JOIN LOKAAL ON LK_ID = DLL_LOKAAL_FK
WHERE DLL_DKOLOOPBAAN_FK = :DKB_ID
ORDER BY DLL_DAG, DLL_VAN, DLL_ID

-- The subject lines the organised year of an option enrolment requires,
-- with the training offer they belong to.
-- provider: DSPDKOSelectVakkenVerificatie
-- params: DKV_ID integer default -1
-- rights: *
SELECT DOD_ID, DOD_VOLGORDE, DOD_LESTIJDEN, DOD_DKOINGOPLEIDINGSAANBODAG_FK, IV_ID, IV_CODE, IV_NAAMGEBRUIKER,
       DIVG_ID, DIVG_CODE, DIVG_OMSCHRIJVING, DIS_DKOSTUDIERICHTING_FKP, DIS_DKOOPTIE_FKP, DIS_DKOLEERTRAJECT_FKP,
       DIS_DKOSECTIE_FKP
FROM DKOVERIFICATIE
JOIN DKOINGOPLEIDINGSAANBOD ON DIS_ID = DKV_DKOINGOPLEIDINGSAANBOD_FK
JOIN DKOINGOPLEIDINGSAANBODAG ON DOA_DKOINGOPLEIDINGSAANBOD_FK = DIS_ID AND DOA_ADMGROEP_FK = DKV_ADMGROEP_FK
JOIN DKOINGOPLEIDINGSAANBODAGDET ON DOD_DKOINGOPLEIDINGSAANBODAG_FK = DOA_ID
LEFT JOIN INGERICHTVAK ON IV_ID = DOD_INGVAK_FK
LEFT JOIN DKOINGVAKKENGROEP ON DIVG_ID = DOD_DKOINGVAKKENGROEP_FK
WHERE DKV_ID = :DKV_ID
ORDER BY DOD_VOLGORDE, DOD_ID

-- The classes of an institution in a school year that a grade and year may
-- take (the new-decree class flags share a bit with GraadLeerjaarFlag), with
-- their first organised subject, establishment, titular and the number of
-- option enrolments with a course line in the class on the enrolment date.
-- provider: DSPDKOSelectKlasNieuweLB
-- params: SJ_ID integer default -1, IS_ID integer default -1, GraadLeerjaarFlag integer default 0, Inschrijfdatum date
-- rights: *
-- fields: KL_COUNTLEERLINGEN integer readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK, VP_CODE, VP_NAAM, PS_ID, PS_CODE, PS_NAAM,
       PS_VOORNAAM, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_FLAGS, IV_OFFICIEELVAK_FK AS OV_ID, KL_DKOSECTIE_FKP,
       KL_DKOOPTIEFILTER_FKP, KL_DKOLEERTRAJECT_FKP, KL_DKOSTUDIERICHTING_FKP, KL_DKOKLASSENGROEP_FK,
       KL_LEEFTIJDVAN, KL_LEEFTIJDTOT, KL_MAXLEERLINGEN,
       (SELECT COUNT(DISTINCT DKB_DKOVERIFICATIE_FK) FROM DKOLOOPBAAN
         WHERE DKB_KLAS_FK = KL_ID AND DKB_VAN <= :Inschrijfdatum AND DKB_TOT >= :Inschrijfdatum) AS KL_COUNTLEERLINGEN,
       KL_PUNTENMAX, KL_JURYMAX, KL_LESTIJDEN, KL_DKOFLAGSND
FROM KLAS
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
LEFT JOIN KLASINGVAK ON KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 WHERE K2.KIV_KLAS_FK = KL_ID)
LEFT JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND (COALESCE(KL_DKOFLAGSND, 0) & :GraadLeerjaarFlag) <> 0
ORDER BY VP_CODE, KL_CODE, KL_ID

-- The pupil as the prints of the courses screen show him, with his official
-- address.
-- provider: DSPDKOLeerlingCursussenAfdruk
-- params: LL_ID integer default -1
-- rights: TDKOLeerlingCursussenForm
-- fields: LA_STRAAT varchar(50) readonly, LA_STRAATNR varchar(10) readonly, LA_STRAATBUS varchar(10) readonly, LA_TELEFOON varchar(30) readonly, GM_POSTCODE varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_ROEPNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_RIJKSREGISTERNR, LL_BISNUMMER,
       LL_GSM, LL_EMAIL, LL_NOODTELEFOON, LL_NUMMERPLAAT, LL_BANKREKENING, LL_BANKREKENINGBIC,
       LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_TELEFOON, GM_POSTCODE, GM_DEELGEMEENTE
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A
                                    JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP AND T.P_CODE = 'O'
                                    WHERE A.LA_LEERLING_FK = LL_ID)
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
WHERE LL_ID = :LL_ID
