-- The staff-platform configuration of an institution: which notification
-- kinds go out at once, are offered for signing, mailed or printed when a
-- notification is made or sent, and the pending notifications whose
-- platform ids the institution fetches when the platform is switched on.

-- provider: DSPPersonaConfiguratie
-- params: IS_ID integer default -1
-- table: INSTELLING   key: IS_ID   rights: TISPersonaConfiguratieForm
-- scope: IS_ID <> 0
SELECT IS_ID, IS_FLAGS2, IS_PERSONALIVECALL, IS_PERSONACREATEMELDINGDOCSIGN, IS_PERSONACREATEMELDINGMAIL,
       IS_PERSONACREATEMELDINGPRINT, IS_PERSONASENDMELDINGDOCSIGN, IS_PERSONASENDMELDINGMAIL,
       IS_PERSONASENDMELDINGPRINT, IS_PERSONAMAILTEKST, IS_VERANDERDDOOR, IS_VERANDERDOP
FROM INSTELLING
WHERE IS_ID = :IS_ID

-- The notifications of the institution that still wait to be sent.
-- provider: DSPSelectpersonaInitInstelling
-- params: IS_ID integer default -1
-- rights: TISPersonaConfiguratieForm
SELECT PEM_ID
FROM PERSONAMELDING
WHERE PEM_INSTELLING_FK = :IS_ID AND PEM_STATUS = 0
ORDER BY PEM_ID
