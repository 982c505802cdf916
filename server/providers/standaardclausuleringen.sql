-- Providers of an institution's standard clauses, exclusion notes and
-- class-council texts (INSTELLINGTEKST by kind TC_TYPE: 0 and 1 the clauses
-- kept until 2014, 2 modular competences, 3 the institution's structured
-- clauses, 4 the official ones, 10 and 11 class-council advice and
-- motivation). A row is changed only through the list of its own
-- institution, and official clauses never.

-- The texts of two kinds of an institution.
-- provider: DSPClausuleringen
-- params: IS_ID integer default -1, TYPE1 varchar(20), TYPE2 varchar(20)
-- table: INSTELLINGTEKST   key: TC_ID   generator: GEN_INSTELLINGTEKST   rights: TClausuleringDiscimusForm
-- scope: TC_INSTELLING_FK = :IS_ID AND TC_TYPE <> '4'
SELECT TC_ID, TC_INSTELLING_FK, TC_TYPE, TC_CODE, TC_OMSCHRIJVING, TC_KORTEOMSCHRIJVING, TC_LEERJAAR_FKP, TC_FLAGS,
       TC_VERANDERDDOOR, TC_VERANDERDOP
FROM INSTELLINGTEKST
WHERE TC_INSTELLING_FK = :IS_ID AND TC_TYPE IN (:TYPE1, :TYPE2)
ORDER BY TC_CODE

-- One structured clause of an institution, as the details dialog
-- rewrites its sentence and flags.
-- provider: DSPClausuleringFiche
-- params: TC_ID integer default -1
-- table: INSTELLINGTEKST   key: TC_ID   rights: TClausuleringDiscimusForm
-- scope: TC_TYPE = '3'
SELECT TC_ID, TC_CODE, TC_OMSCHRIJVING, TC_KORTEOMSCHRIJVING, TC_LEERJAAR_FKP, TC_FLAGS, TC_VERANDERDDOOR,
       TC_VERANDERDOP
FROM INSTELLINGTEKST
WHERE TC_ID = :TC_ID

-- The detail rows of a structured clause (education forms, exceptions,
-- subdivisions, finalities), under the names the dialog gives them.
-- provider: DSPClausuleringDetails
-- params: TC_ID integer default -1
-- table: STANDAARDCLAUSULERINGDETAIL   key: SCD_ID   generator: GEN_STANDAARDCLAUSULERINGDETAIL   rights: TClausuleringDiscimusForm
-- fields: TCD_ID integer readonly, TCD_CLAUSULERING_FK integer column SCD_INSTELLINGTEKST_FK, TCD_ONDERWIJSVORM_FKP integer column SCD_ONDERWIJSVORM_FKP, TCD_ADMGROEP_FK integer column SCD_ADMGROEP_FK, TCD_FINALITEIT_FKP integer column SCD_FINALITEIT_FKP, TCD_FLAGS integer column SCD_FLAGS
-- scope: SCD_INSTELLINGTEKST_FK IN (SELECT TC_ID FROM INSTELLINGTEKST WHERE TC_TYPE = '3')
SELECT SCD_ID, SCD_ID AS TCD_ID, SCD_INSTELLINGTEKST_FK AS TCD_CLAUSULERING_FK,
       SCD_ONDERWIJSVORM_FKP AS TCD_ONDERWIJSVORM_FKP, SCD_ADMGROEP_FK AS TCD_ADMGROEP_FK,
       SCD_FINALITEIT_FKP AS TCD_FINALITEIT_FKP, SCD_FLAGS AS TCD_FLAGS, SCD_VERANDERDDOOR, SCD_VERANDERDOP
FROM STANDAARDCLAUSULERINGDETAIL
WHERE SCD_INSTELLINGTEKST_FK = :TC_ID
ORDER BY SCD_ID

-- The detail rows of a clause with the codes and descriptions they point
-- to, for the clause list's tabs.
-- provider: DSPSelectClausuleringDetails
-- params: TC_ID integer default -1
-- rights: *
-- fields: ONDVCODE varchar(10), ONDVOMSCHRIJVING varchar(1024), STUDIERICHTINGCODE varchar(10), STUDIERICHTINGOMSCHRIJVING varchar(1024), AG_CODE varchar(6), AG_OMSCHRIJVING varchar(200), TCD_FLAGS integer, TCD_ADMGROEP_FK integer, TCD_FINALITEIT_FKP integer, FINALITEITCODE varchar(10), FINALITEITOMSCHRIJVING varchar(1024)
SELECT O.P_CODE AS ONDVCODE, O.P_OMSCHRIJVING AS ONDVOMSCHRIJVING, R.P_CODE AS STUDIERICHTINGCODE,
       COALESCE(R.P_OMSCHRIJVING, AG_OMSCHRIJVING) AS STUDIERICHTINGOMSCHRIJVING, AG_CODE, AG_OMSCHRIJVING,
       SCD_FLAGS AS TCD_FLAGS, SCD_ADMGROEP_FK AS TCD_ADMGROEP_FK, SCD_FINALITEIT_FKP AS TCD_FINALITEIT_FKP,
       F.P_CODE AS FINALITEITCODE, F.P_OMSCHRIJVING AS FINALITEITOMSCHRIJVING
FROM STANDAARDCLAUSULERINGDETAIL
LEFT JOIN PARMTAB O ON O.P_ID = SCD_ONDERWIJSVORM_FKP
LEFT JOIN ADMGROEP ON AG_ID = SCD_ADMGROEP_FK
LEFT JOIN PARMTAB R ON R.P_ID = AG_STUDIERICHTING_FKP
LEFT JOIN PARMTAB F ON F.P_ID = SCD_FINALITEIT_FKP
WHERE SCD_INSTELLINGTEKST_FK = :TC_ID
ORDER BY O.P_CODE, AG_CODE, SCD_ID

-- The standard exclusion notes of an institution.
-- provider: DSPSpecificaties
-- params: IS_ID integer default -1
-- table: STANDAARDSPECIFICATIE   key: SP_ID   generator: GEN_STANDAARDSPECIFICATIE   rights: TSpecificatieDiscimusForm
-- scope: SP_INSTELLING_FK = :IS_ID
SELECT SP_ID, SP_INSTELLING_FK, SP_CODE, SP_OMSCHRIJVING, SP_TEKSTSPECIFICATIE, SP_FLAGS, SP_VERANDERDDOOR,
       SP_VERANDERDOP
FROM STANDAARDSPECIFICATIE
WHERE SP_INSTELLING_FK = :IS_ID
ORDER BY SP_CODE

-- The not-admitted basic options and packages of an exclusion note.
-- provider: DSPSpecificatieDetails
-- params: SP_ID integer default -1
-- table: STANDAARDSPECIFICATIEDETAIL   key: SPD_ID   generator: GEN_STANDAARDSPECIFICATIEDETAIL   rights: TSpecificatieDiscimusForm
SELECT SPD_ID, SPD_SPECIFICATIE_FK, SPD_BASISOPTIE_FK, SPD_PAKKETBIJBASISOPTIE_FK, SPD_VERANDERDDOOR, SPD_VERANDERDOP
FROM STANDAARDSPECIFICATIEDETAIL
WHERE SPD_SPECIFICATIE_FK = :SP_ID
ORDER BY SPD_ID

-- The details of an exclusion note with the basic option's and package's
-- codes; a row without package code is a basic option.
-- provider: DSPSelectSpecificaties
-- params: SP_ID integer default -1
-- rights: *
SELECT BO.BO_CODE, BO.BO_ADMGRCLUSTER, BO.BO_OMSCHRIJVING, PBO_CODE, PBO_SCHOOLCODE, PBO_OMSCHRIJVING
FROM STANDAARDSPECIFICATIEDETAIL
JOIN BASISOPTIE BO ON BO.BO_ID = SPD_BASISOPTIE_FK
LEFT JOIN PAKKETBIJBASISOPTIE ON PBO_ID = SPD_PAKKETBIJBASISOPTIE_FK
WHERE SPD_SPECIFICATIE_FK = :SP_ID
ORDER BY BO.BO_ADMGRCLUSTER, PBO_SCHOOLCODE, BO.BO_OMSCHRIJVING, SPD_ID
