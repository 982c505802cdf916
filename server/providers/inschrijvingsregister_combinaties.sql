-- The combinations of administrative groups of the registration register
-- and the school years in which an institution has capacities.

-- The combinations of an institution, as their screen keeps them.
-- provider: DSPIRAGCombinaties
-- params: IS_ID integer default -1
-- table: IRAGCOMBINATIE   key: IRA_ID   generator: GEN_IRAGCOMBINATIE   rights: TIRAdmGroepCombinatiesForm
SELECT IRA_ID, IRA_CODE, IRA_OMSCHRIJVING, IRA_INSTELLING_FK, IRA_VERANDERDDOOR, IRA_VERANDERDOP
FROM IRAGCOMBINATIE
WHERE IRA_INSTELLING_FK = :IS_ID
ORDER BY IRA_CODE, IRA_ID

-- The groups of the combinations of an institution, with the code and
-- description of each group.
-- provider: DSPIRAGCombinatieDetails
-- params: IS_ID integer default -1
-- table: IRAGCOMBINATIEDETAIL   key: IRD_ID   generator: GEN_IRAGCOMBINATIEDETAIL   rights: TIRAdmGroepCombinatiesForm
-- fields: AG_CODE varchar(6) readonly, AG_OMSCHRIJVING varchar(200) readonly
SELECT IRD_ID, IRD_AGCOMBINATIE_FK, IRD_ADMGROEP_FK, IRD_VERANDERDDOOR, IRD_VERANDERDOP, AG_CODE, AG_OMSCHRIJVING
FROM IRAGCOMBINATIEDETAIL
JOIN IRAGCOMBINATIE ON IRA_ID = IRD_AGCOMBINATIE_FK
LEFT JOIN ADMGROEP ON AG_ID = IRD_ADMGROEP_FK
WHERE IRA_INSTELLING_FK = :IS_ID
ORDER BY IRD_AGCOMBINATIE_FK, AG_CODE, IRD_ID

-- The school years in which an institution has capacities, as the copy of
-- capacities from another year offers them.
-- provider: DSPIRSchooljarenMetCap
-- params: IS_ID integer default -1
-- rights: TIRCapaciteitenForm
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT
FROM SCHOOLJAAR
WHERE SJ_ID IN (SELECT IRC_SCHOOLJAAR_FK FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = :IS_ID)
ORDER BY SJ_CODE
