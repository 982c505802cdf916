-- The look-ups of the return-shipment screens: the original shipment of a
-- return file by its reference, and the institutions of an institution
-- number.

-- The document of a shipment reference and its institution.
-- provider: DSPTerugzendingGetISfromDoc
-- params: bestand varchar(30)
-- rights: TRLTerugzendingForm|TRLTerugzendingSGForm
SELECT DC_ID, DC_INSTELLING_FK
FROM INSTELLINGDOCUMENT
WHERE TRIM(DC_REFERENTIE) = TRIM(:bestand)
ORDER BY DC_ID

-- The institutions with an institution number.
-- provider: DSPTerugzendingGetISfromISnr
-- params: Instellingsnr varchar(6)
-- rights: TRLTerugzendingForm|TRLTerugzendingSGForm
SELECT IS_ID
FROM INSTELLING
INNER JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE SC_INSTELLINGSNUMMER = TRIM(:Instellingsnr) AND IS_ID <> 0
ORDER BY IS_ID
