-- Giving many service contracts of an institution one main function.

-- The contracts of the institution that run on the date, with their staff
-- member; only the main function is written back. DV_SELECTED is the
-- screen's mark.
-- provider: DSPDVHoofdfunctie
-- params: IS_ID integer default -1, Werkdatum date
-- table: DIENSTVERBAND   key: DV_ID   rights: TPSHoofdfunctieInGroepForm   owner: TPersoneelFicheForm
-- fields: DV_SCHOOL_FK integer readonly, DV_VAN date readonly, DV_TOT date readonly, DV_ACTIEF char(1) readonly, DV_HOOFDINSTELLING char(1) readonly, P_OMSCHRIJVING varchar(1024) readonly, PS_ID integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(30) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_NAAMVOORNAAM varchar(101) readonly, DV_SELECTED char(1) readonly
SELECT DV_ID, DV_SCHOOL_FK, DV_VAN, DV_TOT, DV_ACTIEF, DV_HOOFDINSTELLING, DV_HOOFDFUNCTIE_FKP, HF.P_OMSCHRIJVING,
       PS_ID, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_VOORNAAM || ' ' || PS_NAAM AS PS_NAAMVOORNAAM,
       DV_VERANDERDDOOR, DV_VERANDERDOP,
       CAST('-' AS CHAR(1)) AS DV_SELECTED
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
LEFT JOIN PARMTAB HF ON HF.P_ID = DV_HOOFDFUNCTIE_FKP
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :Werkdatum) AND (DV_TOT IS NULL OR DV_TOT >= :Werkdatum)
ORDER BY PS_VOORNAAM, PS_NAAM, DV_ID
