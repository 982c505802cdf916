-- Providers of the school structure: institution overviews, code tables,
-- memos and documents of an institution, locations, rooms, campuses with
-- their buildings and spaces, classes and class groups.

-- The institutions as the structure overviews show them, the unknown
-- institution (id 0) included: the screens hide it with a filter.
-- provider: DSPISOverzichtAlg
-- rights: *
-- fields: P_CODE varchar(10) readonly, SC_HOOFDSTRUCTUUR varchar(10) readonly, IS_HEEFTDIDDIT char(1) readonly
SELECT IS_ID, IS_CODE, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, IS_NAAMGEBRUIKER,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS SC_HOOFDSTRUCTUUR, IS_FLAGS, IS_KLEUR,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
ORDER BY IS_NAAMGEBRUIKER

-- The institutions of one governing body.
-- provider: DSPISOverzichtIM
-- rights: *
-- params: IM_ID integer default -1
-- fields: P_CODE varchar(10) readonly, SC_HOOFDSTRUCTUUR varchar(10) readonly, IS_HEEFTDIDDIT char(1) readonly
SELECT IS_ID, IS_CODE, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, IS_NAAMGEBRUIKER,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS SC_HOOFDSTRUCTUUR, IS_FLAGS, IS_KLEUR,
       COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE SC_INRICHTENDEMACHT_FK = :IM_ID
ORDER BY IS_CODE

-- The code-table types an institution keeps.
-- provider: DSPISParamDescr
-- rights: *
-- params: IS_ID integer default -1
-- fields: IID integer readonly
SELECT IPT_CODE AS IP_CODE, IPT_OMSCHRIJVING AS IP_OMSCHRIJVING, IPT_RECORDTYPE AS IP_RECORDTYPE,
       CAST(:IS_ID AS INTEGER) AS IID
FROM INSTELLINGPARMTYPE
ORDER BY IPT_CODE

-- The values of one code table of one institution.
-- provider: DSPISParameter
-- rights: TISParamsForm
-- params: ip_Code varchar(20), IID integer default -1
-- table: INSTELLINGPARMTAB   key: IP_ID   generator: GEN_INSTELLINGPARMTAB   owner: TISParamsForm
SELECT IP_ID, IP_TYPE, IP_CODE, IP_OMSCHRIJVING, IP_EXTRA, IP_RECORDTYPE, IP_INSTELLING_FK,
       IP_VERANDERDDOOR, IP_VERANDERDOP
FROM INSTELLINGPARMTAB
WHERE IP_TYPE = :ip_Code AND IP_INSTELLING_FK = :IID
ORDER BY IP_CODE

-- The documents of an institution. Submission files are numbered with a
-- document id drawn here too.
-- provider: DSPDocumenten
-- rights: *   generator: GEN_DOCUMENT
-- params: IS_ID integer default -1
-- fields: DC_CODE varchar(20) readonly, DC_CODEOMSCHRIJVING varchar(255) readonly
SELECT DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, TP.P_CODE AS DC_CODE, TP.P_OMSCHRIJVING AS DC_CODEOMSCHRIJVING,
       DC_OMSCHRIJVING, DC_MAGBEWERKT
FROM INSTELLINGDOCUMENT
LEFT JOIN PARMTAB TP ON TP.P_ID = DC_TYPE_FKP
WHERE DC_INSTELLING_FK = :IS_ID
ORDER BY DC_DATUM, DC_ID

-- The establishment locations of an institution.
-- provider: DSPVPFiche
-- rights: TVPFicheForm
-- params: IS_ID integer default -1
-- table: VESTIGINGSPLAATS   key: VP_ID   generator: GEN_VESTIGINGSPLAATS
-- fields: IS_CODE varchar(5) readonly, GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(80) readonly, VP_TYPEVESTIGING varchar(20) readonly
SELECT VP_ID, VP_INSTELLING_FK, IS_CODE, VP_CODE, VP_DISCIMUSNUMMER, VP_NAAM, VP_CONTACTPERSOON, VP_STRAAT, VP_NUMMER,
       VP_BUS, VP_GEMEENTE_FK, GM_POSTNUMMER, GM_DEELGEMEENTE, VP_TEL, VP_FAX, VP_EMAIL, VP_WEBSTEK, VP_CLBCONTACT_FK,
       VP_HUISVANHETNEDERLANDS, VP_TYPEVESTIGING_FKP, TV.P_CODE AS VP_TYPEVESTIGING, VP_VAN, VP_TOT,
       VP_VWOVESTIGINGSPLAATS_FK, VP_VRIJVELD1, VP_VRIJVELD2, VP_VRIJVELD3, VP_VRIJPARAM1_FKP, VP_VRIJPARAM2_FKP,
       VP_VLAGGEN, VP_VERANDERDDOOR, VP_VERANDERDOP
FROM VESTIGINGSPLAATS
JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
LEFT JOIN GEMEENTE ON GM_ID = VP_GEMEENTE_FK
LEFT JOIN PARMTAB TV ON TV.P_ID = VP_TYPEVESTIGING_FKP
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY VP_CODE

-- The adult-education locations of an institution's school.
-- provider: DSPSelectVWOSchoolVestiging
-- rights: *
-- params: SC_ID integer default -1
SELECT VVP_ID, VVP_CODE, VVP_GEOGRAFIE
FROM VWOVESTIGINGSPLAATS
WHERE VVP_SCHOOL_FK = :SC_ID
ORDER BY VVP_CODE

-- The contact data of a location.
-- provider: DSPSelectMNGIContact
-- rights: *
-- params: VP_ID integer default -1
SELECT MNGI_ID, MNGI_NAAM, MNGI_EMAIL, MNGI_GSM, MNGI_TELEFOON
FROM MNGICONTACT
JOIN MNGICONTACTVEST ON MNVP_MNGICONTACT_FK = MNGI_ID
WHERE MNVP_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY MNGI_NAAM

-- The rooms of an institution.
-- provider: DSPLokaal
-- rights: TLokaalForm
-- params: IS_ID integer default -1
-- table: LOKAAL   key: LK_ID   generator: GEN_LOKAAL
-- fields: VP_CODE varchar(10) readonly, VP_NAAM varchar(80) readonly, LK_KAMER varchar(10) readonly, LK_ACTIEF boolean readonly
SELECT LK_ID, LK_VESTIGINGSPLAATS_FK, VP_CODE, VP_NAAM, LK_CODE, LK_OMSCHRIJVING, LK_PLAATSEN, LK_TELEFOON,
       LK_KAMER_FK, GK_CODE AS LK_KAMER, LK_VRIJVELD1, LK_VRIJVELD2, LK_VRIJVELD3, LK_VRIJPARAM1_FKP,
       LK_VRIJPARAM2_FKP, LK_FLAGS, CASE WHEN (LK_FLAGS & 2) <> 0 THEN 1 ELSE 0 END AS LK_ACTIEF,
       LK_VERANDERDDOOR, LK_VERANDERDOP
FROM LOKAAL
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
LEFT JOIN GEBOUWKAMER ON GK_ID = LK_KAMER_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY VP_CODE, LK_CODE

-- The spaces a room of an institution may be in: every space of the
-- campuses of the institution's locations, with the location it is
-- reached from.
-- provider: DSPSelectKamer
-- rights: *
-- params: IS_ID integer default -1
SELECT GK_ID, GK_CODE, GK_OMSCHRIJVING, GB_CODE, GB_NAAM, CA_CODE, CA_OMSCHRIJVING, VP_ID
FROM GEBOUWKAMER
JOIN GEBOUW ON GB_ID = GK_GEBOUW_FK
JOIN CAMPUS ON CA_ID = GB_CAMPUS_FK
JOIN VESTIGINGCAMPUS ON VC_CAMPUS_FK = CA_ID
JOIN VESTIGINGSPLAATS ON VP_ID = VC_VESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY CA_CODE, GB_CODE, GK_CODE

-- The rooms of an institution to choose from, with their location, its
-- Davinci location and their seats.
-- provider: DSPSelectLokaalPerIS
-- rights: *
-- params: IS_ID integer default -1
SELECT LK_ID, LK_CODE, LK_OMSCHRIJVING, VP_CODE, LK_VESTIGINGSPLAATS_FK, LK_PLAATSEN, VP_VWOVESTIGINGSPLAATS_FK
FROM LOKAAL
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY LK_CODE

-- provider: DSPCampussen
-- rights: TCampusForm
-- table: CAMPUS   key: CA_ID   generator: GEN_CAMPUS
-- fields: CA_GEMEENTE varchar(80) readonly
SELECT CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_STRAAT, CA_STRAATNR, CA_GEMEENTE_FK, GM_DEELGEMEENTE AS CA_GEMEENTE,
       CA_TELEFOON, CA_FAX, CA_EMAIL, CA_WEBSTEK, CA_GRONDPLAN, CA_ROUTEPLAN, CA_FLAGS, CA_VERANDERDDOOR, CA_VERANDERDOP
FROM CAMPUS
LEFT JOIN GEMEENTE ON GM_ID = CA_GEMEENTE_FK
ORDER BY CA_CODE

-- provider: DSPGebouwPerCampus
-- rights: TGebouwPerCampusForm
-- params: CA_ID integer default -1
-- table: GEBOUW   key: GB_ID   generator: GEN_GEBOUW
SELECT GB_ID, GB_CAMPUS_FK, GB_CODE, GB_NAAM, GB_STRAAT, GB_STRAATNR, GB_STRAATBUS, GB_GEMEENTE_FK, GB_TELEFOON,
       GB_FAX, GB_GRONDPLAN, GB_FLAGS, GB_VERANDERDDOOR, GB_VERANDERDOP
FROM GEBOUW
WHERE GB_CAMPUS_FK = :CA_ID
ORDER BY GB_CODE

-- provider: DSPKamers
-- rights: TKamersForm
-- params: GB_ID integer default -1
-- table: GEBOUWKAMER   key: GK_ID   generator: GEN_GEBOUWKAMER
SELECT GK_ID, GK_GEBOUW_FK, GK_CODE, GK_OMSCHRIJVING, GK_TELEFOON, GK_PLAATSEN, GK_VERANDERDDOOR, GK_VERANDERDOP
FROM GEBOUWKAMER
WHERE GK_GEBOUW_FK = :GB_ID
ORDER BY GK_CODE

-- The locations on a campus; the screen fills their descriptions from
-- DSPSelectVestigingVoorCampus.
-- provider: DSPVestigingPerCampus
-- rights: TVestigingsplaatsPerCampus
-- params: CA_ID integer default -1
-- table: VESTIGINGCAMPUS   key: VC_ID   generator: GEN_VESTIGINGCAMPUS   owner: TCampusPerVPForm
SELECT VC_ID, VC_CAMPUS_FK, VC_VESTIGINGSPLAATS_FK, VC_VERANDERDDOOR, VC_VERANDERDOP
FROM VESTIGINGCAMPUS
WHERE VC_CAMPUS_FK = :CA_ID
ORDER BY VC_ID

-- Every location with its institution, for the locations of a campus.
-- provider: DSPSelectVestigingVoorCampus
-- rights: *
SELECT VP_ID, VP_CODE, VP_DISCIMUSNUMMER, VP_NAAM, GM_POSTNUMMER, GM_DEELGEMEENTE, IS_NAAMGEBRUIKER, IS_CODE,
       SC_INSTELLINGSNUMMER
FROM VESTIGINGSPLAATS
JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = VP_GEMEENTE_FK
ORDER BY IS_CODE, VP_CODE

-- The campuses a location may be linked to.
-- provider: DSPSelectCampusVoorVestiging
-- rights: *
SELECT CA_ID, CA_CODE, CA_OMSCHRIJVING, GM_POSTNUMMER, GM_DEELGEMEENTE
FROM CAMPUS
LEFT JOIN GEMEENTE ON GM_ID = CA_GEMEENTE_FK
ORDER BY CA_CODE

-- The campuses of one location.
-- provider: DSPCampusPerVestiging
-- rights: TCampusPerVPForm
-- params: VP_ID integer default -1
-- table: VESTIGINGCAMPUS   key: VC_ID   generator: GEN_VESTIGINGCAMPUS   owner: TCampusPerVPForm
-- fields: CA_Code varchar(10) readonly, CA_Omschrijving varchar(80) readonly, GM_Postnummer varchar(10) readonly, GM_DeelGemeente varchar(80) readonly
SELECT VC_ID, VC_CAMPUS_FK, VC_VESTIGINGSPLAATS_FK, CA_CODE AS CA_Code, CA_OMSCHRIJVING AS CA_Omschrijving,
       GM_POSTNUMMER AS GM_Postnummer, GM_DEELGEMEENTE AS GM_DeelGemeente, VC_VERANDERDDOOR, VC_VERANDERDOP
FROM VESTIGINGCAMPUS
JOIN CAMPUS ON CA_ID = VC_CAMPUS_FK
LEFT JOIN GEMEENTE ON GM_ID = CA_GEMEENTE_FK
WHERE VC_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY CA_CODE

-- The campuses of an institution's locations.
-- provider: DSPBrowseCampusPerInstelling
-- rights: *
-- params: IS_ID integer default -1
SELECT DISTINCT CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_STRAAT, CA_STRAATNR, GM_DEELGEMEENTE AS CA_GEMEENTE, CA_TELEFOON,
       CA_FAX
FROM CAMPUS
JOIN VESTIGINGCAMPUS ON VC_CAMPUS_FK = CA_ID
JOIN VESTIGINGSPLAATS ON VP_ID = VC_VESTIGINGSPLAATS_FK
LEFT JOIN GEMEENTE ON GM_ID = CA_GEMEENTE_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY CA_CODE

-- The buildings on the campuses of an institution's locations.
-- provider: DSPBrowseGebouwPerIS
-- rights: *
-- params: IS_ID integer default -1
SELECT DISTINCT GB_ID, GB_CODE, GB_NAAM, GB_STRAAT, GB_STRAATNR, GM_DEELGEMEENTE AS GB_GEMEENTE, GB_TELEFOON, GB_FAX
FROM GEBOUW
JOIN VESTIGINGCAMPUS ON VC_CAMPUS_FK = GB_CAMPUS_FK
JOIN VESTIGINGSPLAATS ON VP_ID = VC_VESTIGINGSPLAATS_FK
LEFT JOIN GEMEENTE ON GM_ID = GB_GEMEENTE_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY GB_CODE

-- The buildings on the campuses of one location.
-- provider: DSPBrowseGebouwPerVP
-- rights: *
-- params: VP_ID integer default -1
SELECT GB_ID, GB_CODE, GB_NAAM, GB_STRAAT, GB_STRAATNR, GM_DEELGEMEENTE AS GB_GEMEENTE, GB_TELEFOON, GB_FAX
FROM GEBOUW
JOIN VESTIGINGCAMPUS ON VC_CAMPUS_FK = GB_CAMPUS_FK
LEFT JOIN GEMEENTE ON GM_ID = GB_GEMEENTE_FK
WHERE VC_VESTIGINGSPLAATS_FK = :VP_ID
ORDER BY GB_CODE

-- The classes of an institution in the school year of the work date, with
-- their standard class group (the first of the class). The institution's
-- Diddit key stays on the server: the list learns only whether it has one.
-- provider: DSPKLFiche
-- rights: TKLFicheForm
-- params: WerkDatum date, IS_ID integer default -1
-- table: KLAS   key: KL_ID   generator: GEN_KLAS   owner: TKlasForm
-- fields: IS_CODE varchar(5) readonly, IS_HEEFTDIDDIT char(1) readonly, SJ_CODE varchar(10) readonly, KG_ID integer, KG_VAKKENPAKKET_FK integer, VP_CODE varchar(10) readonly, VP_NAAM varchar(80) readonly, LokaalCode varchar(10) readonly, LokaalOmschrijving varchar(80) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_VESTIGINGSPLAATS_FK, KL_LOKAAL_FK,
       KL_KALENDER_FK, KL_TIJDSVENSTER_FK, KL_UURSCHEMA_FKP, KL_MAXLEERLINGEN,
       KL_VRIJVELD1, KL_VRIJVELD2, KL_VRIJVELD3, KL_VRIJVELD4, KL_VRIJVELD5,
       KL_VRIJDATUM1, KL_VRIJDATUM2, KL_VRIJDATUM3, KL_VRIJDATUM4,
       KL_VRIJPARAM1_FKP, KL_VRIJPARAM2_FKP, KL_VRIJPARAM3_FKP, KL_VRIJPARAM4_FKP, KL_VRIJPARAM5_FKP, KL_FLAGS,
       KL_VERANDERDDOOR, KL_VERANDERDOP, IS_CODE,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT,
       KL_INSTELLING_FK AS IS_ID, SJ_CODE,
       (SELECT MIN(KG_ID) FROM KLASGROEP WHERE KG_KLAS_FK = KL_ID) AS KG_ID,
       (SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP
         WHERE KG_ID = (SELECT MIN(G.KG_ID) FROM KLASGROEP G WHERE G.KG_KLAS_FK = KL_ID)) AS KG_VAKKENPAKKET_FK,
       VP_CODE, VP_NAAM, LK_CODE AS LokaalCode, LK_OMSCHRIJVING AS LokaalOmschrijving
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
LEFT JOIN LOKAAL ON LK_ID = KL_LOKAAL_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY KL_CODE

-- A new class gets its standard class group in the subject package chosen
-- on the class fiche (the fiche calls this only for a class without class
-- groups); an existing one gets the package.
-- command: SchoolorgStandaardKlasgroep
-- params: KG_ID integer, KL_ID integer, KG_VAKKENPAKKET_FK integer
-- rights: TKLFicheForm insert
INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, KG_FLAGS, KG_VERANDERDDOOR,
                       KG_VERANDERDOP)
VALUES (:KG_ID, :KL_ID, (SELECT SUBSTR(KL_CODE, 1, 5) FROM KLAS WHERE KL_ID = :KL_ID),
        (SELECT KL_OMSCHRIJVING FROM KLAS WHERE KL_ID = :KL_ID), :KG_VAKKENPAKKET_FK, 0, :QUMO_USER, :QUMO_NOW)

-- command: SchoolorgStandaardVakkenpakket
-- params: KL_ID integer, KG_VAKKENPAKKET_FK integer
-- rights: TKLFicheForm edit
UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = :KG_VAKKENPAKKET_FK, KG_VERANDERDDOOR = :QUMO_USER, KG_VERANDERDOP = :QUMO_NOW
WHERE KG_ID = (SELECT MIN(G.KG_ID) FROM KLASGROEP G WHERE G.KG_KLAS_FK = :KL_ID)

-- The subject packages of an institution in the school year of the work
-- date.
-- provider: DSPSelectVakkenpakket
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
SELECT VK_ID, VK_CODE, VK_OMSCHRIJVING, VK_SCHOOLJAAR_FK, VK_INSTELLING_FK, VK_ADMGROEP_FK
FROM VAKKENPAKKET
JOIN SCHOOLJAAR ON SJ_ID = VK_SCHOOLJAAR_FK
WHERE VK_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY VK_CODE

-- The calendars of an institution in the school year of the work date.
-- provider: DSPSelectKalender
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
SELECT AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_SCHOOLJAAR_FK
FROM SCHOOLKALENDER
JOIN SCHOOLJAAR ON SJ_ID = AK_SCHOOLJAAR_FK
WHERE AK_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY AK_CODE

-- The time windows of an institution, general and detailed, with the
-- hours of a general one.
-- provider: DSPSelectTijdsvenster
-- rights: *
-- params: IS_ID integer default -1
-- fields: TV_UURBEGIN datetime, TV_UURTELAAT datetime, TV_UUREINDE datetime
SELECT TV_ID, TV_CODE, TV_TYPE, TV_OMSCHRIJVING, TV_UURBEGIN, TV_UURTELAAT, TV_UUREINDE
FROM TIJDSVENSTER
WHERE TV_INSTELLING_FK = :IS_ID
ORDER BY TV_CODE

-- The classes of an institution in the school year of the work date.
-- provider: DSPSelectKlasPerIS
-- rights: *
-- params: WerkDatum date, IS_ID integer default -1
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, SJ_CODE, KL_SCHOOLJAAR_FK, SJ_ID, IS_CODE, IS_ID
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY KL_CODE

-- The class groups of an institution in the school year of the work date.
-- provider: DSPKGFiche
-- rights: TKGFicheForm
-- params: WerkDatum date, IS_ID integer default -1
-- table: KLASGROEP   key: KG_ID   generator: GEN_KLASGROEP
-- fields: KL_CODE varchar(10) readonly, SJ_CODE varchar(10) readonly, VK_CODE varchar(10) readonly, IS_CODE varchar(5) readonly, IS_FLAGS integer readonly, IS_ID integer readonly, IS_HEEFTDIDDIT char(1) readonly
SELECT KG_ID, KG_KLAS_FK, KL_CODE, SJ_CODE, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, VK_CODE,
       KG_VRIJVELD1, KG_VRIJVELD2, KG_VRIJVELD3, KG_VRIJPARAM1_FKP, KG_VRIJPARAM2_FKP, KG_FLAGS,
       IS_CODE, IS_FLAGS, IS_ID,
       CASE WHEN IS_DIDDITKEY IS NULL THEN '-' ELSE '+' END AS IS_HEEFTDIDDIT,
       KG_VERANDERDDOOR, KG_VERANDERDOP
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR (SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum))
ORDER BY KG_CODE

-- The Diddit queue: the screens only add requests; the list opens empty.
-- provider: DSPDidditActions
-- rights: TKLFicheForm|TLesEenheidForm|TLesGroepForm|TDidditBeheerForm
-- params: SQA_ID integer default -1
-- table: SYNCQUEUEACTION   key: SQA_ID   generator: GEN_SYNCQUEUEACTION   owner: TKLFicheForm
SELECT SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, SQA_PROCESSTIMESTAMP
FROM SYNCQUEUEACTION
WHERE SQA_ID = :SQA_ID

-- The contact persons of a class.
-- provider: DSPKLContact
-- rights: TKLContactForm
-- params: KL_ID integer default -1
-- table: KLASCP   key: KC_ID   generator: GEN_KLASCP   owner: TKLContactForm
-- fields: KC_TYPE varchar(20) readonly, PS_HANDTEKENING blob readonly
SELECT KC_ID, KC_KLAS_FK, KC_TYPE_FKP, TP.IP_CODE AS KC_TYPE, KC_PERSONEEL_FK, KC_PERSOON, PS_HANDTEKENING,
       KC_VERANDERDDOOR, KC_VERANDERDOP
FROM KLASCP
LEFT JOIN INSTELLINGPARMTAB TP ON TP.IP_ID = KC_TYPE_FKP
LEFT JOIN PERSONEEL ON PS_ID = KC_PERSONEEL_FK
WHERE KC_KLAS_FK = :KL_ID
ORDER BY KC_PERSOON

-- The staff members with a service contract in an institution.
-- provider: DSPSelectPSperISviaDV
-- rights: *
-- params: IS_ID integer default -1, KL_ID integer default -1
-- fields: DV_ACTIEF char(1) readonly
SELECT DISTINCT PS_ID, PS_NAAM, PS_VOORNAAM, PS_CODE,
       CASE WHEN DV_TOT IS NULL OR DV_TOT >= CURRENT_DATE THEN '+' ELSE '-' END AS DV_ACTIEF
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
WHERE DV_INSTELLING_FK = :IS_ID
ORDER BY PS_NAAM, PS_VOORNAAM

-- The memos of a class.
-- provider: DSPKLasMemo
-- rights: TKlasMemoForm
-- params: KL_ID integer default -1
-- table: KLASMEMO   key: KE_ID   generator: GEN_KLASMEMO
-- fields: KE_TYPE varchar(20) readonly
SELECT KE_ID, KE_KLAS_FK, KE_DATUM, KE_TYPE_FKP, TP.P_CODE AS KE_TYPE, KE_OMSCHRIJVING, KE_MEMO,
       KE_VERANDERDDOOR, KE_VERANDERDOP
FROM KLASMEMO
LEFT JOIN PARMTAB TP ON TP.P_ID = KE_TYPE_FKP
WHERE KE_KLAS_FK = :KL_ID
ORDER BY KE_DATUM
