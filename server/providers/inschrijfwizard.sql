-- The enrolment wizard: the family and addresses of an existing pupil or a
-- sibling, the enrolments and register records of a pupil on a date, the
-- schools, groups, class groups, packages and locations it offers, and the
-- user's default values of the records it creates.

-- The family data of a pupil, as the wizard takes them over.
-- provider: DSPInschrWizGezin
-- params: LL_ID integer default -1
-- rights: TInschrijvingsWizardForm
SELECT LL_ID, LL_VADERNAAM, LL_VADERVOORNAAM, LL_VADEREMAIL, LL_VADERGSM, LL_RIJKSREGISTERNRVADER,
       LL_MOEDERNAAM, LL_MOEDERVOORNAAM, LL_MOEDEREMAIL, LL_MOEDERGSM, LL_RIJKSREGISTERNRMOEDER,
       LL_VOOGDNAAM, LL_VOOGDVOORNAAM, LL_VOOGDEMAIL, LL_VOOGDGSM, LL_RIJKSREGISTERNRVOOGD,
       LL_LASTENDRAGER, LL_LASTENDRAGERVOORNAAM, LL_RIJKSREGISTERNRLASTENDRAGER, LL_LASTENDRAGERTYPE_FKP,
       LL_COOUDERSCHAPPERCENTAGE, LL_OUDER1RELATIE_FKP, LL_OUDER2RELATIE_FKP,
       LL_VADERNATIONALITEIT_FK, LL_MOEDERNATIONALITEIT_FK, LL_VADERBEROEP_FKP, LL_MOEDERBEROEP_FKP,
       LL_VADERBURGERLIJKESTAAT_FKP, LL_MOEDERBURGERLIJKESTAAT_FKP, LL_MOEDEROPLEIDING_FKP,
       LL_EENOUDERGEZIN, LL_KINDPERSONEELSLID, LL_VERVANGINGSINKOMEN, LL_PARTICIPATIERAAD,
       LL_REKENINGHOUDER_FKP, LL_BANKREKENING,
       LL_VADERADRES_FK, LL_MOEDERADRES_FK, LL_VOOGDADRES_FK, LL_LASTENDRAGERADRES_FK
FROM LEERLING
WHERE LL_ID = :LL_ID

-- The addresses of a pupil with the code of their type ("O" official, "AP",
-- "AM", "AV" other address of father, mother, guardian, "ALA" cost bearer).
-- provider: DSPInschrWizAdres
-- params: LL_ID integer default -1
-- rights: TInschrijvingsWizardForm
SELECT LA_ID, LA_LEERLING_FK, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_TELEFOON, LA_NAAM,
       LA_AANSPREKING_FKP, LA_TYPEADRES_FKP, P_CODE
FROM LEERLINGADRES
LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY LA_ID

-- The enrolments of a pupil that run on the date, each with its career line
-- on that date (none when the enrolment has no line then).
-- provider: DSPInschrijvingOnDate
-- params: LL_ID integer default -1, Datum date
-- rights: TInschrijvingsWizardForm
SELECT IU_ID, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_CARRIERE, LB_ID, LB_KLASGROEP_FK, LB_ADMGROEP_FK,
       LB_VAKKENPAKKET_FK, LB_VAN, LB_TOT, KL_VESTIGINGSPLAATS_FK, VP_CODE, VP_NAAM, KG_CODE, KL_CODE,
       AG_CODE, AG_OMSCHRIJVING
FROM INUIT
LEFT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :Datum AND LB_TOT >= :Datum
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
WHERE IU_LEERLING_FK = :LL_ID
  AND IU_DATUMINSCHRIJVING <= :Datum AND IU_DATUMUITSCHRIJVING >= :Datum
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The register records of a pupil in the school year that holds the date.
-- provider: DSPInschrInschrijfregisterOnDate
-- params: LL_ID integer default -1, Datum date
-- rights: TInschrijvingsWizardForm
SELECT IRI_ID, IRI_ADMGROEP_FK, IRI_INSCHRIJVINGSTIJDSTIP, IRI_VESTIGINGSPLAATS_FK, IRI_INSTELLING_FK
FROM IRINSCHRIJVING
JOIN SCHOOLJAAR ON SJ_ID = IRI_SCHOOLJAAR_FK
WHERE IRI_LEERLING_FK = :LL_ID AND SJ_GELDIGVAN <= :Datum AND SJ_GELDIGEXT >= :Datum
ORDER BY IRI_INSCHRIJVINGSTIJDSTIP, IRI_ID

-- The schools outside the database's own institutions.
-- provider: DSPSelectVreemdeSchool
-- rights: *
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, GM_DEELGEMEENTE
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE SC_ID NOT IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_SCHOOL_FK IS NOT NULL)
ORDER BY SC_INSTELLINGSNUMMER

-- The administrative groups an institution organises that are valid in the
-- period, with the code of their main structure (P_CODE) and the codes of
-- their training form, form of education, kind of grade year and grade.
-- provider: DSPSelectISAdmGroep
-- params: IS_ID integer default -1, van date, tot date
-- rights: *
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, AG_OPLEIDINGSVORM_FKP, HS.P_CODE AS P_CODE,
       OPL.P_CODE AS AG_OPLEIDINGSVORM, OND.P_CODE AS AG_ONDERWIJSVORM, SLJ.P_CODE AS AG_SOORTLEERJAAR,
       GR.P_CODE AS AG_GRAAD
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = AG_HOOFDSTRUCTUUR_FKP
LEFT JOIN PARMTAB OPL ON OPL.P_ID = AG_OPLEIDINGSVORM_FKP
LEFT JOIN PARMTAB OND ON OND.P_ID = AG_ONDERWIJSVORM_FKP
LEFT JOIN PARMTAB SLJ ON SLJ.P_ID = AG_SOORTLEERJAAR_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_GRAAD_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
  AND (:tot IS NULL OR AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= :tot)
  AND (:van IS NULL OR AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= :van)
ORDER BY AG_CODE, AG_ID

-- The class groups of a school's institutions in the school year of the
-- date, with their class and package.
-- provider: DSPInschrSelectKlasGroep
-- params: SC_ID integer default -1, STARTDAT date
-- rights: *
SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, KL_ID, KL_CODE, KL_OMSCHRIJVING,
       KL_VESTIGINGSPLAATS_FK, KL_INSTELLING_FK
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND SJ_GELDIGVAN <= :STARTDAT AND SJ_GELDIGEXT >= :STARTDAT
ORDER BY KL_CODE, KG_CODE, KG_ID

-- The subject packages of a school's institutions in the school year of
-- the date, with their administrative group.
-- provider: DSPInschrVakkenPakket
-- params: SC_ID integer default -1, Werkdatum date
-- rights: *
SELECT VK_ID, VK_CODE, VK_OMSCHRIJVING, VK_ADMGROEP_FK, VK_INSTELLING_FK, AG_CODE
FROM VAKKENPAKKET
JOIN INSTELLING ON IS_ID = VK_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = VK_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum
ORDER BY VK_CODE, VK_ID

-- The locations of the school an institution reports under: those of every
-- institution of the same school.
-- provider: DSPSelectVPDiscimusSchool
-- params: IS_ID integer default -1
-- rights: *
SELECT VP_ID, VP_CODE, VP_NAAM, VP_INSTELLING_FK
FROM VESTIGINGSPLAATS
JOIN INSTELLING ANDERE ON ANDERE.IS_ID = VP_INSTELLING_FK
WHERE ANDERE.IS_SCHOOL_FK = (SELECT EIGEN.IS_SCHOOL_FK FROM INSTELLING EIGEN WHERE EIGEN.IS_ID = :IS_ID)
ORDER BY VP_CODE, VP_NAAM

-- A user's default values of one dataset of a screen (the administrator's
-- are those of user 0, as the client names him).
-- provider: DSPUserDefValues
-- params: UID integer default -1, CDSName varchar(80), S_NAAM varchar(80)
-- rights: *
SELECT UP_ID, UP_IDENT, UP_VALUE
FROM GEBRUIKERSTANDAARDWAARDE
WHERE UP_USER_FK = :UID AND UPPER(UP_CDSNAAM) = UPPER(:CDSName) AND UP_SCHERM = :S_NAAM
ORDER BY UP_ID
