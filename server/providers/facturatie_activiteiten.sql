-- The activity flags of a pupil's enrolment and of a staff member's service
-- relation (bit n-1: flag n), and the staff in service at an institution.

-- The flags of one enrolment, with the institution that names them (the
-- class institution of its latest career line, else the first institution
-- of its school).
-- provider: DSPLLActiviteiten
-- params: IU_ID integer default -1
-- table: INUIT   key: IU_ID   rights: TfActiviteitForm
-- scope: IU_ID > 0
-- fields: IS_ID integer readonly
SELECT IU_ID, IU_ACTIVITEITEN, IU_VERANDERDDOOR, IU_VERANDERDOP,
       COALESCE((SELECT K.KL_INSTELLING_FK FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                   JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
                  WHERE L.LB_INUIT_FK = IU_ID
                  ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1),
                (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK)) AS IS_ID
FROM INUIT
WHERE IU_ID = :IU_ID

-- The flags of one service relation, with its institution.
-- provider: DSPPSActiviteiten
-- params: DV_ID integer default -1
-- table: DIENSTVERBAND   key: DV_ID   rights: TfActiviteitPSForm
-- scope: DV_ID > 0
-- fields: IS_ID integer readonly
SELECT DV_ID, DV_ACTIVITEITEN, DV_VERANDERDDOOR, DV_VERANDERDOP,
       COALESCE(DV_INSTELLING_FK, (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = DV_SCHOOL_FK)) AS IS_ID
FROM DIENSTVERBAND
WHERE DV_ID = :DV_ID

-- The staff members in service at an institution on the work date, one row
-- per service relation.
-- provider: DSPPSInDienst
-- params: IS_ID integer default -1, WERKDATUM date
-- rights: *
-- fields: ID_ID integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, IS_ID integer readonly
SELECT PS_ID AS ID_ID, PS_ID, PS_CODE, PS_NAAM AS LL_NAAM, PS_VOORNAAM AS LL_VOORNAAM, PS_STAMBOEKNUMMER,
       PS_GEBOORTEDATUM, PS_GESLACHT, DV_ID, DV_ACTIEF, IS_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :WERKDATUM) AND (DV_TOT IS NULL OR DV_TOT >= :WERKDATUM)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DV_ID
