-- Providers of the assigned pupils and groups of a staff member's login.

-- The assigned pupils of a login whose enrolment lies in the school, with
-- what the list shows of each (the enrolment, the pupil and the career
-- line the row points at).
-- provider: DSPMijnLeerlingenInschool
-- params: U_ID integer default -1, SC_ID integer default -1
-- table: MIJNLEERLING   key: FA_ID   generator: GEN_MIJNLEERLING   rights: TMijnLeerlingenForm
-- fields: FA_USER_FK integer column FA_GB_FK, FA_TYPE smallint readonly, IU_STAMBOEKNUMMER varchar(7) readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LB_VAN date readonly, LB_TOT date readonly, LB_KLASNUMMER integer readonly, KG_CODE varchar(5) readonly, KL_CODE varchar(10) readonly
SELECT FA_ID, FA_GB_FK AS FA_USER_FK, 1 AS FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA,
       FA_VERANDERDDOOR, FA_VERANDERDOP,
       IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, LB_VAN, LB_TOT, LB_KLASNUMMER, KG_CODE, KL_CODE
FROM MIJNLEERLING
JOIN INUIT ON IU_ID = FA_SOURCE_FK
JOIN LEERLING ON LL_ID = FA_SOURCE2_FK
LEFT JOIN LOOPBAAN ON LB_ID = FA_SOURCE3_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE FA_GB_FK = :U_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY KL_CODE, KG_CODE, LL_NAAM, LL_VOORNAAM, FA_ID

-- The assigned groups of a login in the institution, with the class, code,
-- description and school year of each group type. The five group types
-- each read the login and institution of their own parameter pair.
-- provider: DSPMijnGroepenInschool
-- params: U_ID integer default -1, IS_ID integer default -1, U2_ID integer default -1, IS2_ID integer default -1, U3_ID integer default -1, IS3_ID integer default -1, U4_ID integer default -1, IS4_ID integer default -1, U5_ID integer default -1, IS5_ID integer default -1
-- table: MIJNGROEP   key: FA_ID   generator: GEN_MIJNGROEP   rights: TMijnGroepenForm
-- fields: FA_USER_FK integer column FA_GB_FK, KL_CODE varchar(10) readonly, CODE varchar(10) readonly, OMSCHRIJVING varchar(80) readonly, SCHOOLJAAR varchar(5) readonly
SELECT FA_ID, FA_GB_FK AS FA_USER_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA,
       FA_VERANDERDDOOR, FA_VERANDERDOP,
       CASE FA_SOURCE3_FK WHEN 0 THEN K0.KL_CODE WHEN 1 THEN K1.KL_CODE WHEN 2 THEN K2.KL_CODE WHEN 4 THEN K4.KL_CODE
                          ELSE '' END AS KL_CODE,
       CASE FA_SOURCE3_FK WHEN 1 THEN G1.KG_CODE WHEN 2 THEN LE_CODE WHEN 3 THEN LLG_CODE ELSE '' END AS CODE,
       CASE FA_SOURCE3_FK WHEN 0 THEN K0.KL_OMSCHRIJVING WHEN 1 THEN G1.KG_OMSCHRIJVING WHEN 2 THEN LE_OMSCHRIJVING
                          WHEN 3 THEN LLG_OMSCHRIJVING WHEN 4 THEN LL_VOORNAAM || ' ' || LL_NAAM ELSE '' END AS OMSCHRIJVING,
       CASE FA_SOURCE3_FK WHEN 0 THEN S0.SJ_CODE WHEN 1 THEN S1.SJ_CODE WHEN 2 THEN S2.SJ_CODE ELSE '' END AS SCHOOLJAAR
FROM MIJNGROEP
LEFT JOIN KLAS K0 ON FA_SOURCE3_FK = 0 AND K0.KL_ID = FA_SOURCE_FK
LEFT JOIN SCHOOLJAAR S0 ON S0.SJ_ID = K0.KL_SCHOOLJAAR_FK
LEFT JOIN KLASGROEP G1 ON FA_SOURCE3_FK = 1 AND G1.KG_ID = FA_SOURCE_FK
LEFT JOIN KLAS K1 ON K1.KL_ID = G1.KG_KLAS_FK
LEFT JOIN SCHOOLJAAR S1 ON S1.SJ_ID = K1.KL_SCHOOLJAAR_FK
LEFT JOIN LESEENHEID ON FA_SOURCE3_FK = 2 AND LE_ID = FA_SOURCE_FK
LEFT JOIN KLAS K2 ON K2.KL_ID = LE_KLAS_FK
LEFT JOIN SCHOOLJAAR S2 ON S2.SJ_ID = K2.KL_SCHOOLJAAR_FK
LEFT JOIN LEERLINGGROEP ON FA_SOURCE3_FK = 3 AND LLG_ID = FA_SOURCE_FK
LEFT JOIN INUIT ON FA_SOURCE3_FK = 4 AND IU_ID = FA_SOURCE_FK
LEFT JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MIN(L.LB_ID) FROM LOOPBAAN L
                                JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                                JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
                               WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = FA_SOURCE2_FK)
LEFT JOIN KLASGROEP G4 ON G4.KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS K4 ON K4.KL_ID = G4.KG_KLAS_FK
WHERE (FA_SOURCE3_FK = 0 AND FA_GB_FK = :U_ID AND FA_SOURCE2_FK = :IS_ID)
   OR (FA_SOURCE3_FK = 1 AND FA_GB_FK = :U2_ID AND FA_SOURCE2_FK = :IS2_ID)
   OR (FA_SOURCE3_FK = 2 AND FA_GB_FK = :U3_ID AND FA_SOURCE2_FK = :IS3_ID)
   OR (FA_SOURCE3_FK = 3 AND FA_GB_FK = :U4_ID AND FA_SOURCE2_FK = :IS4_ID)
   OR (FA_SOURCE3_FK = 4 AND FA_GB_FK = :U5_ID AND FA_SOURCE2_FK = :IS5_ID)
ORDER BY 10, 11, FA_ID

-- The role map of an institution: how class contact-person types become
-- pupil-tracking roles, one memo of memo type "ROLMAP".
-- provider: DSPInstellingRolMap
-- params: IS_ID integer default -1
-- table: INSTELLINGMEMO   key: IE_ID   generator: GEN_INSTELLINGMEMO   rights: TMijnLeerlingenForm
-- scope: IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'ROLMAP')
SELECT IE_ID, IE_INSTELLING_FK, IE_TYPE_FKP, IE_SCHOOLJAAR_FK, IE_FLAGS, IE_OMSCHRIJVING, IE_MEMO,
       IE_VERANDERDDOOR, IE_VERANDERDOP
FROM INSTELLINGMEMO
WHERE IE_INSTELLING_FK = :IS_ID
  AND IE_TYPE_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'ROLMAP')
ORDER BY IE_ID

-- The lesson units of an institution in a school year, with their class
-- and class partition.
-- provider: DSPSelectLeseenheid
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: *
SELECT LE_ID, LE_CODE, LE_OMSCHRIJVING, LE_KLAS_FK, KL_CODE, KL_OMSCHRIJVING, KR_CODE, SJ_ID, SJ_CODE
FROM LESEENHEID
JOIN KLAS ON KL_ID = LE_KLAS_FK
LEFT JOIN KLASPARTITIE ON KR_ID = LE_KLASPARTITIE_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_SCHOOLJAAR_FK = :SJ_ID AND KL_INSTELLING_FK = :IS_ID
ORDER BY KL_CODE, LE_CODE, LE_ID

-- The active teaching-load distributions of an institution in a school
-- year.
-- provider: DSPActieveLesverdelingMetSchool
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT LT_ID, LT_OMSCHRIJVING, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, IS_SCHOOL_FK AS SC_ID
FROM LESVERDELING
JOIN INSTELLING ON IS_ID = LT_INSTELLING_FK
WHERE LT_INSTELLING_FK = :IS_ID AND LT_SCHOOLJAAR_FK = :SJ_ID AND LT_ACTIEF = '+'
ORDER BY LT_ID
