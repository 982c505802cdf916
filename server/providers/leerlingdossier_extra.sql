-- The free fields, IQ tests, education at home, special-needs reports and
-- characteristics forms of a pupil, and the parent-website accounts with
-- their links to pupils and their clean-up. No provider reads a password
-- or its hash: a new password goes through job 10357.

-- --- free fields -------------------------------------------------------------------

-- The free columns of one pupil's row (the row always exists: no insert or
-- delete through it).
-- provider: DSPLeerlingVrijvelden
-- params: LL_ID integer
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TLeerlingVrijveldForm|TVWOCursistVrijveldForm|TCursistVrijveldForm
-- scope: LL_ID IS NOT NULL
SELECT LL_ID, LL_VRIJVELD1, LL_VRIJVELD2, LL_VRIJVELD3, LL_VRIJVELD4, LL_VRIJVELD5, LL_VRIJVELD6, LL_VRIJVELD7,
       LL_VRIJVELD8, LL_VRIJVELD9, LL_VRIJVELD10, LL_VRIJPARAM1_FKP, LL_VRIJPARAM2_FKP, LL_VRIJPARAM3_FKP,
       LL_VRIJPARAM4_FKP, LL_VRIJPARAM5_FKP, LL_NUMMERPLAAT, LL_URL, LL_FLAGS, LL_VERANDERDDOOR, LL_VERANDERDOP
FROM LEERLING
WHERE LL_ID = :LL_ID

-- --- IQ tests ----------------------------------------------------------------------

-- provider: DSPLeerlingIQ
-- params: LL_ID integer
-- table: LEERLINGIQ   key: LQ_ID   generator: GEN_LEERLINGIQ   rights: TLeerlingIQTestForm
SELECT LQ_ID, LQ_LEERLING_FK, LQ_TYPE_FKP, LQ_AFNEMER_FK, LQ_DATUM, LQ_IQTOTAAL, LQ_IQVERBAAL, LQ_IQPERFORMANCIEEL,
       LQ_IQCONCENTRATIE, LQ_IQANDERE, LQ_CHCVLOEIENDEINTEL, LQ_CHCKWANTITATIEVEINTEL, LQ_CHCGEKRISTALLISEERDEINTEL,
       LQ_CHCSCHOOLVORDERINGEN, LQ_CHCKORTETERMGEHEUGEN, LQ_CHCVISUELEINFVERW, LQ_CHCAUDITIEVEINFVERW,
       LQ_CHCLANGETERMGEHEUGEN, LQ_CHCVERWERKINGSSNELHEID, LQ_CHCREACTIESNELHEID, LQ_VRIJVELD1, LQ_VRIJVELD2,
       LQ_VRIJVELD3, LQ_VERANDERDDOOR, LQ_VERANDERDOP
FROM LEERLINGIQ
WHERE LQ_LEERLING_FK = :LL_ID
ORDER BY LQ_DATUM, LQ_ID

-- The persons who may take a test: the contact persons of the school
-- communities (the pupil guidance centres' staff among them).
-- provider: DSPSelectIQAfNemer
-- rights: *
SELECT GC_ID, GC_NAAM, GC_VOORNAAM, GC_TELEFOON
FROM SCHOLENGEMEENSCHAPCONTACT
ORDER BY GC_NAAM, GC_VOORNAAM, GC_ID

-- --- education at home ---------------------------------------------------------------

-- provider: DSPLeerlingOnderwijsAanhuis
-- params: IU_ID integer
-- table: LEERLINGONDERWIJSAANHUIS   key: LOH_ID   generator: GEN_LEERLINGONDERWIJSAANHUIS   rights: TLeerlingOnderwijsAanHuisForm
SELECT LOH_ID, LOH_INUIT_FK, LOH_VAN, LOH_TOT, LOH_UREN, LOH_AFSTAND, LOH_VERVOLG_FKP, LOH_SOORT_FKP,
       LOH_VERBLIJFPLAATS_FKP, LOH_ADRES_FK, LOH_FLAGS, LOH_VERANDERDDOOR, LOH_VERANDERDOP
FROM LEERLINGONDERWIJSAANHUIS
WHERE LOH_INUIT_FK = :IU_ID
ORDER BY LOH_VAN, LOH_ID

-- --- special-needs reports --------------------------------------------------------

-- A report received from the department (LLV_FLAGS bit 0) is never
-- changed here.
-- provider: DSPLeerlingVerslag
-- params: LL_ID integer
-- table: LEERLINGVERSLAG   key: LLV_ID   generator: GEN_LEERLINGVERSLAG   rights: TLeerlingVerslagForm
-- scope: LLV_FLAGS % 2 = 0
SELECT LLV_ID, LLV_LEERLING_FK, LLV_GELDIGVAN, LLV_DATUMONDERTEKENING, LLV_IDENTIFICATIE, LLV_CLB_FK,
       LLV_TYPEVERSLAG_FKP, LLV_INSCHRIJFNIVEAU_FKP, LLV_TYPEBO_FKP, LLV_OPLEIDINGSVORM_FKP, LLV_FLAGS,
       LLV_VERANDERDDOOR, LLV_VERANDERDOP
FROM LEERLINGVERSLAG
WHERE LLV_LEERLING_FK = :LL_ID
ORDER BY LLV_GELDIGVAN, LLV_ID

-- The schools with the code of their main structure (C00: the pupil
-- guidance centres).
-- provider: DSPSelectSchoolHoofdstructuur
-- rights: *
-- fields: SC_HOOFDSTRUCTUUR varchar(20)
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, P_CODE AS SC_HOOFDSTRUCTUUR
FROM SCHOOL
LEFT JOIN PARMTAB ON P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY SC_NAAM, SC_ID

-- --- characteristics forms ---------------------------------------------------------

-- A pupil's forms of every school, with the school's number and the name
-- of its first institution; LLK_RECENTSTE marks the latest form,
-- LLK_FROMDISCIMUS a form the department sent.
-- provider: DSPLEERLINGKENMERK
-- params: LL_ID integer
-- table: LEERLINGKENMERK   key: LLK_ID   generator: GEN_LEERLINGKENMERK   rights: TLeerlingkenmerkenForm
-- fields: SC_INSTELLINGSNUMMER varchar(6) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, LLK_RECENTSTE char(1) readonly, LLK_FROMDISCIMUS char(1) readonly
SELECT LLK_ID, LLK_LEERLING_FK, LLK_SCHOOL_FK, LLK_FORMULIERDATUM, LLK_LEERLINGKENMERKEN, LLK_DISCIMUSID,
       LLK_VERANDERDDOOR, LLK_VERANDERDOP, SC_INSTELLINGSNUMMER,
       (SELECT MIN(IS_NAAMGEBRUIKER) FROM INSTELLING WHERE IS_SCHOOL_FK = LLK_SCHOOL_FK) AS IS_NAAMGEBRUIKER,
       CASE WHEN LLK_FORMULIERDATUM = (SELECT MAX(K.LLK_FORMULIERDATUM) FROM LEERLINGKENMERK K
                                        WHERE K.LLK_LEERLING_FK = LEERLINGKENMERK.LLK_LEERLING_FK)
            THEN '+' ELSE '-' END AS LLK_RECENTSTE,
       CASE WHEN LLK_DISCIMUSID IS NULL THEN '-' ELSE '+' END AS LLK_FROMDISCIMUS
FROM LEERLINGKENMERK
LEFT JOIN SCHOOL ON SC_ID = LLK_SCHOOL_FK
WHERE LLK_LEERLING_FK = :LL_ID
ORDER BY LLK_FORMULIERDATUM, LLK_ID

-- The history rows of the pupil's careers in one school.
-- provider: DSPSelectLoopbaanHistoriek
-- params: SC_ID integer, LL_ID integer
-- rights: TLeerlingkenmerkenForm
SELECT HI_ID, LB_ID, IU_ID, HI_GELDIGVAN, HI_FLAGS
FROM LOOPBAANHISTORIEK
JOIN LOOPBAAN ON LB_ID = HI_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY HI_GELDIGVAN DESC, HI_ID DESC

-- The pupil's latest enrolment in the school with its state at the
-- department and the kind of a characteristics call of the pupil still
-- waiting to be sent (null when none).
-- provider: DSPSelectLLCanSearchGOK
-- params: LL_ID integer, SC_ID integer
-- rights: TLeerlingkenmerkenForm
-- fields: ID_STATUSOBJECT integer, IDA_TYPE integer
SELECT IU_ID,
       (SELECT MAX(ID_STATUSOBJECT) FROM DISCIMUSID WHERE ID_TYPE = 2 AND ID_DATA_FK = IU_ID) AS ID_STATUSOBJECT,
       (SELECT MAX(WC_CALLTYPE) FROM WEBSERVICECALL
          JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
         WHERE ID_LEERLING_FK = IU_LEERLING_FK AND WC_SCHOOL_FK = IU_SCHOOL_FK AND WC_CALLSTATUS = 'X'
           AND WC_CALLTYPE BETWEEN 200 AND 204) AS IDA_TYPE
FROM INUIT
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
  AND IU_DATUMINSCHRIJVING = (SELECT MAX(I.IU_DATUMINSCHRIJVING) FROM INUIT I
                               WHERE I.IU_LEERLING_FK = :LL_ID AND I.IU_SCHOOL_FK = :SC_ID)

-- The department calls about a pupil's characteristics forms in one school
-- (of one form, or of all with LLK_ID -1).
-- provider: DSPDiscimusLLKenmerk
-- params: LL_ID integer default -1, SC_ID integer default -1, LLK_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT, LL_NAAM, LL_VOORNAAM,
       LLK_FORMULIERDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
LEFT JOIN LEERLINGKENMERK ON ID_TYPE = 5 AND LLK_ID = ID_DATA_FK
WHERE ID_LEERLING_FK = :LL_ID
  AND (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
  AND WC_CALLTYPE BETWEEN 200 AND 204
  AND (:LLK_ID = -1 OR ID_TYPE <> 5 OR ID_DATA_FK = :LLK_ID)
ORDER BY WC_ID

-- --- parent-website accounts ------------------------------------------------------

-- The accounts of one pupil: the pupil's own (PERSOONID) and the parent
-- accounts linked to the pupil, with the link's role.
-- provider: DSPLeerlingUsers
-- params: LL_ID integer
-- table: WEBGEBRUIKER   key: U_ID   generator: GEN_WEBGEBRUIKER   rights: TLeerlingGebruikersForm
-- scope: U_ID IS NOT NULL
-- fields: PERSOONID integer readonly, UK_ID integer readonly, UK_ROL integer readonly
SELECT U_ID, U_NAAM, U_NAAMVOLLEDIG, U_EMAIL, U_GELDIGTOT, U_PWGELDIGTOT, U_KANVERANDERPASW, U_ATTEMPTS,
       U_LAATSTELOGIN, U_LAATSTELOGOUT, U_ACCEPTEDPRIVACYON, U_APPFLAGS, U_LEERLING_FK AS PERSOONID, UK_ID, UK_ROL,
       U_VERANDERDDOOR, U_VERANDERDOP
FROM WEBGEBRUIKER
LEFT JOIN WEBGEBRUIKERKOPPELING ON UK_USER_FK = U_ID AND UK_TYPE = 0 AND UK_SOURCE_FK = :LL_ID
WHERE U_LEERLING_FK = :LL_ID OR UK_ID IS NOT NULL
ORDER BY U_NAAM, U_ID

-- Every parent account (no pupil of its own); with Flag and FlagValue only
-- those whose U_APPFLAGS masked with Flag give FlagValue.
-- provider: DSPOuderUsers
-- params: Flag integer, FlagValue integer
-- table: WEBGEBRUIKER   key: U_ID   generator: GEN_WEBGEBRUIKER   rights: TUsersWebForm
-- fields: PERSOONID integer readonly, UK_ID integer readonly, UK_ROL integer readonly
SELECT U_ID, U_NAAM, U_NAAMVOLLEDIG, U_EMAIL, U_GELDIGTOT, U_PWGELDIGTOT, U_KANVERANDERPASW, U_ATTEMPTS,
       U_LAATSTELOGIN, U_LAATSTELOGOUT, U_ACCEPTEDPRIVACYON, U_APPFLAGS, U_LEERLING_FK AS PERSOONID,
       CAST(NULL AS INTEGER) AS UK_ID, CAST(NULL AS INTEGER) AS UK_ROL, U_VERANDERDDOOR, U_VERANDERDOP
FROM WEBGEBRUIKER
WHERE U_LEERLING_FK IS NULL
  AND (:Flag IS NULL OR (U_APPFLAGS & :Flag) = :FlagValue)
ORDER BY U_NAAM, U_ID

-- The pupils a parent account is linked to.
-- provider: DSPAccountKoppeling
-- params: U_ID integer
-- table: WEBGEBRUIKERKOPPELING   key: UK_ID   generator: GEN_WEBGEBRUIKERKOPPELING   rights: TUsersWebForm
-- fields: LL_KOPPELCODE varchar(16) readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, LL_GEBOORTEDATUM date readonly
SELECT UK_ID, UK_USER_FK, UK_SOURCE_FK, UK_TYPE, UK_ROL, LL_KOPPELCODE, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM,
       UK_VERANDERDDOOR, UK_VERANDERDOP
FROM WEBGEBRUIKERKOPPELING
LEFT JOIN LEERLING ON UK_TYPE = 0 AND LL_ID = UK_SOURCE_FK
WHERE UK_USER_FK = :U_ID
ORDER BY LL_NAAM, LL_VOORNAAM, UK_ID

-- The pupil with a link code, to link a parent account to.
-- provider: DSPLeerlingKoppelcode
-- params: LL_KOPPELCODE varchar(16)
-- rights: TUsersWebForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM
FROM LEERLING
WHERE LL_KOPPELCODE = :LL_KOPPELCODE AND LL_KOPPELCODE <> ''

-- The link code of a pupil and how many links it still allows.
-- provider: DSPLeerlingKoppelcodeFiche
-- params: LL_ID integer
-- rights: TLeerlingGebruikersForm
SELECT LL_ID, LL_KOPPELCODE, LL_RESTERENDEKOPPELINGEN
FROM LEERLING
WHERE LL_ID = :LL_ID

-- The accounts a clean-up (job 357) found, each to be ticked for deletion.
-- provider: DSPWebUserSelector
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 357 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_JOBTYPE integer readonly, J_LONGTEXT1 varchar(80) readonly, J_LONGTEXT2 varchar(80) readonly, J_INTEGER1 integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BOOLEAN1, J_LONGTEXT1, J_LONGTEXT2, J_INTEGER1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE
ORDER BY J_LONGTEXT1, J_ID

-- --- contracts ----------------------------------------------------------------------

-- The contracts of an enrolment.
-- provider: DSPLeerlingContract
-- params: IU_ID integer
-- table: LEERLINGCONTRACT   key: LC_ID   generator: GEN_LEERLINGCONTRACT   rights: TLeerlingContractForm
SELECT LC_ID, LC_INUIT_FK, LC_BEDRIJF_FK, LC_PROJECT_FK, LC_SOORTCONTRACT_FKP, LC_VAN, LC_TOT, LC_VOORTIJDIGEINDE,
       LC_BEOORDELING, LC_PERCENTAGE, LC_PARITAIRCOMITEE, LC_NACE_FKP, LC_RSZKENGETAL_FKP, LC_AANTALHALVEDAGEN,
       LC_GEZONDHEIDSTOEZICHT_FKP, LC_SOORTSTAGE_FKP, LC_PERMANENTEAANWEZIGHEID_FKP, LC_VLAGGEN, LC_AANMELDENPLAATS,
       LC_AANMELDENBIJ, LC_AANMELDENTIJD, LC_MENTOR, LC_MENTORTEL, LC_MENTORMAIL, LC_COORDINATORSCHOOL_FK,
       LC_BEGELEIDERSCHOOL_FK, LC_VRIJPARAM1_FKP, LC_VRIJPARAM2_FKP, LC_VRIJVELD1, LC_VRIJVELD2, LC_VRIJVELD3,
       LC_ROOSTERMAVAN1, LC_ROOSTERMATOT1, LC_ROOSTERMAVAN2, LC_ROOSTERMATOT2, LC_ROOSTERDIVAN1,
       LC_ROOSTERDITOT1, LC_ROOSTERDIVAN2, LC_ROOSTERDITOT2, LC_ROOSTERWOVAN1, LC_ROOSTERWOTOT1,
       LC_ROOSTERWOVAN2, LC_ROOSTERWOTOT2, LC_ROOSTERDOVAN1, LC_ROOSTERDOTOT1, LC_ROOSTERDOVAN2,
       LC_ROOSTERDOTOT2, LC_ROOSTERVRVAN1, LC_ROOSTERVRTOT1, LC_ROOSTERVRVAN2, LC_ROOSTERVRTOT2,
       LC_ROOSTERZAVAN1, LC_ROOSTERZATOT1, LC_ROOSTERZAVAN2, LC_ROOSTERZATOT2, LC_ROOSTERZOVAN1,
       LC_ROOSTERZOTOT1, LC_ROOSTERZOVAN2, LC_ROOSTERZOTOT2,
       LC_BEGELEIDER1, LC_BEGELEIDERTEL1, LC_BEGELEIDERMAIL1, LC_BEGELEIDER2, LC_BEGELEIDERTEL2,
       LC_BEGELEIDERMAIL2, LC_BEGELEIDER3, LC_BEGELEIDERTEL3, LC_BEGELEIDERMAIL3, LC_BEGELEIDER4,
       LC_BEGELEIDERTEL4, LC_BEGELEIDERMAIL4, LC_BEGELEIDER5, LC_BEGELEIDERTEL5, LC_BEGELEIDERMAIL5,
       LC_VERANDERDDOOR, LC_VERANDERDOP
FROM LEERLINGCONTRACT
WHERE LC_INUIT_FK = :IU_ID
ORDER BY LC_VAN, LC_ID

-- The companies of an institution (and those of every institution) with
-- their address, supervisors, mentor and declaration codes.
-- provider: DSPSelectBedrijf
-- params: IS_ID integer default -1
-- rights: *
SELECT BD_ID, BD_NAAM, BD_STRAAT, BD_STRAATNR, BD_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE,
       BD_BEGELEIDER1, BD_BEGELEIDERTEL1, BD_BEGELEIDERMAIL1, BD_BEGELEIDER2, BD_BEGELEIDERTEL2,
       BD_BEGELEIDERMAIL2, BD_BEGELEIDER3, BD_BEGELEIDERTEL3, BD_BEGELEIDERMAIL3, BD_BEGELEIDER4,
       BD_BEGELEIDERTEL4, BD_BEGELEIDERMAIL4, BD_BEGELEIDER5, BD_BEGELEIDERTEL5, BD_BEGELEIDERMAIL5,
       BD_MENTOR, BD_MENTORTEL, BD_MENTOREMAIL, BD_NACE_FKP, BD_PARITAIRNUMMER, BD_RSZKENGETAL_FKP, BD_FLAGS
FROM BEDRIJF
LEFT JOIN GEMEENTE ON GM_ID = BD_GEMEENTE_FK
WHERE BD_INSTELLING_FK IS NULL OR BD_INSTELLING_FK = :IS_ID
ORDER BY BD_NAAM, BD_ID

-- The projects of an institution (and those of every institution).
-- provider: DSPSelectProject
-- params: IS_ID integer default -1
-- rights: *
SELECT PJ_ID, PJ_OMSCHRIJVING, PJ_VAN, PJ_TOT, PJ_BEDRIJF_FK
FROM PROJECT
WHERE PJ_INSTELLING_FK IS NULL OR PJ_INSTELLING_FK = :IS_ID
ORDER BY PJ_OMSCHRIJVING, PJ_ID

-- A pupil's enrolments in one school.
-- provider: DSPSelectInschrijvingInSchool
-- params: SC_ID integer, LL_ID integer
-- rights: *
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER
FROM INUIT
WHERE IU_SCHOOL_FK = :SC_ID AND IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The staff of an institution in service during a period, who may
-- coordinate (DV_FLAGS bit 27) or supervise (bit 28) internships.
-- provider: DSPSelectStageCoordinator
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: *
-- fields: DV_FLAGS integer
SELECT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, MAX(DV_FLAGS) AS DV_FLAGS
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
WHERE DV_INSTELLING_FK = :IS_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum) AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
GROUP BY PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- provider: DSPSelectStageBegeleider
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: *
-- fields: DV_FLAGS integer
SELECT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, MAX(DV_FLAGS) AS DV_FLAGS
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
WHERE DV_INSTELLING_FK = :IS_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum) AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
GROUP BY PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID
