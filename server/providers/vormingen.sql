-- Trainings of staff members and staff photos.

-- The trainings of a staff member, oldest first, with his name.
-- PERSBETAALT, PERSBETAALTGEDEELT: bits 0 and 1 of VTO_FLAGS as 1 or 0.
-- provider: DSPPersoneelVormingen
-- params: PS_ID integer default -1
-- table: VORMING   key: VTO_ID   generator: GEN_VORMING   rights: TPersoneelVormingenForm
-- fields: PERSBETAALT integer readonly, PERSBETAALTGEDEELT integer readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly
SELECT VTO_ID, VTO_PERSONEEL_FK, VTO_VAN, VTO_TOT, VTO_AANTALVOLUMES, VTO_OMSCHRIJVING, VTO_ORGANISATOR,
       VTO_ATTEST_FKP, VTO_ATTESTOMSCHRIJVING, VTO_FLAGS, VTO_BEDRAGPERSONEEL,
       CASE WHEN (VTO_FLAGS & 1) <> 0 THEN 1 ELSE 0 END AS PERSBETAALT,
       CASE WHEN (VTO_FLAGS & 2) <> 0 THEN 1 ELSE 0 END AS PERSBETAALTGEDEELT,
       PS_NAAM, PS_VOORNAAM, VTO_VERANDERDDOOR, VTO_VERANDERDOP
FROM VORMING
JOIN PERSONEEL ON PS_ID = VTO_PERSONEEL_FK
WHERE VTO_PERSONEEL_FK = :PS_ID
ORDER BY VTO_VAN, VTO_ID

-- The details of a training, one per service contract.
-- provider: DSPPersVormingenDetails
-- params: VTO_ID integer default -1
-- table: VORMINGDETAIL   key: VTD_ID   generator: GEN_VORMINGDETAIL   rights: TPersoneelVormingenForm
SELECT VTD_ID, VTD_VORMING_FK, VTD_DIENSTVERBAND_FK, VTD_INLESOPDRACHT, VTD_RELEVANTIE_FKP, VTD_OPMERKING,
       VTD_BEDRAGSCHOOL, VTD_FLAGS, VTD_VERANDERDDOOR, VTD_VERANDERDOP
FROM VORMINGDETAIL
WHERE VTD_VORMING_FK = :VTO_ID
ORDER BY VTD_ID

-- The service contracts of a staff member with their institution.
-- provider: DSPSelectDVvanPS
-- params: PS_ID integer default -1
-- rights: TPersoneelVormingenForm
SELECT DV_ID, DV_VAN, DV_TOT, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, DV_ACTIEF, DV_PERSONEEL_FK, DV_SCHOOL_FK,
       IS_ID, SC_ID
FROM DIENSTVERBAND
LEFT JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
WHERE DV_PERSONEEL_FK = :PS_ID
ORDER BY DV_VAN, DV_ID

-- The trainings that staff members of an institution began in a period,
-- with what the school paid for their contracts in that institution.
-- provider: DSPOverzichtVormingen
-- params: IS_ID integer default -1, begindatum date, einddatum date
-- rights: TPSOverzichtVormingenForm
-- fields: NAAMVOLLEDIG varchar(101), VTD_BEDRAGSCHOOL currency
SELECT PS_ID, PS_NAAM || ' ' || PS_VOORNAAM AS NAAMVOLLEDIG, VTO_ID, VTO_VAN, VTO_TOT, VTO_OMSCHRIJVING,
       VTO_ATTESTOMSCHRIJVING,
       (SELECT SUM(VTD_BEDRAGSCHOOL) FROM VORMINGDETAIL
          JOIN DIENSTVERBAND D ON D.DV_ID = VTD_DIENSTVERBAND_FK
         WHERE VTD_VORMING_FK = VTO_ID
           AND (D.DV_INSTELLING_FK = IS_ID OR (D.DV_INSTELLING_FK IS NULL AND D.DV_SCHOOL_FK = IS_SCHOOL_FK)))
           AS VTD_BEDRAGSCHOOL
FROM VORMING
JOIN PERSONEEL ON PS_ID = VTO_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE VTO_VAN >= :begindatum AND VTO_VAN <= :einddatum
  AND EXISTS (SELECT 1 FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)))
ORDER BY VTO_VAN, PS_NAAMSORT, PS_VOORNAAMSORT, VTO_ID

-- The staff of job 487 with the tick (J_BOOLEAN1) the user sets.
-- provider: DSPVormingInGroep
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer default 487 alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: PS_ID integer readonly, PS_CODE varchar(10) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_VOORNAAM varchar(50) readonly, PS_NAAM varchar(50) readonly, PS_NAAMSORT varchar(80) readonly, PS_VOORNAAMSORT varchar(80) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM,
       PS_NAAMSORT, PS_VOORNAAMSORT
FROM JOBDATA
JOIN PERSONEEL ON PS_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, J_ID

-- Staff in service in an institution on the work date with the name of
-- their photo file; only the photo is changed here.
-- provider: DSPPersoneelFoto
-- params: IS_ID integer default -1, WerkDatum date
-- table: PERSONEEL   key: PS_ID   rights: TPersoneelFotoForm
-- scope: PS_ID IS NOT NULL
SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_FOTO
FROM PERSONEEL
WHERE EXISTS (SELECT 1 FROM DIENSTVERBAND JOIN INSTELLING ON IS_ID = :IS_ID
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
                 AND (DV_VAN IS NULL OR DV_VAN <= :WerkDatum)
                 AND (DV_TOT IS NULL OR DV_TOT >= :WerkDatum))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- Staff with a service contract in an institution that runs in part of a
-- period, one row per contract, with the name of their photo file.
-- provider: DSPPersoneelmetFoto
-- params: IS_ID integer default -1, BeginDatum date, EindDatum date
-- rights: TPersoneelFotoInKastForm
SELECT PS_CODE, PS_ID, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FOTO, DV_ID,
       DV_ACTIEF
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = :IS_ID
WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK))
  AND (DV_VAN IS NULL OR DV_VAN <= :EindDatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID, DV_ID
