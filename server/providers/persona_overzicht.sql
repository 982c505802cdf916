-- The overview of the staff-platform notifications of an institution,
-- institution group, school group or governing body: the notifications
-- filtered on dates, users, staff member, type, status and batch, the users
-- who made or sent them and the staff members they are about; and the
-- communication errors that job 509 listed to be sent again.
--
-- The "Van" dates include their day, the "Tot" dates are the day after the
-- last one (the screen adds it); a date not given does not filter, an id or
-- index of -1 neither.

-- The notifications of the institution.
-- provider: DSPSelectPersonaMeldingenPerIS
-- params: SOURCEID integer default -1, VerzondenVan date, VerzondenTot date, AangemaaktVan date, AangemaaktTot date, AangemaaktDoor integer default -1, VerzondenDoor integer default -1, PS_ID integer default -1, TypeMelding integer default -1, MeldingStatus integer default -1, BatchID integer default -1
-- rights: TPersonaOverzichtMeldingenPerISForm
-- fields: IS_CODE varchar(5) readonly, AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, PEM_PERSONAMELDINGBATCH_FK integer readonly, PS_ID integer readonly
SELECT PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK, PEM_OMGEVING,
       PEM_PERSONEEL_FK AS PS_ID, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP, PEM_VERZONDENOP,
       PEM_BATCHID AS PEM_PERSONAMELDINGBATCH_FK, PEM_METHOD, IS_CODE, MAKER.GB_NAAM AS AANGEMAAKTDOOR,
       VERZENDER.GB_NAAM AS VERZONDERDOOR, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_CODE
FROM PERSONAMELDING
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER MAKER ON MAKER.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VERZENDER ON VERZENDER.GB_ID = PEM_VERZONDENDOOR_FK
WHERE PEM_INSTELLING_FK = :SOURCEID
  AND (:VerzondenVan IS NULL OR PEM_VERZONDENOP >= :VerzondenVan)
  AND (:VerzondenTot IS NULL OR PEM_VERZONDENOP < :VerzondenTot)
  AND (:AangemaaktVan IS NULL OR PEM_AANGEMAAKTOP >= :AangemaaktVan)
  AND (:AangemaaktTot IS NULL OR PEM_AANGEMAAKTOP < :AangemaaktTot)
  AND (:AangemaaktDoor = -1 OR PEM_AANGEMAAKTDOOR_FK = :AangemaaktDoor)
  AND (:VerzondenDoor = -1 OR PEM_VERZONDENDOOR_FK = :VerzondenDoor)
  AND (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)
  AND (:TypeMelding = -1 OR PEM_TYPEMELDING = :TypeMelding)
  AND (:MeldingStatus = -1 OR PEM_STATUS = :MeldingStatus)
  AND (:BatchID = -1 OR PEM_BATCHID = :BatchID)
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_AANGEMAAKTOP, PEM_ID

-- The users who made notifications of the institution.
-- provider: DSPSelectPersonaMeldingCreatorsIS
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerISForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_AANGEMAAKTDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK = :SOURCEID)
ORDER BY GB_NAAM

-- The users who sent notifications of the institution.
-- provider: DSPSelectPersonaMeldingSendersIS
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerISForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_VERZONDENDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK = :SOURCEID)
ORDER BY GB_NAAM

-- The staff members with notifications of the institution.
-- provider: DSPSelectPersoneelVanMeldingenPerIS
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerISForm
-- fields: PERSONEELSLID varchar(101) readonly
SELECT PS_ID AS PEM_PERSONEEL_FK, PS_CODE, PS_NAAM || ' ' || PS_VOORNAAM AS PERSONEELSLID
FROM PERSONEEL
WHERE PS_ID IN (SELECT PEM_PERSONEEL_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK = :SOURCEID)
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The notifications of the institution group.
-- provider: DSPSelectPersonaMeldingenPerIG
-- params: SOURCEID integer default -1, VerzondenVan date, VerzondenTot date, AangemaaktVan date, AangemaaktTot date, AangemaaktDoor integer default -1, VerzondenDoor integer default -1, PS_ID integer default -1, TypeMelding integer default -1, MeldingStatus integer default -1, BatchID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIGForm
-- fields: IS_CODE varchar(5) readonly, AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, PEM_PERSONAMELDINGBATCH_FK integer readonly, PS_ID integer readonly
SELECT PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK, PEM_OMGEVING,
       PEM_PERSONEEL_FK AS PS_ID, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP, PEM_VERZONDENOP,
       PEM_BATCHID AS PEM_PERSONAMELDINGBATCH_FK, PEM_METHOD, IS_CODE, MAKER.GB_NAAM AS AANGEMAAKTDOOR,
       VERZENDER.GB_NAAM AS VERZONDERDOOR, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_CODE
FROM PERSONAMELDING
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER MAKER ON MAKER.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VERZENDER ON VERZENDER.GB_ID = PEM_VERZONDENDOOR_FK
WHERE PEM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :SOURCEID)
  AND (:VerzondenVan IS NULL OR PEM_VERZONDENOP >= :VerzondenVan)
  AND (:VerzondenTot IS NULL OR PEM_VERZONDENOP < :VerzondenTot)
  AND (:AangemaaktVan IS NULL OR PEM_AANGEMAAKTOP >= :AangemaaktVan)
  AND (:AangemaaktTot IS NULL OR PEM_AANGEMAAKTOP < :AangemaaktTot)
  AND (:AangemaaktDoor = -1 OR PEM_AANGEMAAKTDOOR_FK = :AangemaaktDoor)
  AND (:VerzondenDoor = -1 OR PEM_VERZONDENDOOR_FK = :VerzondenDoor)
  AND (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)
  AND (:TypeMelding = -1 OR PEM_TYPEMELDING = :TypeMelding)
  AND (:MeldingStatus = -1 OR PEM_STATUS = :MeldingStatus)
  AND (:BatchID = -1 OR PEM_BATCHID = :BatchID)
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_AANGEMAAKTOP, PEM_ID

-- The users who made notifications of the institution group.
-- provider: DSPSelectPersonaMeldingCreatorsIG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIGForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_AANGEMAAKTDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The users who sent notifications of the institution group.
-- provider: DSPSelectPersonaMeldingSendersIG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIGForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_VERZONDENDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The staff members with notifications of the institution group.
-- provider: DSPSelectPersoneelVanMeldingenPerIG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIGForm
-- fields: PERSONEELSLID varchar(101) readonly
SELECT PS_ID AS PEM_PERSONEEL_FK, PS_CODE, PS_NAAM || ' ' || PS_VOORNAAM AS PERSONEELSLID
FROM PERSONEEL
WHERE PS_ID IN (SELECT PEM_PERSONEEL_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :SOURCEID))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The notifications of the school group.
-- provider: DSPSelectPersonaMeldingenPerSG
-- params: SOURCEID integer default -1, VerzondenVan date, VerzondenTot date, AangemaaktVan date, AangemaaktTot date, AangemaaktDoor integer default -1, VerzondenDoor integer default -1, PS_ID integer default -1, TypeMelding integer default -1, MeldingStatus integer default -1, BatchID integer default -1
-- rights: TPersonaOverzichtMeldingenPerSGForm
-- fields: IS_CODE varchar(5) readonly, AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, PEM_PERSONAMELDINGBATCH_FK integer readonly, PS_ID integer readonly
SELECT PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK, PEM_OMGEVING,
       PEM_PERSONEEL_FK AS PS_ID, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP, PEM_VERZONDENOP,
       PEM_BATCHID AS PEM_PERSONAMELDINGBATCH_FK, PEM_METHOD, IS_CODE, MAKER.GB_NAAM AS AANGEMAAKTDOOR,
       VERZENDER.GB_NAAM AS VERZONDERDOOR, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_CODE
FROM PERSONAMELDING
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER MAKER ON MAKER.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VERZENDER ON VERZENDER.GB_ID = PEM_VERZONDENDOOR_FK
WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_SCHOLENGEMEENSCHAP_FK = :SOURCEID)
  AND (:VerzondenVan IS NULL OR PEM_VERZONDENOP >= :VerzondenVan)
  AND (:VerzondenTot IS NULL OR PEM_VERZONDENOP < :VerzondenTot)
  AND (:AangemaaktVan IS NULL OR PEM_AANGEMAAKTOP >= :AangemaaktVan)
  AND (:AangemaaktTot IS NULL OR PEM_AANGEMAAKTOP < :AangemaaktTot)
  AND (:AangemaaktDoor = -1 OR PEM_AANGEMAAKTDOOR_FK = :AangemaaktDoor)
  AND (:VerzondenDoor = -1 OR PEM_VERZONDENDOOR_FK = :VerzondenDoor)
  AND (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)
  AND (:TypeMelding = -1 OR PEM_TYPEMELDING = :TypeMelding)
  AND (:MeldingStatus = -1 OR PEM_STATUS = :MeldingStatus)
  AND (:BatchID = -1 OR PEM_BATCHID = :BatchID)
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_AANGEMAAKTOP, PEM_ID

-- The users who made notifications of the school group.
-- provider: DSPSelectPersonaMeldingCreatorsSG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerSGForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_AANGEMAAKTDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_SCHOLENGEMEENSCHAP_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The users who sent notifications of the school group.
-- provider: DSPSelectPersonaMeldingSendersSG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerSGForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_VERZONDENDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_SCHOLENGEMEENSCHAP_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The staff members with notifications of the school group.
-- provider: DSPSelectPersoneelVanMeldingenPerSG
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerSGForm
-- fields: PERSONEELSLID varchar(101) readonly
SELECT PS_ID AS PEM_PERSONEEL_FK, PS_CODE, PS_NAAM || ' ' || PS_VOORNAAM AS PERSONEELSLID
FROM PERSONEEL
WHERE PS_ID IN (SELECT PEM_PERSONEEL_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_SCHOLENGEMEENSCHAP_FK = :SOURCEID))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The notifications of the governing body.
-- provider: DSPSelectPersonaMeldingenPerIM
-- params: SOURCEID integer default -1, VerzondenVan date, VerzondenTot date, AangemaaktVan date, AangemaaktTot date, AangemaaktDoor integer default -1, VerzondenDoor integer default -1, PS_ID integer default -1, TypeMelding integer default -1, MeldingStatus integer default -1, BatchID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIMForm
-- fields: IS_CODE varchar(5) readonly, AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, PEM_PERSONAMELDINGBATCH_FK integer readonly, PS_ID integer readonly
SELECT PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK, PEM_OMGEVING,
       PEM_PERSONEEL_FK AS PS_ID, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP, PEM_VERZONDENOP,
       PEM_BATCHID AS PEM_PERSONAMELDINGBATCH_FK, PEM_METHOD, IS_CODE, MAKER.GB_NAAM AS AANGEMAAKTDOOR,
       VERZENDER.GB_NAAM AS VERZONDERDOOR, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_CODE
FROM PERSONAMELDING
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER MAKER ON MAKER.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VERZENDER ON VERZENDER.GB_ID = PEM_VERZONDENDOOR_FK
WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_INRICHTENDEMACHT_FK = :SOURCEID)
  AND (:VerzondenVan IS NULL OR PEM_VERZONDENOP >= :VerzondenVan)
  AND (:VerzondenTot IS NULL OR PEM_VERZONDENOP < :VerzondenTot)
  AND (:AangemaaktVan IS NULL OR PEM_AANGEMAAKTOP >= :AangemaaktVan)
  AND (:AangemaaktTot IS NULL OR PEM_AANGEMAAKTOP < :AangemaaktTot)
  AND (:AangemaaktDoor = -1 OR PEM_AANGEMAAKTDOOR_FK = :AangemaaktDoor)
  AND (:VerzondenDoor = -1 OR PEM_VERZONDENDOOR_FK = :VerzondenDoor)
  AND (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)
  AND (:TypeMelding = -1 OR PEM_TYPEMELDING = :TypeMelding)
  AND (:MeldingStatus = -1 OR PEM_STATUS = :MeldingStatus)
  AND (:BatchID = -1 OR PEM_BATCHID = :BatchID)
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_AANGEMAAKTOP, PEM_ID

-- The users who made notifications of the governing body.
-- provider: DSPSelectPersonaMeldingCreatorsIM
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIMForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_AANGEMAAKTDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_INRICHTENDEMACHT_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The users who sent notifications of the governing body.
-- provider: DSPSelectPersonaMeldingSendersIM
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIMForm
SELECT GB_ID AS U_ID, GB_NAAM AS U_NAAM, GB_NAAMVOLLEDIG AS U_NAAMVOLLEDIG
FROM GEBRUIKER
WHERE GB_ID IN (SELECT PEM_VERZONDENDOOR_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_INRICHTENDEMACHT_FK = :SOURCEID))
ORDER BY GB_NAAM

-- The staff members with notifications of the governing body.
-- provider: DSPSelectPersoneelVanMeldingenPerIM
-- params: SOURCEID integer default -1
-- rights: TPersonaOverzichtMeldingenPerIMForm
-- fields: PERSONEELSLID varchar(101) readonly
SELECT PS_ID AS PEM_PERSONEEL_FK, PS_CODE, PS_NAAM || ' ' || PS_VOORNAAM AS PERSONEELSLID
FROM PERSONEEL
WHERE PS_ID IN (SELECT PEM_PERSONEEL_FK FROM PERSONAMELDING WHERE PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE SC_INRICHTENDEMACHT_FK = :SOURCEID))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The communication errors job 509 listed, with the notification and its
-- staff member; J_BOOLEAN1 is the user's tick.
-- provider: DSPPersonaCommFout
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   rights: *
-- fields: PEM_ID integer readonly, PEM_AANGEMAAKTOP datetime readonly, PEM_FLAGS integer readonly, PEM_HANDTEKENINGVAN_FK integer readonly, PEM_INSTELLING_FK integer readonly, PEM_OMGEVING integer readonly, PS_ID integer readonly, PEM_STATUS integer readonly, PEM_TYPEMELDING integer readonly, PEM_VERANDERDDOOR varchar(30) readonly, PEM_VERANDERDOP datetime readonly, PEM_VERZONDENOP datetime readonly, PEM_PERSONAMELDINGBATCH_FK integer readonly, PEM_METHOD integer readonly, IS_CODE varchar(5) readonly, AANGEMAAKTDOOR varchar(30) readonly, VERZONDERDOOR varchar(30) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(20) readonly, PS_CODE varchar(10) readonly
SELECT J_ID, J_BOOLEAN1, PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK,
       PEM_OMGEVING, PEM_PERSONEEL_FK AS PS_ID, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP,
       PEM_VERZONDENOP, PEM_BATCHID AS PEM_PERSONAMELDINGBATCH_FK, PEM_METHOD, IS_CODE,
       MAKER.GB_NAAM AS AANGEMAAKTDOOR, VERZENDER.GB_NAAM AS VERZONDERDOOR, PS_NAAM, PS_VOORNAAM,
       PS_STAMBOEKNUMMER, PS_CODE
FROM JOBDATA
JOIN PERSONAMELDING ON PEM_ID = J_INTEGER1
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER MAKER ON MAKER.GB_ID = PEM_AANGEMAAKTDOOR_FK
LEFT JOIN GEBRUIKER VERZENDER ON VERZENDER.GB_ID = PEM_VERZONDENDOOR_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 509
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_ID, J_ID
