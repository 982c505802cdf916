-- The concordance between the official units and the module variants of
-- adult education. Writes need the rights of its import screen.

-- provider: DSPVWOEENHEIDVWOMODULECONCORDANTIE
-- table: EENHEIDVWOMODULECONCORDANTIE   key: EMC_ID   generator: GEN_EENHEIDVWOMODULECONC   rights: TEenheidVWOModuleConcordantieForm
-- fields: OE_CODE varchar(6) readonly, OE_NAAM varchar(150) readonly, VMV_CODE varchar(8) readonly, VOM_CODE varchar(20) readonly, VOM_OMSCHRIJVING varchar(255) readonly
SELECT EMC_ID, EMC_MODULEVARIANT_FK, EMC_OFFEENHEID_FK, OE_CODE, OE_NAAM, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING,
       EMC_VERANDERDDOOR, EMC_VERANDERDOP
FROM EENHEIDVWOMODULECONCORDANTIE
LEFT JOIN OFFICIEELEENHEID ON OE_ID = EMC_OFFEENHEID_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = EMC_MODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
ORDER BY OE_CODE, VMV_CODE

-- The official units by their code, with their default lesson periods and
-- administrative group.
-- provider: DSPSelectOffEenheid
-- rights: *
SELECT OE_ID, OE_CODE, OE_NAAM, AG_CODE, OE_DEFAULTLESTIJDEN, AG_ID
FROM OFFICIEELEENHEID
LEFT JOIN ADMGROEP ON AG_ID = OE_ADMGROEP_FK
ORDER BY OE_CODE
