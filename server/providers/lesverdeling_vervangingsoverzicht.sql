-- The substitutes of the lines of one distribution on a date, the rows of
-- one line together.
-- provider: DSPVervangingVoorLesverdelingDetail
-- params: LT_ID integer default -1, werkdatum date
-- rights: TLesverdelingOverzichtForm
SELECT LTD_ID, PS_NAAM, PS_VOORNAAM, PS_CODE
FROM LESVERDELINGVERVANGING
JOIN LESVERDELINGDETAIL ON LTD_ID = LTV_LESVERDELINGDETAIL_FK
JOIN PERSONEEL ON PS_ID = LTV_VERVANGER_FK
WHERE LTD_LESVERDELING_FK = :LT_ID AND LTV_VAN <= :werkdatum AND LTV_TOT >= :werkdatum
ORDER BY LTD_ID, PS_CODE, LTV_ID
