-- Providers of the lists of staff documents: the documents of one
-- institution (the staff-member documents of the per-staff list are
-- DSPDocPerPersoneel in staffdocs.sql).

-- The documents of an institution with their staff member, newest first.
-- provider: DSPDocPerInstelling
-- params: IS_ID integer default -1
-- rights: TDocumentenPerInstellingForm
-- fields: P_CODE varchar(10) readonly, DC_DIGISIGN char(1) readonly
SELECT PU_ID, PU_DOCUMENT_FK, PU_PERSONEEL_FK, PU_VERANDERDDOOR, PU_VERANDERDOP, DC_ID, DC_DATUM, DC_OMSCHRIJVING,
       DC_TYPE_FKP, DC_FLAGS, PU_DOCCODE AS P_CODE,
       CASE WHEN (DC_FLAGS & 1) <> 0 THEN '+' ELSE '-' END AS DC_DIGISIGN,
       PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, TP.P_OMSCHRIJVING AS P_OMSCHRIJVING, DC_INSTELLING_FK AS IS_ID
FROM PERSONEELDOCUMENT
JOIN INSTELLINGDOCUMENT ON DC_ID = PU_DOCUMENT_FK
LEFT JOIN PERSONEEL ON PS_ID = PU_PERSONEEL_FK
LEFT JOIN PARMTAB TP ON TP.P_ID = DC_TYPE_FKP
WHERE DC_INSTELLING_FK = :IS_ID
ORDER BY DC_DATUM DESC, DC_ID DESC

-- The external documents of a staff member; with an institution (IS_ID
-- not -1) only those of that institution. The category is a "PXCA" code.
-- provider: DSPExternDocument
-- params: PS_ID integer default -1, IS_ID integer default -1
-- table: PERSONEELEXTERNDOCUMENT   key: EP_ID   generator: GEN_PERSONEELEXTERNDOCUMENT   rights: TPSExternDocumentForm
-- scope: EP_PERSONEEL_FK = :PS_ID
-- fields: EP_CATEGORIE varchar(120) readonly
SELECT EP_ID, EP_PERSONEEL_FK, EP_INSTELLING_FK, EP_DATUM, EP_OMSCHRIJVING, EP_URI, EP_CATEGORIE_FKP,
       CA.P_OMSCHRIJVING AS EP_CATEGORIE, EP_PERSONEELDOCUMENT_FK, EP_VERANDERDDOOR, EP_VERANDERDOP
FROM PERSONEELEXTERNDOCUMENT
LEFT JOIN PARMTAB CA ON CA.P_ID = EP_CATEGORIE_FKP
WHERE EP_PERSONEEL_FK = :PS_ID AND (:IS_ID = -1 OR EP_INSTELLING_FK = :IS_ID)
ORDER BY EP_DATUM DESC, EP_ID DESC
