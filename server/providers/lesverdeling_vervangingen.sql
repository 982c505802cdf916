-- The substitutions a staff member does in the lines of one simulation,
-- with the line they belong to and their weekly hours.
-- provider: DSPVervangingenDoorPS
-- params: LT_ID integer default -1, PS_ID integer default -1
-- rights: TLesVerdelingForm
SELECT LTV_ID, LTV_LESVERDELINGDETAIL_FK AS LTD_ID, LTV_VERVANGER_FK AS PS_ID, LTV_VAN, LTV_TOT,
       LTV_UREN AS LTV_AANTALUREN
FROM LESVERDELINGVERVANGING
JOIN LESVERDELINGDETAIL ON LTD_ID = LTV_LESVERDELINGDETAIL_FK
WHERE LTD_LESVERDELING_FK = :LT_ID AND LTV_VERVANGER_FK = :PS_ID
ORDER BY LTV_VAN, LTV_ID
