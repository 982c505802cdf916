-- The institutions of the school that can exchange with the department's
-- Zerozu web service: those with a register row (an institution number).
-- The scheduled WebZerozu consultation chooses one of them, or all.
-- provider: DSPSelectInstellingSchoolZerozuWS
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, IS_HOOFDSTRUCTUUR, SC_INSTELLINGSNUMMER, SC_NAAM, IS_FLAGS2
FROM INSTELLING
INNER JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE IS_ID <> 0 AND SC_INSTELLINGSNUMMER IS NOT NULL AND SC_INSTELLINGSNUMMER <> ''
ORDER BY IS_CODE
