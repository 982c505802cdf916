-- The adult-education participant file: the participant with the official
-- address and the adult-education data, the address and adult-education
-- rows the file writes beside the participant, the Davinci object id a
-- consultation is queued for, the participant's Davinci calls and the
-- register's notifications about the participant.

-- One participant as the file shows it (also the participant a
-- consultation of the registers is about). The file writes the participant
-- here; the columns of the official address (LA_) and of the adult-education
-- data (CLL_) are written through DSPVWOCursistFicheAdres and
-- DSPVWOCursistFicheCVO.
-- provider: DSPVWOCursistFiche
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   owner: TLeerlingBrowseForm   rights: TVWORaadpleegCursistPlaatsingenForm|TVWOFicheCursistForm
-- scope: LL_ID IS NOT NULL
-- fields: LA_ID integer readonly, LA_STRAAT varchar(50) readonly, LA_STRAATNR varchar(5) readonly, LA_STRAATBUS varchar(6) readonly, LA_GEMEENTE_FK integer readonly, LA_TELEFOON varchar(15) readonly, CLL_ID integer readonly, CLL_HOOGSTBEHAALDEDIPLOMA_FK integer readonly, CLL_DIPLOMAUITGEREIKTINLAND_FK integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_VOORNAAM2, LL_ROEPNAAM, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND,
       LL_GEBOORTEGEMEENTE_FK, LL_GESLACHT, LL_NATIONALITEIT_FK, LL_VERBLIJFGELDIGTOT, LL_RIJKSREGISTERNR,
       LL_BISNUMMER, LL_GSM, LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP, LL_EMAIL, LL_BANKREKENING,
       LL_BANKREKENINGBIC, LL_MOEDERTAAL_FKP, LL_NUMMERPLAAT, LL_OVERLIJDENSDATUM, LL_FOTO, LL_FLAGS,
       LL_VERANDERDDOOR, LL_VERANDERDOP,
       LA_ID, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_TELEFOON,
       CLL_ID, CLL_HOOGSTEDIPLOMA_FK AS CLL_HOOGSTBEHAALDEDIPLOMA_FK,
       CLL_DIPLOMALAND_FK AS CLL_DIPLOMAUITGEREIKTINLAND_FK
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A
                                    JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                    WHERE A.LA_LEERLING_FK = LL_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O')
LEFT JOIN LEERLINGCVO ON CLL_LEERLING_FK = LL_ID
WHERE LL_ID = :LL_ID

-- The participant's official address, written by the participant file.
-- provider: DSPVWOCursistFicheAdres
-- params: LL_ID integer default -1
-- table: LEERLINGADRES   key: LA_ID   generator: GEN_LEERLINGADRES   rights: TVWOFicheCursistForm
-- scope: LA_LEERLING_FK IS NOT NULL
SELECT LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK,
       LA_POSTNUMMER, LA_GEMEENTE, LA_TELEFOON, LA_VERANDERDDOOR, LA_VERANDERDOP
FROM LEERLINGADRES
JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE LA_LEERLING_FK = :LL_ID AND P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY LA_ID

-- The code row of the official address type.
-- provider: DSPVWOCursistFicheAdresType
-- rights: TVWOFicheCursistForm
SELECT P_ID
FROM PARMTAB
WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY P_ID

-- The participant's adult-education data, written by the participant file
-- (highest diploma and the country that issued it).
-- provider: DSPVWOCursistFicheCVO
-- params: LL_ID integer default -1
-- table: LEERLINGCVO   key: CLL_ID   generator: GEN_LEERLINGCVO   rights: TVWOFicheCursistForm
-- scope: CLL_LEERLING_FK IS NOT NULL
SELECT CLL_ID, CLL_LEERLING_FK, CLL_HOOGSTEDIPLOMA_FK, CLL_DIPLOMALAND_FK, CLL_VERANDERDDOOR, CLL_VERANDERDOP
FROM LEERLINGCVO
WHERE CLL_LEERLING_FK = :LL_ID

-- The Davinci object of a participant in a school (the department-id record
-- of the person, type 1) in one object status: -1 the unique person the
-- register knows, 3 the person created in the register for the school.
-- provider: DSPDavinciGetGRPIDID
-- params: SC_ID integer default -1, LL_ID integer default -1, ID_STATUSOBJECT integer default 3
-- rights: TVWOFicheCursistForm
SELECT ID_ID
FROM DISCIMUSID
WHERE ID_SCHOOL_FK = :SC_ID AND ID_LEERLING_FK = :LL_ID AND ID_TYPE = 1 AND ID_STATUSOBJECT = :ID_STATUSOBJECT
ORDER BY ID_ID

-- The Davinci calls concerning a participant (in one school, or in all with
-- SC_ID -1), with the sender and the record each call concerns, in the
-- columns the calls overview shows.
-- provider: DSPDavinciLeerling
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

-- The register's notifications about one person number in one school,
-- newest first; the file's dialog marks them processed (bit 0 of VDS_FLAGS).
-- provider: DSPSelectCursistNotificaties
-- params: SC_ID integer default -1, INSZ varchar(11)
-- table: VWODAVINCISIGNAAL   key: VDS_ID   generator: GEN_VWODAVINCISIGNAAL   rights: TVWOCursistNotificatiesForm
-- fields: VWA_OMSCHRIJVING varchar(255) readonly, EERSTEVOO varchar(255) readonly, TWEEDEVOO varchar(255) readonly
SELECT VDS_ID, VDS_SCHOOL_FK, VDS_INSZ, VDS_SIGNAALTYPE_FK, VDS_SIGNAALID, VDS_STUDIEBEWIJSCODE,
       VDS_STUDIEBEWIJSOMSCHRIJVING, VDS_EINDDATUMLAATSTEMODULE, VDS_INSCHRIJVINGSDATUM, VDS_CREATIETIJDSTIP,
       VDS_EERSTEOPLEIDINGSVARIANT, VDS_TWEEDEOPLEIDINGSVARIANT, VDS_FLAGS, VDS_VERANDERDDOOR, VDS_VERANDERDOP,
       VWA_OMSCHRIJVING, E.VOO_OMSCHRIJVING AS EERSTEVOO, T.VOO_OMSCHRIJVING AS TWEEDEVOO
FROM VWODAVINCISIGNAAL
LEFT JOIN VWOPARAMS ON VWA_ID = VDS_SIGNAALTYPE_FK
LEFT JOIN VWOOPLEIDINGSVARIANT E ON E.VOO_ID = VDS_EERSTEOPLEIDINGSVARIANT
LEFT JOIN VWOOPLEIDINGSVARIANT T ON T.VOO_ID = VDS_TWEEDEOPLEIDINGSVARIANT
WHERE VDS_SCHOOL_FK = :SC_ID AND VDS_INSZ = :INSZ
ORDER BY VDS_CREATIETIJDSTIP DESC, VDS_ID DESC
