-- The arts-school pupil file: the department calls about a pupil and the
-- result of the mobile-number check.

-- The Discimus DKO calls concerning a pupil in one school (or in all with
-- SC_ID -1), with the sender and the record each call concerns, in the
-- columns the calls overview shows.
-- provider: DSPDiscimusDKOLL
-- params: LL_ID integer default -1, SC_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM,
       IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       LLK_FORMULIERDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
LEFT JOIN INUIT ON ID_TYPE = 2 AND IU_ID = ID_DATA_FK
LEFT JOIN LEERLINGKENMERK ON ID_TYPE = 5 AND LLK_ID = ID_DATA_FK
WHERE ID_LEERLING_FK = :LL_ID
  AND (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
ORDER BY WC_ID

-- The pupils of the mobile-number check (job 255) with the numbers found not
-- in order and a remark on each, by name.
-- provider: DSPCheckLLGSMNummer
-- params: J_JOBID integer default -1 alias JobID
-- rights: TDKOCheckLeerlingGSMNummerForm
SELECT J_ID, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4,
       LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR,
       IU_STAMBOEKNUMMER, IU_ID, LL_ID
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
LEFT JOIN INUIT ON IU_ID = J_INTEGER2
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 255
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The arts-school enrolments of a pupil with their school and course lines,
-- oldest first: the history printed with the pupil file.
-- provider: DSPDKOLeerlingHistoriek
-- params: LL_ID integer default -1
-- rights: TDKOLeerlingFicheForm|TDKOLeerlingCursussenForm
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER, SC_ID, SC_NAAM, DKB_ID, DKB_VAN, DKB_TOT
FROM INUIT
JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN DKOVERIFICATIE ON DKV_INUIT_FK = IU_ID
LEFT JOIN DKOLOOPBAAN ON DKB_DKOVERIFICATIE_FK = DKV_ID
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID, DKB_VAN, DKB_ID

-- The official address of a pupil (type "O" of "TPAD"), written by the
-- arts-school pupil file after the pupil.
-- provider: DSPDKOLeerlingFicheAdres
-- params: LL_ID integer default -1
-- table: LEERLINGADRES   key: LA_ID   generator: GEN_LEERLINGADRES   rights: TDKOLeerlingFicheForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- scope: LA_LEERLING_FK IS NOT NULL
SELECT LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK,
       LA_POSTNUMMER, LA_GEMEENTE, LA_TELEFOON, LA_VERANDERDDOOR, LA_VERANDERDOP
FROM LEERLINGADRES
JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE LA_LEERLING_FK = :LL_ID AND P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY LA_ID

-- The code row of the official address type.
-- provider: DSPDKOLeerlingFicheAdresType
-- rights: TDKOLeerlingFicheForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
SELECT P_ID
FROM PARMTAB
WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY P_ID
