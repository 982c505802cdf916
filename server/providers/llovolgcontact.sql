-- The contact view of a pupil's follow-up file: the pupil's addresses with
-- their kind and "bij", and the pupil's own and the parents' phone numbers
-- and e-mail addresses, of which the parents' e-mail addresses and the
-- preferred e-mail flags (LL_FLAGS bits 24 to 26) may be changed here.

-- provider: DSPLLOContactData
-- params: LL_ID integer default -1
-- rights: TLLOContactForm
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly, LA_TYPECODE varchar(10) readonly, LA_TYPEOMSCHRIJVING varchar(1024) readonly, LA_ADRESBIJ varchar(1024) readonly
SELECT LA_ID, LA_NAAM, LA_STRAAT, LA_STRAATBUS, LA_STRAATNR, LA_TELEFOON, LA_FAX, LA_EMAIL, LA_MAILING,
       COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS GM_POSTNUMMER, COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) AS GM_DEELGEMEENTE,
       T.P_CODE AS LA_TYPECODE, T.P_OMSCHRIJVING AS LA_TYPEOMSCHRIJVING, B.P_OMSCHRIJVING AS LA_ADRESBIJ
FROM LEERLINGADRES
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
LEFT JOIN PARMTAB T ON T.P_ID = LA_TYPEADRES_FKP
LEFT JOIN PARMTAB B ON B.P_ID = LA_ADRESBIJ_FKP
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY T.P_CODE, LA_ID

-- provider: DSPLLOLeerlingDataExtra
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   rights: TLLOContactForm
-- scope: LL_ID = :LL_ID
-- fields: LL_EMAIL varchar(100) readonly, LL_GSM varchar(30) readonly, LL_NOODTELEFOON varchar(30) readonly, LL_NOODTELEFOONBIJ_FKP integer readonly
SELECT LL_ID, LL_EMAIL, LL_GSM, LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP, LL_MOEDEREMAIL, LL_VADEREMAIL, LL_FLAGS,
       LL_VERANDERDDOOR, LL_VERANDERDOP
FROM LEERLING
WHERE LL_ID = :LL_ID
