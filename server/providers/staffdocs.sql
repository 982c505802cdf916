-- Providers of the staff documents: the link of a document to its staff
-- member, the new document ids, and what the document wizard chooses from
-- (staff of a school community, the contact persons of governing bodies,
-- school communities and institutions).

-- The ids of a staff member's document: its link, staff member, document,
-- institution and type code.
-- provider: DSPPSDocID
-- params: DC_ID integer default -1
-- rights: *
-- fields: P_CODE varchar(10) readonly, PS_ID integer readonly, IS_ID integer readonly
SELECT PU_ID, PU_PERSONEEL_FK AS PS_ID, DC_ID, DC_INSTELLING_FK AS IS_ID, PU_DOCCODE AS P_CODE, DC_OMSCHRIJVING
FROM PERSONEELDOCUMENT
JOIN INSTELLINGDOCUMENT ON DC_ID = PU_DOCUMENT_FK
WHERE DC_ID = :DC_ID

-- The documents of a staff member, newest first; its generator gives the
-- ids of new documents (the wizards and the accident screens reserve them).
-- provider: DSPDocPerPersoneel
-- params: PS_ID integer default -1
-- rights: TDocPerPersoneelForm|TDocumentWizardForm|TDocumentWizardperSGForm|TArbeidsOngevalPreventieForm|TMeldenArbeidsOngevalForm   generator: GEN_DOCUMENT
-- fields: P_CODE varchar(10) readonly, DC_DIGISIGN char(1) readonly
SELECT PU_ID, PU_DOCUMENT_FK, PU_PERSONEEL_FK, PU_VERANDERDDOOR, PU_VERANDERDOP, DC_ID, DC_DATUM, DC_OMSCHRIJVING,
       DC_TYPE_FKP, DC_FLAGS, PU_DOCCODE AS P_CODE,
       CASE WHEN (DC_FLAGS & 1) <> 0 THEN '+' ELSE '-' END AS DC_DIGISIGN,
       IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER, SG_ID, SG_NAAMGEBRUIKER
FROM PERSONEELDOCUMENT
JOIN INSTELLINGDOCUMENT ON DC_ID = PU_DOCUMENT_FK
LEFT JOIN INSTELLING ON IS_ID = DC_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN SCHOLENGEMEENSCHAP ON SG_ID = DC_SCHOLENGEMEENSCHAP_FK
WHERE PU_PERSONEEL_FK = :PS_ID
ORDER BY DC_DATUM DESC, DC_ID DESC

-- The staff members in service in a school of a school community on a
-- date; with actief "+" only those whose service is active.
-- provider: DSPSelectPersoneelSG
-- params: SG_ID integer default -1, werkdatum date, actief varchar(1) default '+'
-- rights: *
SELECT DISTINCT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_NAAMSORT, PS_VOORNAAMSORT
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG_ID
  AND (:werkdatum IS NULL OR DV_VAN IS NULL OR DV_VAN <= :werkdatum)
  AND (:werkdatum IS NULL OR DV_TOT IS NULL OR DV_TOT >= :werkdatum)
  AND (:actief <> '+' OR COALESCE(DV_ACTIEF, '+') <> '-')
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The contact persons of one type (a "TPCP" code) of a governing body.
-- provider: DSPSelectInrichtendeMachtCP
-- params: IM_ID integer default -1, TypeCP varchar(20)
-- rights: *
SELECT MC_ID, MC_NAAM, MC_VOORNAAM, MC_TELEFOON, MC_EMAIL, MC_PERSONEEL_FK
FROM INRICHTENDEMACHTCONTACT
JOIN PARMTAB TP ON TP.P_ID = MC_TYPE_FKP
WHERE MC_INRICHTENDEMACHT_FK = :IM_ID AND UPPER(TP.P_CODE) = UPPER(:TypeCP)
ORDER BY MC_NAAM, MC_VOORNAAM, MC_ID

-- The contact persons of one type of the governing bodies of the schools
-- of a school community.
-- provider: DSPContactIMvanSG
-- params: SG_ID integer default -1, TypeCP varchar(20)
-- rights: *
SELECT MC_ID, MC_NAAM, MC_VOORNAAM, MC_TELEFOON, MC_PERSONEEL_FK
FROM INRICHTENDEMACHTCONTACT
JOIN PARMTAB TP ON TP.P_ID = MC_TYPE_FKP
WHERE UPPER(TP.P_CODE) = UPPER(:TypeCP)
  AND MC_INRICHTENDEMACHT_FK IN (SELECT SC_INRICHTENDEMACHT_FK FROM SCHOOL WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG_ID)
ORDER BY MC_NAAM, MC_VOORNAAM, MC_ID

-- The representatives of the school communities.
-- provider: DSPSelectScholenGemeenschapCP
-- rights: *
SELECT GC_ID, GC_NAAM, GC_VOORNAAM, GC_TELEFOON, GC_EMAIL, GC_PERSONEEL_FK, GC_SCHOLENGEMEENSCHAP_FK, SG_NUMMER,
       COALESCE(SG_NAAMGEBRUIKER, SG_NAAM) AS SG_NAAMGEBRUIKER
FROM SCHOLENGEMEENSCHAPCONTACT
JOIN SCHOLENGEMEENSCHAP ON SG_ID = GC_SCHOLENGEMEENSCHAP_FK
ORDER BY GC_NAAM, GC_VOORNAAM, GC_ID

-- The contact persons of one school community.
-- provider: DSPSelectContactSG
-- params: SG_ID integer default -1
-- rights: *
SELECT GC_ID, GC_NAAM, GC_VOORNAAM, GC_EMAIL, GC_TELEFOON
FROM SCHOLENGEMEENSCHAPCONTACT
WHERE GC_SCHOLENGEMEENSCHAP_FK = :SG_ID
ORDER BY GC_NAAM, GC_VOORNAAM, GC_ID

-- All contact persons of an institution.
-- provider: DSPSelectInstellingAlleCP
-- params: IS_ID integer default -1
-- rights: *
SELECT IC_ID, IC_NAAM, IC_VOORNAAM, IC_TELEFOON
FROM INSTELLINGCONTACT
WHERE IC_INSTELLING_FK = :IS_ID
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID

-- The contact persons of an institution with their type.
-- provider: DSPSelectISCPType
-- params: IS_ID integer default -1
-- rights: *
-- fields: P_CODE varchar(20) readonly, P_OMSCHRIJVING varchar(255) readonly
SELECT IC_ID, IC_NAAM, IC_VOORNAAM, IC_TELEFOON, IC_EMAIL, IC_GSM, IC_TYPE_FKP, IC_PERSONEEL_FK,
       TP.IP_CODE AS P_CODE, TP.IP_OMSCHRIJVING AS P_OMSCHRIJVING
FROM INSTELLINGCONTACT
LEFT JOIN INSTELLINGPARMTAB TP ON TP.IP_ID = IC_TYPE_FKP
WHERE IC_INSTELLING_FK = :IS_ID
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID
