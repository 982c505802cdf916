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

-- The substitutions of one teaching-load line: who replaces its staff
-- member, from when to when, for how many weekly hours.
-- provider: DSPLesverdelingVervanging
-- params: LTD_ID integer default -1
-- table: LESVERDELINGVERVANGING   key: LTV_ID   generator: GEN_LESVERDELINGVERVANGING   rights: Tlesverdelingvervangingform
SELECT LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN, LTV_VERANDERDDOOR,
       LTV_VERANDERDOP
FROM LESVERDELINGVERVANGING
WHERE LTV_LESVERDELINGDETAIL_FK = :LTD_ID
ORDER BY LTV_VAN, LTV_ID

-- The weekly timetable entries of a substitution's line that fall in its
-- period and are not yet the substitute's: what job 403 cuts.
-- provider: DSPUurroosterVervangingen
-- params: ID integer default -1
-- rights: Tlesverdelingvervangingform
SELECT LTI_ID, LTI_GELDIGVAN, LTI_GELDIGTOT, LTI_DAG, LTI_VAN, LTI_TOT, LTI_PERSONEEL_FK, LK_CODE, LK_OMSCHRIJVING
FROM LESVERDELINGVERVANGING
JOIN LESVERDELINGTIJD ON LTI_LESVERDELINGDETAIL_FK = LTV_LESVERDELINGDETAIL_FK
LEFT JOIN LOKAAL ON LK_ID = LTI_LOKAAL_FK
WHERE LTV_ID = :ID AND LTI_GELDIGVAN <= LTV_TOT AND LTI_GELDIGTOT >= LTV_VAN
      AND (LTI_PERSONEEL_FK IS NULL OR LTI_PERSONEEL_FK <> LTV_VERVANGER_FK)
ORDER BY LTI_GELDIGVAN, LTI_DAG, LTI_VAN, LTI_ID
