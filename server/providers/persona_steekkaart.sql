-- The staff platform's card of one staff member: his identity, residences,
-- plage assignments, benefits in kind and bicycle leases with their
-- platform status, and the status per platform API and per kind of object.
-- GROEPTYPE 0 (all) and GROEPID -1 are the card's scope.

-- provider: DSPSelectPersonaFiche
-- params: PS_ID integer default -1
-- rights: TPersonaPersoneelForm
SELECT PS_ID, PS_PERSONAID, PS_RIJKSREGISTERNUMMER, PS_GESLACHT, PS_GEBOORTEDATUM, PS_GEBOORTEDATUMONGEKEND,
       PS_BANKREKENING, PS_BANKREKENINGBIC, PS_OVERLIJDENSDATUM, PS_FLAGS, PS_NAAM, PS_VOORNAAM,
       PS_PARTNERINKOMEN_FKP
FROM PERSONEEL
WHERE PS_ID = :PS_ID

-- The staff member's residences, with their municipality and country.
-- provider: DSPSelectPersonaVerblijfPlaats
-- params: PS_ID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: GM_POSTNUMMER varchar(10) readonly, GM_DEELGEMEENTE varchar(50) readonly, LN_NISCODE varchar(5) readonly
SELECT PA_ID, PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_VAN, PA_TOT, GM_POSTNUMMER, GM_DEELGEMEENTE, LN_NISCODE
FROM PERSONEELADRES
LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
WHERE PA_PERSONEEL_FK = :PS_ID
ORDER BY PA_VAN, PA_ID

-- The plage assignments with the status of their platform id.
-- provider: DSPSelectpersonaPlage
-- params: GROEPTYPE integer default 0, GROEPID integer default -1, PS_ID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: PID_STATUS integer readonly
SELECT PP_ID, PP_INSTELLING_FK, PP_PERSONEEL_FK, PP_SCHOOLJAAR_FK, PID_STATUS
FROM PERSONAPLAGE
LEFT JOIN PERSONAID ON PID_PERSONEEL_FK = PP_PERSONEEL_FK AND PID_TYPE = 8 AND PID_DATA_FK = PP_ID
WHERE PP_PERSONEEL_FK = :PS_ID
ORDER BY PP_SCHOOLJAAR_FK, PP_ID

-- The benefits in kind of the staff member's service contracts; PID_TYPE
-- is the platform id type of the benefit's type (its code's P_EXTRA).
-- provider: DSPSelectPersonaVAA
-- params: GROEPTYPE integer default 0, GROEPID integer default -1, PS_ID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: IS_ID integer readonly, PID_STATUS integer readonly, PID_TYPE integer readonly
SELECT VAA_ID, DV_INSTELLING_FK AS IS_ID, VAA_TYPEVOORDEEL_FKP, VAA_BEGINDATUM, VAA_EINDDATUM, VAA_ADMTOESTAND_FKP,
       PID_STATUS, PID_TYPE, VAA_FLAGS, VAA_NUMMERPLAAT
FROM VOORDEELALLEAARD
JOIN DIENSTVERBAND ON DV_ID = VAA_DIENSTVERBAND_FK
LEFT JOIN PERSONAID ON PID_PERSONEEL_FK = DV_PERSONEEL_FK AND PID_DATA_FK = VAA_ID AND PID_TYPE IN (9, 10, 11)
WHERE DV_PERSONEEL_FK = :PS_ID
ORDER BY VAA_BEGINDATUM, VAA_ID

-- The bicycle leases of the staff member's service contracts.
-- provider: DSPSelectPersonaFietslease
-- params: GROEPTYPE integer default 0, GROEPID integer default -1, PS_ID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: IS_ID integer readonly, PID_STATUS integer readonly
SELECT FL_ID, DV_INSTELLING_FK AS IS_ID, FL_FLEXBUDGET, FL_GEVORDERDELEASEKOST, FL_BEGINDATUMLEASEKOST,
       FL_EINDDATUMLEASEKOST, FL_GUID, FL_FLAGS, PID_STATUS
FROM FIETSLEASE
JOIN DIENSTVERBAND ON DV_ID = FL_DIENSTVERBAND_FK
LEFT JOIN PERSONAID ON PID_PERSONEEL_FK = DV_PERSONEEL_FK AND PID_TYPE = 12 AND PID_DATA_FK = FL_ID
WHERE DV_PERSONEEL_FK = :PS_ID
ORDER BY FL_BEGINDATUMLEASEKOST, FL_ID

-- The status per platform API (1 the person, 2 the declarations, 3 the
-- benefits): 2 when an id of the API is in error or one of its
-- notifications failed, else 3 when an id or a notification waits, else
-- the highest id status.
-- provider: DSPPersonaSelectAPIStatus
-- params: PS_ID integer default -1, Groeptype integer default 0, GroepID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: IDTYPE integer readonly, STATUS integer readonly
SELECT IDTYPE, CASE WHEN SUM(CASE WHEN S = 2 THEN 1 ELSE 0 END) > 0 THEN 2
                    WHEN SUM(CASE WHEN S = 3 THEN 1 ELSE 0 END) > 0 THEN 3 ELSE MAX(S) END AS STATUS
FROM (SELECT CASE WHEN T BETWEEN 1 AND 6 THEN 1 WHEN T BETWEEN 7 AND 8 THEN 2 ELSE 3 END AS IDTYPE, S
      FROM (SELECT PID_TYPE AS T, PID_STATUS AS S FROM PERSONAID WHERE PID_PERSONEEL_FK = :PS_ID
            UNION ALL
            SELECT PID_TYPE AS T, CASE WHEN PEM_STATUS = 0 THEN 3 ELSE 2 END AS S
            FROM PERSONAMELDING JOIN PERSONAID ON PID_ID = PEM_PERSONAID_FK
            WHERE PEM_PERSONEEL_FK = :PS_ID AND PEM_STATUS IN (0, 3, 4, 5)) K
      WHERE T BETWEEN 1 AND 12) A
GROUP BY IDTYPE
ORDER BY IDTYPE

-- The same per kind of object (the platform id type).
-- provider: DSPPersonaSelectObjectStatus
-- params: PS_ID integer default -1, Groeptype integer default 0, GroepID integer default -1
-- rights: TPersonaPersoneelForm
-- fields: IDTYPE integer readonly, STATUS integer readonly
SELECT T AS IDTYPE, CASE WHEN SUM(CASE WHEN S = 2 THEN 1 ELSE 0 END) > 0 THEN 2
                         WHEN SUM(CASE WHEN S = 3 THEN 1 ELSE 0 END) > 0 THEN 3 ELSE MAX(S) END AS STATUS
FROM (SELECT PID_TYPE AS T, PID_STATUS AS S FROM PERSONAID WHERE PID_PERSONEEL_FK = :PS_ID
      UNION ALL
      SELECT PID_TYPE AS T, CASE WHEN PEM_STATUS = 0 THEN 3 ELSE 2 END AS S
      FROM PERSONAMELDING JOIN PERSONAID ON PID_ID = PEM_PERSONAID_FK
      WHERE PEM_PERSONEEL_FK = :PS_ID AND PEM_STATUS IN (0, 3, 4, 5)) K
WHERE T BETWEEN 1 AND 12
GROUP BY T
ORDER BY T
