-- The shared pickers and small controls of the screens, and the signing
-- dialogs.

-- The municipalities with their country.
-- LN_NTGALSGEBOORTELAND: the country is not admitted as place of birth.
-- provider: DSPSelectGemeenteLand
-- rights: *
-- fields: LN_NTGALSGEBOORTELAND boolean
SELECT GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE, GM_POSTCODE, LN_ID, LN_NAAM,
       LN_ISOCODE, LN_NISCODE, LN_AANVANGSDATUM, LN_EINDDATUM,
       LN_FLAGS, (COALESCE(LN_FLAGS, 0) & 1) <> 0 AS LN_NTGALSGEBOORTELAND
FROM GEMEENTE
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
ORDER BY GM_POSTNUMMER, GM_ID

-- The class groups of an institution (all of them for -1) in the classes
-- of the school year that holds the work date; HSCODE and LJCODE are the
-- main structure and the year of the administrative group of the class
-- group's subject package.
-- provider: DSPSelectKlasGroep
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
-- fields: VK_ADMGROEP_FK integer, HSCODE varchar(10) readonly, LJCODE varchar(10) readonly
SELECT KG_ID, KL_CODE, KL_OMSCHRIJVING, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, VK_ADMGROEP_FK,
       HS.P_CODE AS HSCODE, LJ.P_CODE AS LJCODE
FROM KLASGROEP
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK
LEFT JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = AG_HOOFDSTRUCTUUR_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
WHERE (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
  AND SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGEXT >= :WerkDatum
ORDER BY KL_CODE, KG_CODE

-- The identity cards read earlier for one pupil.
-- provider: DSPIWGetLeerlingEID
-- params: LLE_LEERLING_FK integer
-- table: LEERLINGEID   key: LLE_ID   generator: GEN_LEERLINGEID   rights: TEIDDetailsForm|TVWOInschrijfWizardForm|TVWOFicheCursistForm|TVWOIDCardForm   owner: TLeerlingBrowseForm
SELECT LLE_ID, LLE_LEERLING_FK, LLE_KAARTNUMMER, LLE_CHIPNUMMER, LLE_NATIONAALNUMMER, LLE_NATIONALITEIT,
       LLE_GESLACHT, LLE_DOCUMENTTYPE, LLE_DERDENAAM, LLE_STAND, LLE_STATUS, LLE_GEBOORTEPLAATS, LLE_NAAM,
       LLE_VOORNAAM1, LLE_VOORNAAM2, LLE_VOORNAMEN, LLE_UITGEREIKTDOOR, LLE_GEMEENTE, LLE_NAAMGEMEENTE,
       LLE_FAMILIE, LLE_ADRES, LLE_DUPLICAAT, LLE_ORGANIZATIE, LLE_GEBOORTEDATUM, LLE_GELDIGVAN, LLE_GELDIGTOT,
       LLE_FOTO, LLE_DOCUMENTTYPECODE, LLE_VERANDERDDOOR, LLE_VERANDERDOP
FROM LEERLINGEID
WHERE LLE_LEERLING_FK = :LLE_LEERLING_FK
ORDER BY LLE_VERANDERDOP DESC, LLE_ID DESC

-- The request and answer of one staff-platform notification.
-- provider: DSPSelectPersonaMeldingComm
-- params: PEM_ID integer
-- rights: TPersonaMeldingForm
SELECT PEM_ID, PEM_REQUESTDATA, PEM_RESPONSE, PEM_METHOD, PEM_FLAGS, PEM_TYPEMELDING, PEM_STATUS
FROM PERSONAMELDING
WHERE PEM_ID = :PEM_ID

-- The signing applications the signed-in user signs in (for his
-- institution, all of them for -1; of one role when given). The user is
-- always the signed-in one: another user's id gives no rows.
-- provider: DSPSelectDocSignAppUser
-- params: IS_ID integer default -1, UserID integer, Role integer
-- rights: *
SELECT DSA_ID, DSA_INSTELLING_FK, DSA_CODE, DSA_OMSCHRIJVING, DSU_ROLE, DSU_EMAIL
FROM DOCSIGNAPP
JOIN DOCSIGNAPPUSER ON DSU_DOCSIGNAPP_FK = DSA_ID
WHERE DSU_USER_FK = :QUMO_USERID AND (:UserID IS NULL OR :UserID = :QUMO_USERID)
  AND (:Role IS NULL OR DSU_ROLE = :Role)
  AND (:IS_ID = -1 OR DSA_INSTELLING_FK = :IS_ID)
  AND DSA_ACTIEF = '+'
ORDER BY DSA_CODE

-- The signing applications of an institution (all of them for -1).
-- provider: DSPSelectDocSignAppIS
-- params: IS_ID integer default -1
-- rights: *
SELECT DSA_ID, DSA_INSTELLING_FK, DSA_CODE, DSA_OMSCHRIJVING
FROM DOCSIGNAPP
WHERE (:IS_ID = -1 OR DSA_INSTELLING_FK = :IS_ID) AND DSA_ACTIEF = '+'
ORDER BY DSA_CODE

-- The addresses a staff member can sign with: his own, and the one he
-- signs with in the signing application (of the institution, any for -1).
-- provider: DSPPersoonEmail
-- params: PERSOONID integer, DSA_ID integer default -1, IS_ID integer default -1
-- rights: *
-- fields: EMAIL varchar(201)
SELECT PS_EMAIL AS EMAIL
FROM PERSONEEL
WHERE PS_ID = :PERSOONID AND PS_EMAIL IS NOT NULL
UNION
SELECT DSU_EMAIL AS EMAIL
FROM DOCSIGNAPPUSER
JOIN DOCSIGNAPP ON DSA_ID = DSU_DOCSIGNAPP_FK
JOIN PERSONEEL ON PS_USER_FK = DSU_USER_FK
WHERE PS_ID = :PERSOONID AND DSU_EMAIL IS NOT NULL
  AND (:DSA_ID = -1 OR DSA_ID = :DSA_ID)
  AND (:IS_ID = -1 OR DSA_INSTELLING_FK = :IS_ID)
ORDER BY 1
