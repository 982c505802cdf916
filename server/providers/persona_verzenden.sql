-- Sending the staff-platform notifications of an institution, institution
-- group, school group or governing body (job 508), and making the plage
-- notifications of an institution's staff in one run (job 42).

-- The notifications that job 508 put in its rows, with the staff member,
-- the institution and the user who made them; PEM_STATUS -1 gives every
-- status. J_BOOLEAN1 is the user's tick.
-- provider: DSPMeldingenJobdata
-- params: J_JOBID integer default -1 alias JOBID, JOBTYPE integer default 508, PEM_STATUS integer default -1
-- table: JOBDATA   key: J_ID   rights: *
-- fields: BATCHID integer readonly, AANGEMAAKTDOOR varchar(100) readonly, IS_CODE varchar(5) readonly, PS_ID integer readonly
SELECT J_ID, J_BOOLEAN1, PEM_PERSONEEL_FK AS PS_ID, PEM_ID, PEM_AANGEMAAKTOP, PEM_FLAGS, PEM_HANDTEKENINGVAN_FK,
       PEM_INSTELLING_FK, PEM_OMGEVING, PEM_STATUS, PEM_TYPEMELDING, PEM_VERANDERDDOOR, PEM_VERANDERDOP,
       PEM_METHOD, J_INTEGER2 AS BATCHID, IS_CODE, GB_NAAM AS AANGEMAAKTDOOR, PS_NAAM, PS_VOORNAAM,
       PS_STAMBOEKNUMMER, PS_CODE
FROM JOBDATA
JOIN PERSONAMELDING ON PEM_ID = J_INTEGER1
LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = PEM_INSTELLING_FK
LEFT JOIN GEBRUIKER ON GB_ID = PEM_AANGEMAAKTDOOR_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :JOBTYPE AND (:PEM_STATUS = -1 OR PEM_STATUS = :PEM_STATUS)
ORDER BY PS_NAAM, PS_VOORNAAM, PEM_ID, J_ID

-- What the institutions of an institution group do with a notification
-- once it was sent (and when it is made), one row per institution.
-- provider: DSPSelectIGPersonaSettings
-- params: AID integer default -1
-- rights: *
SELECT IS_ID, IS_PERSONALIVECALL, IS_PERSONACREATEMELDINGDOCSIGN, IS_PERSONACREATEMELDINGMAIL,
       IS_PERSONACREATEMELDINGPRINT, IS_PERSONASENDMELDINGDOCSIGN, IS_PERSONASENDMELDINGMAIL,
       IS_PERSONASENDMELDINGPRINT
FROM INSTELLING
WHERE IS_ID IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :AID)
ORDER BY IS_ID

-- The same for the institutions of a school group.
-- provider: DSPSelectSGPersonaSettings
-- params: AID integer default -1
-- rights: *
SELECT IS_ID, IS_PERSONALIVECALL, IS_PERSONACREATEMELDINGDOCSIGN, IS_PERSONACREATEMELDINGMAIL,
       IS_PERSONACREATEMELDINGPRINT, IS_PERSONASENDMELDINGDOCSIGN, IS_PERSONASENDMELDINGMAIL,
       IS_PERSONASENDMELDINGPRINT
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE SC_SCHOLENGEMEENSCHAP_FK = :AID
ORDER BY IS_ID

-- The same for the institutions of a governing body.
-- provider: DSPSelectIMPersonaSettings
-- params: AID integer default -1
-- rights: *
SELECT IS_ID, IS_PERSONALIVECALL, IS_PERSONACREATEMELDINGDOCSIGN, IS_PERSONACREATEMELDINGMAIL,
       IS_PERSONACREATEMELDINGPRINT, IS_PERSONASENDMELDINGDOCSIGN, IS_PERSONASENDMELDINGMAIL,
       IS_PERSONASENDMELDINGPRINT
FROM INSTELLING
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
WHERE SC_INRICHTENDEMACHT_FK = :AID
ORDER BY IS_ID

-- The notifications of one send run with the given status, with the staff
-- member's address for the mail and the stored request for the fiche.
-- provider: DPSPersonaSelectMeldingenVanBatch
-- params: BatchID integer default -1, Status integer default 2
-- rights: TPSPersonaVersturenMeldingenPerISForm|TPSPersonaVersturenMeldingenPerIGForm|TPSPersonaVersturenMeldingenPerSGForm|TPSPersonaVersturenMeldingenPerIMForm
SELECT PEM_ID, PEM_INSTELLING_FK, PEM_REQUESTDATA, PEM_TYPEMELDING, PS_NAAM, PS_VOORNAAM, PS_EMAIL, PS_ID,
       PEM_HANDTEKENINGVAN_FK, PEM_METHOD, PEM_FLAGS
FROM PERSONAMELDING
JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK
WHERE PEM_BATCHID = :BatchID AND PEM_STATUS = :Status
ORDER BY PEM_INSTELLING_FK, PEM_ID

-- The staff members of an institution with their plage hours in a school
-- year, as job 42 listed them; the hours may be changed.
-- provider: DSPRL10InGroep
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   rights: *
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_TEXT1, J_TEXT2, J_TEXT3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 42
ORDER BY J_TEXT2, J_TEXT1, J_ID
