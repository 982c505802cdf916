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

-- The institutions job 221 listed, ticked for the count.
-- provider: DSPJobInstellingen
-- params: J_JOBID integer default -1 alias JobId JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_NAAM varchar(125) readonly, GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly
SELECT J_ID, J_BOOLEAN1, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_NAAM, GM_POSTNUMMER, GM_DEELGEMEENTE, SC_INSTELLINGSNUMMER
FROM JOBDATA
JOIN INSTELLING ON IS_ID = J_INTEGER1
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 221 AND J_TYPERECORD = 1
ORDER BY IS_CODE, J_ID

-- The counts job 221 made, each row with the column captions.
-- provider: DSPJBActiviteitTotalen
-- params: J_JOBID integer default -1
-- rights: *
SELECT A.J_ID, A.J_SHORTTEXT1 AS IS_CODE, A.J_LONGTEXT1 AS IS_NAAMGEBRUIKER, A.J_TEXT1 AS DOELGROEP,
       A.J_TEXT2 AS REGIME, A.J_TEXT3 AS INDELING, A.J_BIGINT5 AS PERSONEN,
       A.J_INTEGER1 AS A1, A.J_INTEGER2 AS A2, A.J_INTEGER3 AS A3, A.J_INTEGER4 AS A4, A.J_INTEGER5 AS A5,
       A.J_INTEGER6 AS A6, A.J_INTEGER7 AS A7, A.J_INTEGER8 AS A8, A.J_INTEGER9 AS A9, A.J_INTEGER10 AS A10,
       A.J_INTEGER11 AS A11, A.J_INTEGER12 AS A12, A.J_INTEGER13 AS A13, A.J_INTEGER14 AS A14, A.J_INTEGER15 AS A15,
       A.J_INTEGER16 AS A16, A.J_INTEGER17 AS A17, A.J_INTEGER18 AS A18, A.J_INTEGER19 AS A19, A.J_INTEGER20 AS A20,
       A.J_BIGINT1 AS A21, A.J_BIGINT2 AS A22, A.J_BIGINT3 AS A23, A.J_BIGINT4 AS A24,
       K.J_TEXT1 AS K1, K.J_TEXT2 AS K2, K.J_TEXT3 AS K3, K.J_TEXT4 AS K4, K.J_TEXT5 AS K5, K.J_TEXT6 AS K6,
       K.J_TEXT7 AS K7, K.J_TEXT8 AS K8, K.J_TEXT9 AS K9, K.J_TEXT10 AS K10, K.J_LONGTEXT1 AS K11,
       K.J_LONGTEXT2 AS K12, K.J_LONGTEXT3 AS K13, K.J_LONGTEXT4 AS K14, K.J_LONGTEXT5 AS K15,
       K.J_EXTRALONGTEXT1 AS K16, K.J_EXTRALONGTEXT2 AS K17, K.J_EXTRALONGTEXT3 AS K18, K.J_EXTRALONGTEXT4 AS K19,
       K.J_EXTRALONGTEXT5 AS K20, K.J_SHORTTEXT1 AS K21, K.J_SHORTTEXT2 AS K22, K.J_SHORTTEXT3 AS K23,
       K.J_SHORTTEXT4 AS K24
FROM JOBDATA A
LEFT JOIN JOBDATA K ON K.J_JOBID = A.J_JOBID AND K.J_JOBTYPE = 221 AND K.J_TYPERECORD = 3
WHERE A.J_JOBID = :J_JOBID AND A.J_JOBTYPE = 221 AND A.J_TYPERECORD = 2
ORDER BY A.J_ID
