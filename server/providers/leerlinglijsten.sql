-- The pupil lists of the pupil file (per institution, location, class,
-- class group, subject package, pupil group, institution group and campus),
-- the structure lists that lead to them, the pupil groups of a pupil, the
-- birthday list, the external documents of an enrolment and the contact
-- data of a pupil.
--
-- A pupil's class on a date is the class of his career line that covers
-- the date (the first one when several do). The dates are the client's
-- work date.

-- --- structure lists ----------------------------------------------------------

-- The subject packages of an institution in the school year of the date,
-- with the administrative group and its grade and year.
-- provider: DSPBrowseVakkenPakketten
-- params: IS_ID integer default -1, werkdatum date
-- rights: *
SELECT VK_ID, VK_CODE, VK_OMSCHRIJVING, VK_INSTELLING_FK AS IS_ID, VK_SCHOOLJAAR_FK, AG_ID, AG_CODE,
       G.P_CODE AS GRAAD, J.P_CODE AS LEERJAAR
FROM VAKKENPAKKET
JOIN SCHOOLJAAR ON SJ_ID = VK_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
LEFT JOIN PARMTAB G ON G.P_ID = AG_GRAAD_FKP
LEFT JOIN PARMTAB J ON J.P_ID = AG_LEERJAAR_FKP
WHERE VK_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :werkdatum AND SJ_GELDIGEXT >= :werkdatum
ORDER BY VK_CODE, VK_ID

-- The pupil groups of an institution, to keep.
-- provider: DSPBrowseLeerlingGroepen
-- params: IS_ID integer default -1
-- rights: *
-- table: LEERLINGGROEP   key: LLG_ID   generator: GEN_LEERLINGGROEP   owner: TBrowseLeerlingGroepenForm
SELECT LLG_ID, LLG_INSTELLING_FK, LLG_CODE, LLG_OMSCHRIJVING, LLG_VERANDERDDOOR, LLG_VERANDERDOP
FROM LEERLINGGROEP
WHERE LLG_INSTELLING_FK = :IS_ID
ORDER BY LLG_CODE, LLG_ID

-- Every campus with its municipality.
-- provider: DSPBrowseCampus
-- rights: *
SELECT CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_STRAAT, CA_STRAATNR, CA_GEMEENTE_FK, CA_TELEFOON, CA_FAX, CA_GRONDPLAN,
       CA_ROUTEPLAN, CA_VERANDERDDOOR, CA_VERANDERDOP, GM_POSTNUMMER, GM_DEELGEMEENTE
FROM CAMPUS
LEFT JOIN GEMEENTE ON GM_ID = CA_GEMEENTE_FK
ORDER BY CA_CODE, CA_ID

-- The classes of every institution in a school year, with their location.
-- provider: DSPBrowseAlleKlassen
-- params: SJ_ID integer
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, VP_ID, VP_CODE,
       VP_DISCIMUSNUMMER AS VP_NUMMER, VP_NAAM
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
WHERE KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY IS_CODE, KL_CODE, KL_ID

-- --- pupil lists ----------------------------------------------------------------

-- The pupils enrolled in the school of an institution on the date, with
-- their class in the institution on it.
-- provider: DSPBrowseLLPerInstelling
-- params: IS_ID integer default -1, WerkDatum date, Werkdatum2 date
-- rights: TBrowseLeerlingForm|TBeheerAgendaForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, LL_USER_FK, IU_ID,
       IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LB_ID, LB_KLASNUMMER, KL_ID, KL_CODE, KG_ID,
       KG_CODE, AG_HOOFDSTRUCTUUR_FKP, IS_ID, IS_SCHOOL_FK AS SC_ID
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MIN(L.LB_ID) FROM LOOPBAAN L
                                JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                                JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
                               WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = IS_ID
                                 AND L.LB_VAN <= :WerkDatum AND L.LB_TOT >= :WerkDatum)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
WHERE IS_ID = :IS_ID
  AND IU_DATUMINSCHRIJVING <= :WerkDatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum2
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils in a class of a location on the date.
-- provider: DSPBrowseLeerlingPerVestiging
-- params: werkdatum date, VP_ID integer
-- rights: TBrowseLeerlingPerVestigingForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER,
       LB_ID, LB_VAN, LB_TOT, KL_ID, KL_CODE, KG_ID, KG_CODE, VP_ID, IS_ID, IS_SCHOOL_FK AS SC_ID
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE VP_ID = :VP_ID AND LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The pupils in a class group on the date.
-- provider: DSPBrowseLeerlingPerKlasGroep
-- params: werkdatum date, KG_ID integer
-- rights: TBrowseLeerlingPerKlasgroepForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER,
       LB_ID, LB_VAN, LB_TOT, LB_KLASNUMMER, KG_ID, KG_CODE, IS_ID, IS_SCHOOL_FK AS SC_ID
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE KG_ID = :KG_ID AND LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The pupils following a subject package on the date (the package of the
-- career line, else that of its class group).
-- provider: DSPBrowseLLPerVakkenpakket
-- params: werkdatum date, VK_ID integer
-- rights: TBrowseLeerlingPerVakkenpakketForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER,
       LB_ID, LB_VAN, LB_TOT, KL_ID, KL_CODE, KG_ID, KG_CODE, IS_ID, IS_SCHOOL_FK AS SC_ID
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE COALESCE(LB_VAKKENPAKKET_FK, KG_VAKKENPAKKET_FK) = :VK_ID
  AND LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The members of a pupil group, with their class on the date.
-- provider: DSPBrowseLeerlingenInGroep
-- params: WerkDatum date, LLG_ID integer
-- rights: TBrowseleerlingenInGroepForm
-- table: LEERLINGGROEPLID   key: LGL_ID   generator: GEN_LEERLINGGROEPLID   owner: TGroepenVanLeerlingForm
SELECT LGL_ID, LGL_LEERLINGGROEP_FK, LGL_INUIT_FK, LGL_LEERLING_FK, LGL_VERANDERDDOOR, LGL_VERANDERDOP,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_ID, IU_STAMBOEKNUMMER,
       LB_ID, LB_KLASNUMMER, KL_CODE, KL_OMSCHRIJVING, KG_CODE, LLG_INSTELLING_FK AS IS_ID
FROM LEERLINGGROEPLID
JOIN LEERLINGGROEP ON LLG_ID = LGL_LEERLINGGROEP_FK
JOIN INUIT ON IU_ID = LGL_INUIT_FK
JOIN LEERLING ON LL_ID = LGL_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MIN(L.LB_ID) FROM LOOPBAAN L
                               WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :WerkDatum AND L.LB_TOT >= :WerkDatum)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE LGL_LEERLINGGROEP_FK = :LLG_ID
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LGL_ID

-- The pupils enrolled on the date in the schools of the institutions of a
-- group; the institution (IS_ID 0: none) is that of the class on the date.
-- provider: DSPBrowseLeerlingPerInstellingsGroep
-- params: Werkdatum date, Werkdatum2 date, IG_ID integer
-- rights: TBrowseLeerlingPerInstellingsGroepForm
-- fields: IS_ID integer
SELECT COALESCE(I.IS_ID, 0) AS IS_ID, I.IS_CODE, I.IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER,
       SC_HOOFDSTRUCTUUR_FKP, IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_ID, LL_NAAM,
       LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, KL_CODE, KG_CODE, IGD_ID,
       IGD_INSTELLINGGROEP_FK AS IG_ID
FROM INSTELLINGGROEPDET
JOIN INSTELLING G ON G.IS_ID = IGD_INSTELLING_FK
JOIN INUIT ON IU_SCHOOL_FK = G.IS_SCHOOL_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MIN(L.LB_ID) FROM LOOPBAAN L
                                JOIN KLASGROEP LG ON LG.KG_ID = L.LB_KLASGROEP_FK
                                JOIN KLAS LK ON LK.KL_ID = LG.KG_KLAS_FK
                               WHERE L.LB_INUIT_FK = IU_ID AND LK.KL_INSTELLING_FK = G.IS_ID
                                 AND L.LB_VAN <= :Werkdatum AND L.LB_TOT >= :Werkdatum)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN INSTELLING I ON I.IS_ID = KL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = I.IS_SCHOOL_FK
WHERE IGD_INSTELLINGGROEP_FK = :IG_ID
  AND IU_DATUMINSCHRIJVING <= :Werkdatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum2
ORDER BY I.IS_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID

-- The pupils in a class of a location on a campus on the date.
-- provider: DSPBrowseLeerlingPerCampus
-- params: werkdatum date, CA_ID integer
-- rights: TBrowseLeerlingPerCampusForm
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER, SC_HOOFDSTRUCTUUR_FKP, IU_ID,
       IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT,
       LL_VOORNAAMSORT, LL_GEBOORTEDATUM, KL_CODE, KG_CODE, VC_CAMPUS_FK AS CA_ID
FROM VESTIGINGCAMPUS
JOIN KLAS ON KL_VESTIGINGSPLAATS_FK = VC_VESTIGINGSPLAATS_FK
JOIN KLASGROEP ON KG_KLAS_FK = KL_ID
JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE VC_CAMPUS_FK = :CA_ID AND LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum
ORDER BY IS_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The pupils of a class on the date, in class-number order.
-- provider: DSPLeerlingKlasLijst
-- params: KL_ID integer, WERKDATUM date
-- rights: TLeerlingKlasLijstForm|TLeerlingInLeseenheidForm|TIngaveAttitudesLeerlingenForm
-- fields: P_EXTRA varchar(10)
SELECT KL_ID, KG_ID, KG_KLAS_FK, KG_CODE, LB_KLASGROEP_FK, LB_VAN, LB_TOT, LB_KLASNUMMER, LB_ID, LB_INUIT_FK, IU_ID,
       IU_LEERLING_FK, LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT, IU_STAMBOEKNUMMER, IS_ID,
       IS_SCHOOL_FK AS SC_ID, LL_GEBOORTEDATUM, LB_ADMGROEP_FK, LB_GRAADCODE, LB_LJINGRAADCODE, LL_GESLACHT,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = COALESCE(LB_LEVENSBESCHOUWING_FKP, LL_LEVENSBESCHOUWING_FKP)) AS P_EXTRA
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :WERKDATUM AND LB_TOT >= :WERKDATUM
ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- --- the pupil groups of a pupil ---------------------------------------------

-- The groups an enrolment is a member of.
-- provider: DSPGroepenVanLeerling
-- params: IU_ID integer
-- rights: TGroepenVanLeerlingForm
-- table: LEERLINGGROEPLID   key: LGL_ID   generator: GEN_LEERLINGGROEPLID   owner: TGroepenVanLeerlingForm
SELECT LGL_ID, LGL_INUIT_FK, LGL_LEERLING_FK, LGL_LEERLINGGROEP_FK, LGL_VERANDERDDOOR, LGL_VERANDERDOP, LLG_CODE,
       LLG_OMSCHRIJVING
FROM LEERLINGGROEPLID
JOIN LEERLINGGROEP ON LLG_ID = LGL_LEERLINGGROEP_FK
WHERE LGL_INUIT_FK = :IU_ID
ORDER BY LLG_CODE, LGL_ID

-- --- birthdays -------------------------------------------------------------------

-- The pupils enrolled on the date in the school of an institution (-1: of
-- any) whose birthday is the day and month.
-- provider: DSPJarigeLeerlingen
-- params: DAY integer, MONTH integer, IS_ID integer default -1, Werkdatum date
-- rights: *
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND, LL_NAAMSORT,
       LL_VOORNAAMSORT
FROM LEERLING
WHERE CAST(SUBSTR(CAST(LL_GEBOORTEDATUM AS VARCHAR(10)), 6, 2) AS INTEGER) = :MONTH
  AND CAST(SUBSTR(CAST(LL_GEBOORTEDATUM AS VARCHAR(10)), 9, 2) AS INTEGER) = :DAY
  AND EXISTS (SELECT 1 FROM INUIT
               WHERE IU_LEERLING_FK = LL_ID
                 AND IU_DATUMINSCHRIJVING <= :Werkdatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum
                 AND (COALESCE(:IS_ID, -1) = -1
                      OR IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- --- external documents -------------------------------------------------------

-- The documents of an enrolment kept outside the database.
-- provider: DSPLeerlingExternDocument
-- params: IU_ID integer
-- rights: TLLExterneDocumentenForm
-- table: LEERLINGEXTERNDOCUMENT   key: EL_ID   generator: GEN_LEERLINGEXTERNDOCUMENT   owner: TLLExterneDocumentenForm
SELECT EL_ID, EL_INUIT_FK, EL_DATUM, EL_CATEGORIE_FKP, EL_OMSCHRIJVING, EL_URI, EL_VERANDERDDOOR, EL_VERANDERDOP
FROM LEERLINGEXTERNDOCUMENT
WHERE EL_INUIT_FK = :IU_ID
ORDER BY EL_DATUM, EL_ID

-- --- contact data -----------------------------------------------------------------

-- How a pupil and the parents are reached.
-- provider: DSPLLContact
-- params: LL_ID integer
-- rights: TLeerlingContactForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GSM, LL_EMAIL, LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP,
       LL_VADERNAAM, LL_VADERVOORNAAM, LL_VADERGSM, LL_VADEREMAIL, LL_VADEROVERLEDEN, LL_MOEDERNAAM,
       LL_MOEDERVOORNAAM, LL_MOEDERGSM, LL_MOEDEREMAIL, LL_MOEDEROVERLEDEN, LL_FOTO
FROM LEERLING
WHERE LL_ID = :LL_ID

-- All addresses of a pupil with their type, municipality and contact data.
-- provider: DSPSelectAdressenExtra
-- params: LL_ID integer
-- rights: TLeerlingContactForm|TDKOLeerlingGezinForm
SELECT LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, P_CODE AS LA_TYPEADRES, P_OMSCHRIJVING AS LA_TYPEADROMSCH, LA_NAAM,
       LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS GM_POSTNUMMER,
       COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GM_DEELGEMEENTE, LA_TELEFOON, LA_GSM, LA_FAX, LA_EMAIL
FROM LEERLINGADRES
LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY P_CODE, LA_ID

-- A pupil's memo of one code ("W_GEZIN": the family), which the family tab
-- writes.
-- provider: DSPLLMemoViaCode
-- params: CODE varchar(20), LL_ID integer
-- rights: *
-- table: LEERLINGMEMO   key: LM_ID   generator: GEN_LEERLINGMEMO   owner: TLeerlingGezinForm
SELECT LM_ID, LM_LEERLING_FK, LM_CODE, LM_MEMO, LM_TYPE_FKP, LM_DATUM, LM_OMSCHRIJVING, LM_VERANDERDDOOR,
       LM_VERANDERDOP
FROM LEERLINGMEMO
WHERE LM_LEERLING_FK = :LL_ID AND LM_CODE = :CODE

-- --- card prints --------------------------------------------------------------------

-- The card data that job 84 prepared (record type 2): one row per pupil
-- and card kind.
-- provider: DSPSteekkaartData
-- params: J_JOBID integer alias JOBID
-- rights: *
SELECT J_ID, J_JOBID, J_INTEGER1 AS LL_ID, J_INTEGER2 AS IU_ID, J_INTEGER3 AS SOORT, J_TEXT1 AS LL_NAAM,
       J_TEXT2 AS LL_VOORNAAM, J_TEXT3 AS KL_CODE, J_TEXT4 AS IU_STAMBOEKNUMMER, J_TEXT5 AS IS_NAAM,
       J_DATE1 AS LL_GEBOORTEDATUM, J_DATE2 AS DATUM
FROM JOBDATA
WHERE J_JOBTYPE = 84 AND J_JOBID = :J_JOBID AND J_TYPERECORD = 2
ORDER BY J_TEXT1, J_TEXT2, J_ID
