-- What the session data module reads after the login: the user's own
-- rights, values, contracts, pupils and websites, the database's options,
-- the caches every screen shares (institution colours, school years,
-- administrative groups, roles, banks, study certificates) and the code
-- tables of one institution and of adult education.
--
-- A user reads only his own rows of the per-user tables: the statements
-- take the signed-in user from the server (:QUMO_USERID), and where a
-- screen names the user (U_ID) another user's id gives no rows.

-- The rights of the signed-in user: his own (profile 0) and those of each
-- of his profiles, ordered on profile and rights key.
-- provider: DSPMijnProfielRechten
-- rights: *
-- fields: PR_PROFIELID integer readonly, PR_SLEUTEL varchar(80) readonly, PR_RECHTEN integer readonly
SELECT 0 AS PR_PROFIELID, GR_SLEUTEL AS PR_SLEUTEL, GR_RECHTEN AS PR_RECHTEN
FROM GEBRUIKERRECHT
WHERE GR_GB_FK = :QUMO_USERID
UNION ALL
SELECT PR_PF_FK AS PR_PROFIELID, PR_SLEUTEL, PR_RECHTEN
FROM PROFIELRECHT
JOIN GEBRUIKERPROFIEL ON GP_PF_FK = PR_PF_FK
WHERE GP_GB_FK = :QUMO_USERID
ORDER BY 1, 2

-- The name=value values of the signed-in user.
-- provider: DSPMijnWaarden
-- rights: *
SELECT GW_NAAM, GW_WAARDE
FROM GEBRUIKERWAARDE
WHERE GW_GB_FK = :QUMO_USERID
ORDER BY GW_NAAM

-- The values of one user, kept by the managers of users.
-- provider: DSPGebruikerWaarden
-- params: GB_ID integer
-- table: GEBRUIKERWAARDE   key: GW_ID   generator: GEN_GEBRUIKERWAARDE   rights: TGebruikersForm
SELECT GW_ID, GW_GB_FK, GW_NAAM, GW_WAARDE, GW_VERANDERDDOOR, GW_VERANDERDOP
FROM GEBRUIKERWAARDE
WHERE GW_GB_FK = :GB_ID
ORDER BY GW_NAAM

-- The captions of fields and the classes of parameters.
-- provider: DSPDataDictionary
-- rights: *
SELECT DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE
FROM DATADICTIONARY
ORDER BY DD_SOORT, DD_TABEL, DD_NAAM

-- The service contracts of the staff member who is the user, the oldest
-- first.
-- provider: DSPGetUserDienstVerband
-- params: U_ID integer
-- rights: *
-- fields: IS_ID integer readonly, PS_ID integer readonly
SELECT DV_ID, DV_SCHOOL_FK, DV_INSTELLING_FK AS IS_ID, DV_PERSONEEL_FK AS PS_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE PS_USER_FK = :U_ID AND :U_ID = :QUMO_USERID
ORDER BY DV_VAN, DV_ID

-- The user's own pupils with his roles for each.
-- provider: DSPMijnLeerlingenInfo
-- params: U_ID integer
-- rights: *
SELECT FA_ID, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA
FROM MIJNLEERLING
WHERE FA_GB_FK = :U_ID AND :U_ID = :QUMO_USERID
ORDER BY FA_SOURCE2_FK, FA_ID

-- The sister platform's websites of the signed-in user.
-- provider: DSPSelectMijnQumoWebsites
-- params: U_ID integer
-- rights: *
SELECT QW_ID, QW_NAAM, QW_URL
FROM QUMOWEBSITE
WHERE QW_GB_FK = :QUMO_USERID
ORDER BY QW_NAAM, QW_ID

-- The database's option row of a code ("DBPAR").
-- provider: DSPNEWDBParams
-- params: p_Code varchar(10) default 'DBPAR'
-- table: DBPARAMS   key: DBP_ID   generator: GEN_DBPARAMS   rights: *   owner: TDatabankParametersForm
SELECT DBP_ID, DBP_SYNCFLAG, DBP_VERANDERDDOOR, DBP_VERANDERDOP, DBP_OPTIONS, DBP_PERSONAOMGEVING, DBP_AGENDACONFIG,
       DBP_VAKANTIESYNCDATEMIJNLL, DBP_PWMINLENGTE, DBP_PWTEKENSOORTEN, DBP_PWGELDIGMAANDEN
FROM DBPARAMS
WHERE DBP_CODE = :p_Code

-- The institutions with their colours.
-- provider: DSPInstColorCodes
-- rights: *
SELECT IS_CODE, IS_ID, IS_KLEUR, IS_NAAMGEBRUIKER
FROM INSTELLING
ORDER BY IS_ID

-- The school years: SJ_CODE is the calendar year of the year's 1 September.
-- provider: DSPSelectSJ
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVINGKORT, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT
FROM SCHOOLJAAR
ORDER BY SJ_CODE

-- The roles of pupil tracking, in the order their bits count.
-- provider: DSPLVSSelectRol
-- rights: *
SELECT LVR_CODE, LVR_ID, LVR_OMSCHRIJVING, LVR_TYPERECORD, LVR_USERNIVEAU, LVR_READONLY
FROM LVSROL
ORDER BY LVR_ID

-- The bank codes of Belgian account numbers with their bank and BIC.
-- provider: DSPSelectBankPrefix
-- rights: *
SELECT BI_BANK, BI_CODE, BI_ID, BN_PREFIX
FROM BANKNUMMER
JOIN BANKINFO ON BI_ID = BN_BANKINFO_FK
ORDER BY BN_PREFIX

-- Administrative groups with the codes of their official parameters.
-- provider: DSPALLAdmGroepSearchInfo
-- rights: *
-- fields: AG_HOOFDSTRUCTUUR varchar(10) readonly, AG_ONDERWIJSVORM varchar(10) readonly, AG_GRAAD varchar(10) readonly, AG_LJINGRAAD varchar(10) readonly, AG_OPLEIDINGSVORM varchar(10) readonly, AG_SOORTLEERJAAR varchar(10) readonly, AG_LEERJAAR varchar(10) readonly, AG_AFDELING varchar(10) readonly, AG_STUDIERICHTING varchar(10) readonly, OO_CODE char(4) readonly
SELECT AG_ID, AG_CODE, HS.P_CODE AS AG_HOOFDSTRUCTUUR, OV.P_CODE AS AG_ONDERWIJSVORM, GR.P_CODE AS AG_GRAAD,
       LG.P_CODE AS AG_LJINGRAAD, OPV.P_CODE AS AG_OPLEIDINGSVORM, SL.P_CODE AS AG_SOORTLEERJAAR,
       LJ.P_CODE AS AG_LEERJAAR, AF.P_CODE AS AG_AFDELING, SR.P_CODE AS AG_STUDIERICHTING, OO_CODE
FROM ADMGROEP
LEFT JOIN PARMTAB HS ON HS.P_ID = AG_HOOFDSTRUCTUUR_FKP
LEFT JOIN PARMTAB OV ON OV.P_ID = AG_ONDERWIJSVORM_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_GRAAD_FKP
LEFT JOIN PARMTAB LG ON LG.P_ID = AG_LEERJAARINGRAAD_FKP
LEFT JOIN PARMTAB OPV ON OPV.P_ID = AG_OPLEIDINGSVORM_FKP
LEFT JOIN PARMTAB SL ON SL.P_ID = AG_SOORTLEERJAAR_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB AF ON AF.P_ID = AG_AFDELING_FKP
LEFT JOIN PARMTAB SR ON SR.P_ID = AG_STUDIERICHTING_FKP
LEFT JOIN OSPOFFOPLEIDING ON OO_ID = AG_OFFOSPOPLEIDING_FK
ORDER BY AG_CODE, AG_ID

-- The department's study certificates.
-- provider: DSPSelectOFFStudiebewijs
-- rights: *
SELECT OSB_AFKORTING, OSB_CODE, OSB_FLAGS, OSB_GELDIGTOT, OSB_GELDIGVAN, OSB_ID, OSB_OMSCHRIJVING
FROM OFFSTUDIEBEWIJS
ORDER BY OSB_ID

-- The official administrative groups valid on a date (every one without a
-- date).
-- provider: DSPStudiebewijsSelectAllAG
-- params: GeldigheidsDatum date
-- rights: *
SELECT AG_CODE, AG_ID, AG_ONDERWIJSVORM_FKP, AG_GRAAD_FKP, AG_LEERJAARINGRAAD_FKP, AG_OPLEIDINGSVORM_FKP,
       AG_STUDIEBEWIJSCOMBGROEP_FK
FROM ADMGROEP
WHERE AG_RECORDTYPE = 'O'
  AND (:GeldigheidsDatum IS NULL
       OR ((AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= :GeldigheidsDatum)
           AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= :GeldigheidsDatum)))
ORDER BY AG_ID

-- The combinations of study certificates with the code of their award date.
-- provider: DSPOffStudiebewijsCombinatie
-- rights: *
-- fields: UITREIKDATUM varchar(10) readonly
SELECT SBC_FLAGS, SBC_ID, SBC_STUDIEBEWIJSCOMBGROEP_FK, SBC_UITREIKDATUM_FKP, P_CODE AS UITREIKDATUM
FROM STUDIEBEWIJSCOMBINATIE
LEFT JOIN PARMTAB ON P_ID = SBC_UITREIKDATUM_FKP
ORDER BY SBC_ID

-- The certificates of each combination.
-- provider: DSPOffStudiebewijsCombinatieDet
-- rights: *
SELECT SBD_COMBINATIE, SBD_ID, SBD_OFFSTUDIEBEWIJS_FK, SBD_STUDIEBEWIJSCOMBINATIE_FK
FROM STUDIEBEWIJSCOMBINATIEDET
ORDER BY SBD_STUDIEBEWIJSCOMBINATIE_FK, SBD_COMBINATIE, SBD_ID

-- The attests with the institution (and its school) that gives them.
-- provider: DSPStudiebewijsSelectAlleAttesten
-- rights: *
SELECT AT_CODE, AT_ID, AT_NAAMOFFICIEEL, AT_OFFSTUDIEBEWIJS_FK, IS_SCHOOL_FK, IS_ID
FROM ATTEST
LEFT JOIN INSTELLING ON IS_ID = AT_INSTELLING_FK
ORDER BY AT_ID

-- The code table of one type of one institution, in the columns of the
-- general code table.
-- provider: DSPSelectISParam
-- params: P_TYPE varchar(20), IS_ID integer
-- rights: *
-- fields: P_ID integer readonly, P_TYPE varchar(20) readonly, P_CODE varchar(20) readonly, P_OMSCHRIJVING varchar(255) readonly, P_EXTRA varchar(80) readonly, IS_ID integer readonly
SELECT IP_ID AS P_ID, IP_TYPE AS P_TYPE, IP_CODE AS P_CODE, IP_OMSCHRIJVING AS P_OMSCHRIJVING, IP_EXTRA AS P_EXTRA,
       IP_INSTELLING_FK AS IS_ID
FROM INSTELLINGPARMTAB
WHERE IP_TYPE = :P_TYPE AND IP_INSTELLING_FK = :IS_ID
ORDER BY IP_CODE

-- The code table of one type of adult education, in the columns of the
-- general code table.
-- provider: DSPSelectVWOParamsForCDS
-- params: P_TYPE varchar(20)
-- rights: *
-- fields: P_ID integer readonly, P_TYPE varchar(20) readonly, P_CODE varchar(20) readonly, P_OMSCHRIJVING varchar(255) readonly, P_AANVANGSDATUM date readonly, P_EINDDATUM date readonly
SELECT VWA_ID AS P_ID, VWA_TYPE AS P_TYPE, VWA_CODE AS P_CODE, VWA_OMSCHRIJVING AS P_OMSCHRIJVING,
       VWA_AANVANGSDATUM AS P_AANVANGSDATUM, VWA_EINDDATUM AS P_EINDDATUM
FROM VWOPARAMS
WHERE VWA_TYPE = :P_TYPE
ORDER BY VWA_CODE
