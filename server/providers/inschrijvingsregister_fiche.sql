-- The pupil card of the registration register: one registration with its
-- pupil and official address, the sequence numbers it holds in the
-- registers of the capacities, its status history and the department calls
-- about the pupil.

-- One registration as its card shows it. The report date of the enrolment
-- is that of the pupil's latest enrolment in the institution's school.
-- provider: DSPIRFicheLeerling
-- params: IRI_ID integer default -1
-- table: IRINSCHRIJVING   key: IRI_ID   rights: TIRLeerlingFicheForm
-- scope: IRI_ID > 0
-- fields: IU_DATUMINSCHRIJVINGSVERSLAG date readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_GEBOORTEDATUM date readonly, LL_GEBOORTEDATUMONGEKEND char(1) readonly, LA_STRAAT varchar(50) readonly, LA_STRAATNR varchar(5) readonly, LA_STRAATBUS varchar(6) readonly, GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly, IS_FLAGS integer readonly
SELECT IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, IRI_AANMELDINGSNUMMER,
       IRI_INSCHRIJVINGSTIJDSTIP, IRI_VOORRANGSGROEP, IRI_VLAGGEN, IRI_ADMGROEP_FK, IRI_VESTIGINGSPLAATS_FK,
       IRI_PEDAGOGISCHEEENHEID_FK, IRI_ANDERSTALIGENIEUWKOMER_FKP, IRI_DATUMINSCHRIJVINGSVERSLAG, IRI_BEGINDATUM,
       IRI_STARTUITSLUITING, IRI_VERANDERDDOOR, IRI_VERANDERDOP,
       (SELECT IU_DATUMINSCHRIJVINGSVERSLAG FROM INUIT
         WHERE IU_LEERLING_FK = IRI_LEERLING_FK AND IU_SCHOOL_FK = IS_SCHOOL_FK
         ORDER BY IU_DATUMINSCHRIJVING DESC LIMIT 1) AS IU_DATUMINSCHRIJVINGSVERSLAG,
       LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND,
       LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS GM_POSTNUMMER,
       COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GM_DEELGEMEENTE, IS_FLAGS
FROM IRINSCHRIJVING
JOIN INSTELLING ON IS_ID = IRI_INSTELLING_FK
LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                     WHERE A.LA_LEERLING_FK = IRI_LEERLING_FK AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O')
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
WHERE IRI_ID = :IRI_ID

-- The sequence numbers of a registration in the registers of its
-- capacities.
-- provider: DSPIRInschrijvingsNummer
-- params: IRI_ID integer default -1
-- rights: TIRLeerlingFicheForm
SELECT IRN_ID, IRN_INSCHRIJVING_FK, IRN_CAPACITEIT_FK, IRN_VOLGNUMMER, IRN_VERANDERDDOOR, IRN_VERANDERDOP
FROM IRINSCHRIJVINGSNUMMER
WHERE IRN_INSCHRIJVING_FK = :IRI_ID
ORDER BY IRN_VOLGNUMMER, IRN_ID

-- The capacities of an institution in a school year to look the registers
-- up in, each with the code and the name of its level.
-- provider: DSPIRSelCapaciteit
-- params: SJID integer default -1, ISID integer default -1
-- rights: *
-- fields: IRC_NIVEAUCODE varchar(20), IRC_NIVEAUOMSCHRIJVING varchar(255)
SELECT IRC_ID, IRC_NIVEAUTYPE,
       CASE IRC_NIVEAUTYPE % 128
            WHEN 0 THEN (SELECT IS_CODE FROM INSTELLING WHERE IS_ID = IRC_NIVEAU_FK)
            WHEN 1 THEN (SELECT VP_CODE FROM VESTIGINGSPLAATS WHERE VP_ID = IRC_NIVEAU_FK)
            WHEN 4 THEN (SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = IRC_NIVEAU_FK)
            WHEN 6 THEN (SELECT KL_CODE FROM KLAS WHERE KL_ID = IRC_NIVEAU_FK)
            WHEN 7 THEN (SELECT AG_CODE FROM ADMGROEP WHERE AG_ID = IRC_NIVEAU_FK)
            WHEN 8 THEN (SELECT IRA_CODE FROM IRAGCOMBINATIE WHERE IRA_ID = IRC_NIVEAU_FK)
            ELSE (SELECT P_CODE FROM PARMTAB WHERE P_ID = IRC_NIVEAU_FK) END AS IRC_NIVEAUCODE,
       COALESCE(CASE IRC_NIVEAUTYPE % 128
            WHEN 0 THEN (SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = IRC_NIVEAU_FK)
            WHEN 1 THEN (SELECT VP_NAAM FROM VESTIGINGSPLAATS WHERE VP_ID = IRC_NIVEAU_FK)
            WHEN 4 THEN (SELECT 'Geboortejaar ' || SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = IRC_NIVEAU_FK)
            WHEN 6 THEN (SELECT KL_OMSCHRIJVING FROM KLAS WHERE KL_ID = IRC_NIVEAU_FK)
            WHEN 7 THEN (SELECT AG_OMSCHRIJVING FROM ADMGROEP WHERE AG_ID = IRC_NIVEAU_FK)
            WHEN 8 THEN (SELECT IRA_OMSCHRIJVING FROM IRAGCOMBINATIE WHERE IRA_ID = IRC_NIVEAU_FK)
            ELSE (SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = IRC_NIVEAU_FK) END, IRC_OMSCHRIJVING)
         AS IRC_NIVEAUOMSCHRIJVING,
       IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_AANTALZITTENDINDICATOR, IRC_AANTALINGESCHREVEN,
       IRC_AANTALINGESCHREVENIND
FROM IRCAPACITEIT
WHERE IRC_INSTELLING_FK = :ISID AND IRC_SCHOOLJAAR_FK = :SJID
ORDER BY IRC_ID

-- The status history of a registration, with the code and description of
-- each status ("IRST").
-- provider: DSPIRInschrijvingsStatus
-- params: IRI_ID integer default -1
-- table: IRSTATUS   key: IRS_ID   generator: GEN_IRSTATUS   rights: TIRLeerlingFicheForm
-- fields: IRS_Status varchar(50) readonly, IRS_StatusCode varchar(5) readonly
SELECT IRS_ID, IRS_INSCHRIJVING_FK, IRS_STATUS_FKP, IRS_TIJDSTIP, IRS_OPMERKING, IRS_VLAGGEN, IRS_VERANDERDDOOR,
       IRS_VERANDERDOP, P_OMSCHRIJVING AS IRS_Status, P_CODE AS IRS_StatusCode
FROM IRSTATUS
LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP
WHERE IRS_INSCHRIJVING_FK = :IRI_ID
ORDER BY IRS_TIJDSTIP, IRS_ID

-- The department calls about a pupil sent from the school of an
-- institution, as the card of a refused registration shows them.
-- provider: DSPDiscimusWeigering
-- params: IS_ID integer default -1, LL_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
WHERE ID_LEERLING_FK = :LL_ID
  AND WC_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)
ORDER BY WC_ID

-- The notice of a registration that was not realised, as server job 371
-- prepared it: J_INTEGER1 the registration, J_TEXT1 and J_TEXT2 the
-- pupil's name and first name, J_DATE1 his birth date, J_EXTRALONGTEXT1 his
-- address, J_EXTRALONGTEXT2 the institution, J_DATE2 the moment of
-- registration, J_TEXT3 the code and J_EXTRALONGTEXT3 the description of
-- the registration's latest status, J_MEMO the reasons why it was
-- not realised (one a line).
-- provider: DSPIRMededelingNG
-- params: J_JOBID integer default -1 alias jobid JobID
-- rights: TIRLeerlingFicheForm
SELECT J_ID, J_JOBID, J_INTEGER1, J_TEXT1, J_TEXT2, J_DATE1, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_DATE2, J_TEXT3,
       J_EXTRALONGTEXT3, J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 371
ORDER BY J_ID

-- The combinations of administrative groups of an institution, as the
-- capacity screen looks up a level of type 8.
-- provider: DSPIRSelectAdmGroepCombinaties
-- params: IS_ID integer default -1
-- rights: *
SELECT IRA_ID, IRA_INSTELLING_FK, IRA_CODE, IRA_OMSCHRIJVING
FROM IRAGCOMBINATIE
WHERE IRA_INSTELLING_FK = :IS_ID
ORDER BY IRA_CODE

-- The groups of every combination of an institution.
-- provider: DSPIRBrowseAGCombinatieDetails
-- params: IS_ID integer default -1
-- rights: *
SELECT IRD_ID, IRA_ID, AG_ID, AG_CODE
FROM IRAGCOMBINATIEDETAIL
JOIN IRAGCOMBINATIE ON IRA_ID = IRD_AGCOMBINATIE_FK
JOIN ADMGROEP ON AG_ID = IRD_ADMGROEP_FK
WHERE IRA_INSTELLING_FK = :IS_ID
ORDER BY IRA_ID, AG_CODE

-- The exceptional priority periods of the capacities of an institution in
-- a school year, as the capacity screen edits them (a period of one
-- capacity only).
-- provider: DSPIRUitzonderlijkePeriodes
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: IRVOORRANGSPERIODE   key: IRP_ID   generator: GEN_IRVOORRANGSPERIODE   rights: TIRCapaciteitenForm
-- scope: IRP_CAPACITEIT_FK IS NOT NULL
SELECT IRP_ID, IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, IRP_VAN, IRP_TOT, IRP_CAPACITEIT_FK, IRP_VERANDERDDOOR,
       IRP_VERANDERDOP
FROM IRVOORRANGSPERIODE
WHERE IRP_INSTELLING_FK = :IS_ID AND IRP_SCHOOLJAAR_FK = :SJ_ID AND IRP_CAPACITEIT_FK IS NOT NULL
ORDER BY IRP_TYPE, IRP_VAN, IRP_ID
