-- The recipients of mass messages read from the server. The selected
-- records arrive as one bound parameter IDS, a JSON array of ids
-- ("[12,15]"), never as text put into the query.

-- Class contact persons by text message.
-- query: RecipientsKlasContactpersoonSMS
-- rights: TPersoneelBrowseForm
-- params: IDS text
SELECT KC_ID, PS_VOORNAAM, PS_NAAM, PS_GSM
FROM KLASCP LEFT JOIN PERSONEEL ON (KC_PERSONEEL_FK = PS_ID)
WHERE KC_ID IN (SELECT value FROM json_each(:IDS))

-- Class contact persons by e-mail.
-- query: RecipientsKlasContactpersoonEmail
-- rights: TPersoneelBrowseForm
-- params: IDS text
SELECT KC_ID, PS_VOORNAAM, PS_NAAM, PS_EMAIL
FROM KLASCP LEFT JOIN PERSONEEL ON (KC_PERSONEEL_FK = PS_ID)
WHERE KC_ID IN (SELECT value FROM json_each(:IDS))

-- The pupils' preferred text-message numbers; the home telephone is the
-- telephone of the pupil's address of type 'O'.
-- query: RecipientsLeerlingVoorkeurSMS
-- rights: TLeerlingBrowseForm
-- params: IDS text
-- fields: LL_TELEFOON varchar(30) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_FLAGS, LL_GSM, LL_VADERGSM, LL_MOEDERGSM, LL_NOODTELEFOON,
       (SELECT LA_TELEFOON FROM LEERLINGADRES LEFT JOIN PARMTAB ON (LA_TYPEADRES_FKP = P_ID)
         WHERE (LEERLINGADRES.LA_LEERLING_FK = LEERLING.LL_ID) AND (P_CODE = 'O')
         ORDER BY LA_ID LIMIT 1) AS LL_TELEFOON
FROM LEERLING
WHERE LL_ID IN (SELECT value FROM json_each(:IDS))

-- The pupils' preferred e-mail addresses with the school cloud account: the
-- lowest pupil account whose communication entity has bit value 8 set.
-- query: RecipientsLeerlingVoorkeurEmail
-- rights: TLeerlingBrowseForm
-- params: IDS text
-- fields: OFFICE365EMAIL varchar(201) readonly
WITH LEERLINGEN AS (
    SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_FLAGS, LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL
    FROM LEERLING WHERE LL_ID IN (SELECT value FROM json_each(:IDS))
), OFFICEIDS AS (
    SELECT LEERLINGEN.LL_ID, MIN(OFF_ID) AS THEOFFID
    FROM LEERLINGEN
    INNER JOIN OFFICEID ON (LEERLINGEN.LL_ID = OFFICEID.OFF_SOURCE_FK) AND (OFFICEID.OFF_TYPE = 0)
    INNER JOIN OFFICECOMMENTITEIT ON ((OFFICECOMMENTITEIT.OCE_ID = OFFICEID.OFF_OFFICECOMMENTITEIT_FK)
                                      AND ((OFFICECOMMENTITEIT.OCE_FLAGSBIS & 8) <> 0))
    GROUP BY LEERLINGEN.LL_ID
)
SELECT LEERLINGEN.LL_ID, LL_NAAM, LL_VOORNAAM, LL_FLAGS, LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL,
       OFF_USERNAME || '@' || OFF_DOMAIN AS OFFICE365EMAIL
FROM LEERLINGEN
LEFT JOIN OFFICEIDS ON (LEERLINGEN.LL_ID = OFFICEIDS.LL_ID)
LEFT JOIN OFFICEID ON (OFF_ID = OFFICEIDS.THEOFFID)
