-- The report forms of an institution, the print models of a points model
-- with their look-ups, and the shortage models of an institution with the
-- periods of their period model.

-- provider: DSPRapportFormulieren
-- params: IS_ID integer default -1
-- table: RAPPORTFORMULIER   key: RF_ID   generator: GEN_RAPPORTFORMULIER   rights: TRapportFormulierenForm|TAfdrukAttitudeIndividueelForm|TAfdrukAttitudeInGroepForm   owner: TRapportFormulierenForm
SELECT RF_ID, RF_INSTELLING_FK, RF_CODE, RF_OMSCHRIJVING, RF_TYPE, RF_OPTIES, RF_FORMULIER, RF_BESTANDSNAAM,
       RF_KOLOMBESCHRIJVING, RF_VERANDERDDOOR, RF_VERANDERDOP
FROM RAPPORTFORMULIER
WHERE RF_INSTELLING_FK = :IS_ID
ORDER BY RF_CODE, RF_ID

-- The report forms a print model may print on.
-- provider: DSPSelectRapportFormulier
-- rights: *
-- params: IS_ID integer default -1
SELECT RF_ID, RF_CODE, RF_OMSCHRIJVING, RF_KOLOMBESCHRIJVING, RF_OPTIES
FROM RAPPORTFORMULIER
WHERE RF_INSTELLING_FK = :IS_ID
ORDER BY RF_CODE, RF_ID

-- The print models of a points model. MR_FLAGS bit 0 published on the
-- parents' website, bit 1 shown to teachers.
-- provider: DSPAfdrukModellen
-- params: MU_ID integer default -1
-- table: MODELRAPPORT   key: MR_ID   generator: GEN_MODELRAPPORT   rights: TAfdrukModelForm
-- fields: MR_FORMULIER_FK integer column MR_RAPPORTFORMULIER_FK
SELECT MR_ID, MR_INSTELLING_FK, MR_PUNTENMODEL_FK, MR_CODE, MR_OMSCHRIJVING, MR_VAN, MR_TOT, MR_TYPE,
       MR_RAPPORTFORMULIER_FK AS MR_FORMULIER_FK, MR_FORMULIER, MR_DEFINITIE, MR_DIRTY, MR_RAPPORTMEMOTYPE_FKP,
       MR_FLAGS, MR_LEERKRACHTVANMAAND, MR_OUDERSVANMAAND, MR_AFDRUKAWEZIGHEDENVAN, MR_AFDRUKAFWEZIGHEDENTOT,
       MR_VERANDERDDOOR, MR_VERANDERDOP
FROM MODELRAPPORT
WHERE MR_PUNTENMODEL_FK = :MU_ID
ORDER BY MR_CODE, MR_ID

-- The generated spreadsheet of a points model.
-- provider: DSPPuntenSpreadSheet
-- rights: *
-- params: MU_ID integer default -1
SELECT MU_ID, MU_SPREADSHEET
FROM PUNTENMODEL
WHERE MU_ID = :MU_ID

-- The shortage models of an institution with the code of their period
-- model.
-- provider: DSPTekortenModellen
-- params: IS_ID integer default -1
-- table: TEKORTENMODEL   key: TM_ID   generator: GEN_TEKORTENMODEL   rights: TTekortenModelForm
-- fields: TM_PERIODEMODEL varchar(5)
SELECT TM_ID, TM_INSTELLING_FK, TM_CODE, TM_OMSCHRIJVING, TM_PERIODEMODEL_FK, MP_CODE AS TM_PERIODEMODEL, TM_MINIMUM,
       TM_OPTIES, TM_DETAILS, TM_VERANDERDDOOR, TM_VERANDERDOP
FROM TEKORTENMODEL
LEFT JOIN PERIODEMODEL ON MP_ID = TM_PERIODEMODEL_FK
WHERE TM_INSTELLING_FK = :IS_ID
ORDER BY TM_CODE, TM_ID

-- The periods and totals of a period model, in their order.
-- provider: DSPGenPeriodeModel
-- rights: *
-- params: MP_ID integer default -1
SELECT MP_TOTALEN, PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_AFDRUKSCHAAL, PE_OPTIES, PE_RELATIEVESCHAAL
FROM PERIODEMODELPERIODE
JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK
WHERE PE_PERIODEMODEL_FK = :MP_ID
ORDER BY PE_VOLGORDE, PE_ID
