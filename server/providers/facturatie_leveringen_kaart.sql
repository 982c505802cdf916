-- The deliveries made from the registrations of a card reader (job 219):
-- the readers with their room and building, the institutions' activities
-- and regimes, the last delivery date of an article in a book, the persons
-- job 219 prepared (record type 1) and what it did (record type 2).

-- The card readers with the room and building they stand in.
-- provider: DSPSelCardreader
-- rights: *
SELECT RC_ID, RC_CODE, RC_OMSCHRIJVING, GK_CODE, GK_OMSCHRIJVING, GB_NAAM
FROM CARDREADER
JOIN GEBOUWKAMER ON GK_ID = RC_KAMER_FK
JOIN GEBOUW ON GB_ID = GK_GEBOUW_FK
ORDER BY RC_CODE, RC_ID

-- The parameters of one kind of an institution (activities "LAVC" and
-- "PAVC", regimes "REGI").
-- provider: DSPInstellingParmtab
-- params: IP_INSTELLING_FK integer default -1, IP_TYPE varchar(20)
-- rights: *
SELECT IP_ID, IP_CODE, IP_OMSCHRIJVING, IP_EXTRA
FROM INSTELLINGPARMTAB
WHERE IP_INSTELLING_FK = :IP_INSTELLING_FK AND IP_TYPE = :IP_TYPE
ORDER BY IP_CODE, IP_ID

-- The last delivery date of an article in a detail book (empty when the
-- book never delivered it).
-- provider: DSPDateDelivery
-- params: CD_DETAILBOOK_FK integer default -1, CDD_ARTICLE_FK integer default -1
-- rights: *
SELECT MAX(CDD_DATEDELIVERY) AS CDD_DATEDELIVERY
FROM COMMDET
JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK
WHERE CD_DETAILBOOK_FK = :CD_DETAILBOOK_FK AND CDD_ARTICLE_FK = :CDD_ARTICLE_FK

-- The pupils job 219 prepared, with their count of registrations and the
-- amount they come to.
-- provider: DSPSelectLevCardLeerlingen
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1 AS LL_ID, LL_NAAM AS NAAM, LL_VOORNAAM AS VOORNAAM, J_INTEGER2 AS AANTAL,
       J_CURRENCY1 AS TOTAAL
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 219 AND J_TYPERECORD = 1
ORDER BY LL_NAAM, LL_VOORNAAM, J_ID

-- The staff members job 219 prepared.
-- provider: DSPSelectLevCardPersoneel
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1 AS PS_ID, PS_NAAM AS NAAM, PS_VOORNAAM AS VOORNAAM, J_INTEGER2 AS AANTAL,
       J_CURRENCY1 AS TOTAAL
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 219 AND J_TYPERECORD = 1
ORDER BY PS_NAAM, PS_VOORNAAM, J_ID

-- What job 219 did: summary rows without a person, then a note per person.
-- provider: DSPResCardData
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_LONGTEXT1, J_INTEGER1, LL_NAAM, LL_VOORNAAM, PS_NAAM, PS_VOORNAAM
FROM JOBDATA
LEFT JOIN LEERLING ON LL_ID = J_INTEGER2
LEFT JOIN PERSONEEL ON PS_ID = J_INTEGER3
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 219 AND J_TYPERECORD = 2
ORDER BY J_ID

-- The comparison job 219 made in mode 2: the registered and the planned
-- persons, the planned without registration first.
-- provider: DSPJBRegistratiesPlanning
-- params: J_JOBID integer default -1
-- rights: *
SELECT J_ID, J_INTEGER1 AS ID_ID, J_SHORTTEXT1 AS TYPEIDEN, J_LONGTEXT1 AS NAAM, J_LONGTEXT2 AS VOORNAAM,
       J_TEXT1 AS SOORT, J_TEXT2 AS STATUS, J_INTEGER2 AS REGISTRATIES, J_BOOLEAN1 AS GEPLAND,
       J_BOOLEAN2 AS GEREGISTREERD
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 219 AND J_TYPERECORD = 4
ORDER BY J_BOOLEAN2 DESC, J_BOOLEAN1, J_TEXT1, J_LONGTEXT1, J_LONGTEXT2, J_ID
