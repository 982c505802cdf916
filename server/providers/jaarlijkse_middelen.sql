-- The yearly means information of an institution: its means lines per
-- school year with their transfers, the means codes allowed on a date, the
-- lines of a shipment built for a document, and the count documents that
-- the maintenance screen lists for deletion.

-- The means lines of an institution in a school year, with the texts the
-- entry screen and the viewer show of their codes, applications and
-- transfers.
-- provider: DSPMiddelen
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: MIDDELEN   key: MI_ID   generator: GEN_MIDDELEN   rights: TISMiddelenForm   owner: TISMiddelenForm
-- fields: Middel varchar(80) readonly, MiddelCode varchar(10) readonly, MiddelOmschrijving varchar(80) readonly, Toepassing varchar(80) readonly, ToepassingCode varchar(10) readonly, NaarSchooljaar varchar(80) readonly, NaarToepassing varchar(80) readonly, NaarToepassingCode varchar(10) readonly, NaarInstelling varchar(10) readonly, NaarSchool varchar(80) readonly, School varchar(80) readonly, NaarSchoolInstellingsNummer varchar(10) readonly, OverdrachtCode varchar(10) readonly, OverdrachtCodeOmschrijving varchar(80) readonly
SELECT MI_ID, MI_INSTELLING_FK, MI_SCHOOLJAAR_FK, MI_CODE_FK, MI_TOEPASSING_FKP, MI_WAARDE, MI_EINDDATUM,
       MI_OVERDRACHTSCHOOLJAAR_FK, MI_OVERDRACHTTOEPASSING_FKP, MI_OVERDRACHTCODE_FK, MI_OVERDRACHTNAAR_FK,
       MI_VERANDERDDOOR, MI_VERANDERDOP,
       MT.MT_OMSCHRIJVING AS Middel, MT.MT_CODE AS MiddelCode, MT.MT_OMSCHRIJVING AS MiddelOmschrijving,
       TP.P_OMSCHRIJVING AS Toepassing, TP.P_CODE AS ToepassingCode,
       NSJ.SJ_OMSCHRIJVING AS NaarSchooljaar, NTP.P_OMSCHRIJVING AS NaarToepassing, NTP.P_CODE AS NaarToepassingCode,
       (SELECT MIN(NI.IS_CODE) FROM INSTELLING NI WHERE NI.IS_SCHOOL_FK = MI_OVERDRACHTNAAR_FK) AS NaarInstelling,
       NSC.SC_NAAM AS NaarSchool, NSC.SC_NAAM AS School, NSC.SC_INSTELLINGSNUMMER AS NaarSchoolInstellingsNummer,
       OMT.MT_CODE AS OverdrachtCode, OMT.MT_OMSCHRIJVING AS OverdrachtCodeOmschrijving
FROM MIDDELEN
LEFT JOIN MIDDELTOEGELATEN MT ON MT.MT_ID = MI_CODE_FK
LEFT JOIN PARMTAB TP ON TP.P_ID = MI_TOEPASSING_FKP
LEFT JOIN SCHOOLJAAR NSJ ON NSJ.SJ_ID = MI_OVERDRACHTSCHOOLJAAR_FK
LEFT JOIN PARMTAB NTP ON NTP.P_ID = MI_OVERDRACHTTOEPASSING_FKP
LEFT JOIN SCHOOL NSC ON NSC.SC_ID = MI_OVERDRACHTNAAR_FK
LEFT JOIN MIDDELTOEGELATEN OMT ON OMT.MT_ID = MI_OVERDRACHTCODE_FK
WHERE MI_INSTELLING_FK = :IS_ID AND MI_SCHOOLJAAR_FK = :SJ_ID
ORDER BY MI_ID

-- The means codes valid on the work date, with the name of their unit.
-- provider: DSPSelMiddelenToegelaten
-- params: werkdatum date
-- rights: *
-- fields: P_OMSCHRIJVING varchar(80) readonly
SELECT MT_ID, MT_CODE, MT_OMSCHRIJVING, MT_AANTALDECIMALEN, MT_OVERDRACHT, MT_EENHEID_FKP,
       EH.P_OMSCHRIJVING AS P_OMSCHRIJVING
FROM MIDDELTOEGELATEN
LEFT JOIN PARMTAB EH ON EH.P_ID = MT_EENHEID_FKP
WHERE (MT_GELDIGVAN IS NULL OR MT_GELDIGVAN <= :werkdatum)
  AND (MT_GELDIGTOT IS NULL OR MT_GELDIGTOT >= :werkdatum)
ORDER BY MT_CODE

-- The lines of the shipment the server built for a document, in order.
-- provider: DSPGetZerozuZendingFromDoc
-- params: DC_ID integer default -1
-- rights: TRLZendingForm|TRLZendingPerSGForm|TInlichtingenZendingForm|TProbAfwZendingForm|TTellingGONZendingForm|TTellingStagesZendingForm|TOnderwijsAanHuisZendingForm|TTellingZiekenhuisZendingForm|TKleuterAanwezighedenZendingForm|TStudiebewijzenZendingForm|TSchrappenZendingForm|TTellingDKOZendingForm|TDKOZendingDetailsForm
-- fields: LL_ID integer readonly, IU_ID integer readonly, LB_ID integer readonly
SELECT EZ_ID, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, EZ_PRIVATE2, EZ_PRIVATE3,
       EZ_PRIVATE1 AS LL_ID, EZ_PRIVATE2 AS IU_ID, EZ_PRIVATE3 AS LB_ID
FROM ZEROZUZENDINGLIJN
WHERE EZ_DOCUMENT_FK = :DC_ID
ORDER BY EZ_VOLGNUMMER, EZ_ID

-- The documents of an institution on a date, with the code of their type;
-- DC_MAGBEWERKT "+" marks a faulty one.
-- provider: DSPOnderhoudTelling
-- params: IS_ID integer default -1, Datum date
-- rights: TOnderhoudTellingenForm
-- fields: Type varchar(20) readonly
SELECT DC_ID, DC_DATUM, DC_OMSCHRIJVING, DC_TYPE_FKP, DC_MAGBEWERKT, TP.P_CODE AS Type
FROM INSTELLINGDOCUMENT
LEFT JOIN PARMTAB TP ON TP.P_ID = DC_TYPE_FKP
WHERE DC_INSTELLING_FK = :IS_ID AND DC_DATUM = :Datum
ORDER BY DC_DATUM, DC_ID

-- The document types the count maintenance offers: the counts ("TEL...")
-- and the shipments of problem absences, early and late arrivals and
-- deletions.
-- provider: DSPTellingDocumentTypes
-- rights: *
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'DOCT'
  AND (P_CODE LIKE 'TEL%' OR P_CODE IN ('PROBAFW', 'VROEGLAAT', 'MVROELAAT', 'SCHRAP'))
ORDER BY P_OMSCHRIJVING
