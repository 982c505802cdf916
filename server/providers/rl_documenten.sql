-- The RL documents of the staff exchange: the RL wizard's look-ups, the new
-- document it shows, previews and keeps or deletes, and the checks it runs
-- after an RL 1.

-- One RL document as the wizard and its print see it: the document row's
-- description, the institution, the staff member and the main structure.
-- The wizard deletes a document whose preview was refused and marks an
-- accepted one "X" (its detail and document rows go with it). Only a
-- document that was not shipped may be written or deleted: "P", "X", "F",
-- or "O" when it was left so for more than a day; a shipped one stays.
-- provider: DSPShowRL
-- params: RL_ID integer default -1
-- table: RLPERPERSONEEL   key: RL_ID   generator: GEN_RLPERPERSONEEL   rights: TRLPerPersoneelForm
-- scope: RL_STATUSVERZENDING IN ('P', 'X', 'F') OR (RL_STATUSVERZENDING = 'O' AND RL_VERANDERDOP < :QUMO_YESTERDAY)
-- fields: DC_ID integer readonly, DC_OMSCHRIJVING varchar(80) readonly, DC_FLAGS integer readonly, RL_DATUMGELDIGHEID date readonly, IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_ID integer readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, PS_ID integer readonly, PS_CODE varchar(10) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, P_CODE varchar(10) readonly, P_OMSCHRIJVING varchar(255) readonly, IC_NAAM varchar(50) readonly, IC_VOORNAAM varchar(50) readonly, IC_TELEFOON varchar(15) readonly, RL_CONTACT_FK integer readonly, RL_HANDTEKENINGVAN_FK integer readonly
SELECT RL_ID, RL_TYPE, RL_GEBEURTENISCODE, RL_STATUSVERZENDING, RL_STATUS, RL_DATUMVERZENDING, RL_ZENDING,
       RL_DATUMTERUGZENDING, RL_TERUGZENDING, RL_BESTEMMING, RL_HOOFDSTRUCTUUR_FKP, RL_PERSONEEL_FK, RL_INSTELLING_FK,
       RL_HANDTEKENINGNAAM, RL_HANDTEKENINGVOORNAAM, RL_FLAGS, RL_VERANDERDDOOR, RL_VERANDERDOP,
       RL_GELDIGHEIDSDATUM AS RL_DATUMGELDIGHEID, RL_CONTACTPERSOON_FK AS RL_CONTACT_FK,
       RL_HANDTEKENINGPERSONEEL_FK AS RL_HANDTEKENINGVAN_FK,
       DC_ID, DC_OMSCHRIJVING, DC_FLAGS, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER,
       PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, HS.IP_CODE AS P_CODE, HS.IP_OMSCHRIJVING AS P_OMSCHRIJVING,
       IC_NAAM, IC_VOORNAAM, IC_TELEFOON
FROM RLPERPERSONEEL
JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = RL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN INSTELLINGDOCUMENT ON DC_RL_FK = RL_ID
LEFT JOIN INSTELLINGPARMTAB HS ON HS.IP_ID = RL_HOOFDSTRUCTUUR_FKP
LEFT JOIN INSTELLINGCP ON IC_ID = RL_CONTACTPERSOON_FK
WHERE RL_ID = :RL_ID

-- What an RL reports, in order (the print's detail band).
-- provider: DSPRLDetail
-- params: RL_ID integer default -1
-- rights: TRLPerPersoneelForm
SELECT RLD_ID, RLD_RL_FK, RLD_VOLGNUMMER, RLD_OPDRACHT_FK, RLD_DIENSTONDERBREKING_FK, RLD_GEANNULEERDRL_FK,
       RLD_BEGINDATUM, RLD_EINDDATUM, RLD_UREN, RLD_AANTAL, RLD_BEDRAG, RLD_CODE, RLD_OMSCHRIJVING, RLD_VLAGGEN
FROM RLDETAIL
WHERE RLD_RL_FK = :RL_ID
ORDER BY RLD_VOLGNUMMER, RLD_ID

-- The service interruptions of a staff member that an RL 2 reports (codes
-- of "TPDO" whose RL type is 2, kept in the RL documents) and that have not
-- ended before the date.
-- provider: DSPSelectDOVoorRL
-- params: PS_ID integer default -1, WerkDatum date
-- rights: *
SELECT DO_ID, DO_BEGINDATUM, DO_EINDDATUM, DO_CODE_FKP, TP.P_CODE, TP.P_OMSCHRIJVING
FROM DIENSTONDERBREKING
JOIN PARMTAB TP ON TP.P_ID = DO_CODE_FKP
WHERE DO_PERSONEEL_FK = :PS_ID AND DO_INRL = '+' AND TP.P_EXTRA = '2' AND DO_EINDDATUM >= :WerkDatum
ORDER BY DO_BEGINDATUM, DO_ID

-- The plage hours of a staff member on a date: the hours of his plage
-- assignments in the institution under the main structure (a row of the
-- institution's "HOOF" table, matched on its code). No row when he has none.
-- provider: DSPSelectPlageUren
-- params: werkdatum date, PS_ID integer default -1, HSID integer default -1, IS_ID integer default -1
-- rights: *
-- fields: AANTALUREN currency readonly
SELECT SUM(OP_AANTALUREN) AS AANTALUREN
FROM OPDRACHT
JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK
JOIN PARMTAB HS ON HS.P_ID = OP_HOOFDSTRUCTUUR_FKP
JOIN INSTELLINGPARMTAB IP ON IP.IP_ID = :HSID AND IP.IP_CODE = HS.P_CODE
WHERE OP_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID AND OP_PLAGEOPDRACHT = '+'
  AND OP_BEGINDATUM <= :werkdatum AND OP_EINDDATUM >= :werkdatum
GROUP BY OP_PERSONEEL_FK

-- The RL 1 documents of a staff member in the institution that were
-- shipped already and are valid after the date.
-- provider: DSPLatereRL1s
-- params: PS_ID integer default -1, IS_ID integer default -1, RL_DATUMGELDIGHEID date
-- rights: *
-- fields: RL_DATUMGELDIGHEID date readonly
SELECT RL_ID, RL_TYPE, RL_GELDIGHEIDSDATUM AS RL_DATUMGELDIGHEID, RL_STATUSVERZENDING
FROM RLPERPERSONEEL
WHERE RL_PERSONEEL_FK = :PS_ID AND RL_INSTELLING_FK = :IS_ID AND RL_TYPE = 1
  AND RL_STATUSVERZENDING IN ('Z', 'V', 'B') AND RL_GELDIGHEIDSDATUM > :RL_DATUMGELDIGHEID
ORDER BY RL_GELDIGHEIDSDATUM, RL_ID

-- The assignments of a staff member in the institution, the latest first.
-- OP_HOOFDSTRUCTUUR_FKP is the institution's own main-structure row
-- ("HOOF" of INSTELLINGPARMTAB) of the assignment's main structure, as the
-- RL screens choose it; P_CODE is the assignment's administrative-status
-- code (the OOM code of the RL 1).
-- provider: DSPSelectRecentOpdrachtPersperIS
-- params: PS_ID integer default -1, IS_ID integer default -1
-- rights: *
-- fields: OP_HOOFDSTRUCTUUR_FKP integer readonly, P_CODE varchar(10) readonly, IS_NAAMGEBRUIKER varchar(80) readonly
SELECT OP_ID, OP_BEGINDATUM, OP_EINDDATUM,
       (SELECT MIN(IP.IP_ID) FROM INSTELLINGPARMTAB IP
        WHERE IP.IP_INSTELLING_FK = DV_INSTELLING_FK AND IP.IP_TYPE = 'HOOF' AND IP.IP_CODE = HS.P_CODE) AS OP_HOOFDSTRUCTUUR_FKP,
       AT.P_CODE AS P_CODE, IS_NAAMGEBRUIKER
FROM OPDRACHT
JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK
JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = OP_HOOFDSTRUCTUUR_FKP
LEFT JOIN PARMTAB AT ON AT.P_ID = OP_ADMTOESTAND_FKP
WHERE OP_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID
ORDER BY OP_BEGINDATUM DESC, OP_ID DESC
