-- The log of the calls to the department's registers: the calls of a
-- pupil, the attempts of a call, the call row a screen records, and what
-- recording needs (the institution's department contact person and the
-- department-id record of a data record).

-- The calls concerning a pupil (in one school, or in all with SC_ID -1),
-- with the sender and the record each call concerns; a record deleted since
-- leaves its columns empty.
-- provider: DSPDiscimusLL
-- params: LL_ID integer default -1, SC_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM,
       IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       LB_VAN, LB_TOT, KL_CODE, KG_CODE, KL_OMSCHRIJVING,
       LAF_DATUM, LAF_DAGDEEL, LAF_CODEDISCIMUS,
       LLK_FORMULIERDATUM
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
LEFT JOIN INUIT ON ID_TYPE = 2 AND IU_ID = ID_DATA_FK
LEFT JOIN LOOPBAAN ON ID_TYPE = 3 AND LB_ID = ID_DATA_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN LEERLINGAFWEZIGHEID ON ID_TYPE = 4 AND LAF_ID = ID_DATA_FK
LEFT JOIN LEERLINGKENMERK ON ID_TYPE = 5 AND LLK_ID = ID_DATA_FK
WHERE ID_LEERLING_FK = :LL_ID
  AND (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
ORDER BY WC_ID

-- The attempts of one call, in the order they came.
-- provider: DSPWSCDetails
-- params: WC_ID bigint default -1
-- rights: TDepartementCallsDialog
SELECT WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, WCD_DETAILS, WCD_COUNT, WCD_VERANDERDOP
FROM WEBSERVICECALLDETAIL
WHERE WCD_WEBSERVICECALL_FK = :WC_ID
ORDER BY WCD_ID

-- One call row; screens insert the calls they want sent here.
-- provider: DSPWebservicecallFiche
-- params: WC_ID bigint default -1
-- table: WEBSERVICECALL   key: WC_ID   generator: GEN_WEBSERVICECALL   rights: TMakeWebservicecallDatamodule|TVWOIngModuleVariantForm|TVWOFicheCursistForm
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP
FROM WEBSERVICECALL
WHERE WC_ID = :WC_ID

-- The staff members who are the institution's contact person of one role
-- (IC_TYPE_FKP: the code row of the role); contacts without a staff member
-- do not count.
-- provider: DSPSelectDiscimusCP
-- params: IS_ID integer default -1, IC_TYPE_FKP integer default -1
-- rights: *
SELECT IC_ID, IC_PERSONEEL_FK
FROM INSTELLINGCONTACT
WHERE IC_INSTELLING_FK = :IS_ID AND IC_TYPE_FKP = :IC_TYPE_FKP AND IC_PERSONEEL_FK IS NOT NULL
ORDER BY IC_ID

-- The department-id record of a data record of a school.
-- provider: DSPSelectKBIIDID
-- params: ID_SCHOOL_FK integer default -1, ID_TYPE integer default -1, ID_DATA_FK bigint default -1
-- rights: *
SELECT ID_ID
FROM DISCIMUSID
WHERE ID_SCHOOL_FK = :ID_SCHOOL_FK AND ID_TYPE = :ID_TYPE AND ID_DATA_FK = :ID_DATA_FK
ORDER BY ID_ID
