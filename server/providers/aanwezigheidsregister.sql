-- The monthly attendance registers: their document types, the main
-- structures of an institution that choose the layout, the lines job 12
-- wrote and the pupils with rehabilitation in a class.

-- The document types of the registers (own codes, attendance register).
-- provider: DSPAfwezigRegisterType
-- rights: TAfwezigheidsRegisterForm
SELECT P_CODE, P_ID, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'DOCT' AND P_CODE IN ('AANREG', 'VERREG')
ORDER BY P_CODE

-- The main structures of an institution with their code ("311").
-- provider: DSPInstellingHoofd
-- params: IS_ID integer default -1
-- rights: TAfwezigheidsRegisterForm|TStamboekForm
-- fields: IH_HOOFDSTRUCTUUR varchar(10), IH_OMSCHRIJVING varchar(80)
SELECT IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP, P_CODE AS IH_HOOFDSTRUCTUUR, P_OMSCHRIJVING AS IH_OMSCHRIJVING
FROM INSTELLINGHOOF
LEFT JOIN PARMTAB ON P_ID = IH_HOOFDSTRUCTUUR_FKP
WHERE IH_INSTELLING_FK = :IS_ID
ORDER BY IH_ID

-- The register lines of a job for one document type and month.
-- provider: DSPAfwezigheidsRegister
-- params: JOBID integer default -1, P_ID integer default -1, YEAR integer default 0, MONTH integer default 0
-- rights: TAfwezigheidsRegisterForm
-- fields: KL_CODE varchar(10), AG_CODE varchar(6)
SELECT AANWEZIGHEIDSREGISTER.*, AR_LEERLING_FK AS LL_ID, AR_INUIT_FK AS IU_ID, AR_KLAS_FK AS KL_ID, KL_CODE,
       IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_GEBOORTEDATUM, AG_CODE
FROM AANWEZIGHEIDSREGISTER
JOIN LEERLING ON LL_ID = AR_LEERLING_FK
JOIN INUIT ON IU_ID = AR_INUIT_FK
JOIN KLAS ON KL_ID = AR_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = AR_ADMGROEP_FK
WHERE AR_JOBID = :JOBID AND AR_DOCTYPE_FK = :P_ID AND AR_YEAR = :YEAR AND AR_MONTH = :MONTH
ORDER BY AR_PAGINANUMMER, AR_LIJNNUMMER

-- The pupils of a class with a rehabilitation absence (official code "H")
-- in a period.
-- provider: DSPRevalidatieLeerlingen
-- params: KL_ID integer default -1, DATUMVAN date, DATUMTOT date
-- rights: TAfwezigheidsRegisterForm
SELECT DISTINCT LL_ID, LL_NAAM, LL_VOORNAAM
FROM LEERLINGAFWEZIGHEID
JOIN INUIT ON IU_ID = LAF_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= LAF_DATUM AND LB_TOT >= LAF_DATUM
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
WHERE KG_KLAS_FK = :KL_ID AND LAF_CODE = 'H' AND LAF_DATUM >= :DATUMVAN AND LAF_DATUM <= :DATUMTOT
ORDER BY LL_NAAM, LL_VOORNAAM
