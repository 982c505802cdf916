-- The distribution of the pupils of a virtual institution (bit 0 of
-- IS_FLAGS) over the class groups of a real one.

-- The virtual institutions.
-- provider: DSPSelectVirtueelIS
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, HS.P_CODE AS SC_HOOFDSTRUCTUUR, SC_INRICHTENDEMACHT_FK,
       IS_FLAGS, SC_ID, IS_DISCIMUSSCHOOL_FK
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IS_ID <> 0 AND IS_FLAGS % 2 = 1
ORDER BY IS_CODE

-- The career lines of a school year in the classes of a school's virtual
-- institutions, with their class, class group and subject package.
-- LL_SELECTED is the screen's own tick.
-- provider: DSPSelectLeerlingenVirtueleInstelling
-- params: SC_ID integer default -1, BeginSchooljaar date, EindeSchooljaar date
-- rights: TVerdelingVirtueleInstellingForm
-- fields: LL_SELECTED char(1)
SELECT LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_ID, LB_ID, IU_ID, VK_ID, VK_CODE, VK_OMSCHRIJVING, KL_CODE, KL_ID,
       KL_OMSCHRIJVING, KG_CODE, KG_OMSCHRIJVING, KG_ID, LB_VAN, IU_STAMBOEKNUMMER, '-' AS LL_SELECTED
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = LB_VAKKENPAKKET_FK
WHERE IS_SCHOOL_FK = :SC_ID AND IS_FLAGS % 2 = 1
  AND LB_VAN <= :EindeSchooljaar AND LB_TOT >= :BeginSchooljaar
ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LB_ID
