-- What the class job executors, the arts-school pupil selection and the
-- list of refused Davinci deletions read: the classes with lessons in a
-- period, the arts-school institutions with what they organise (locations,
-- administrative groups, options, subjects, study directions, classes and
-- teachers) and the job rows of the Davinci deletions.

-- The classes of the institutions of a school whose lessons fall in the
-- period (a class without its own lesson dates has those of its school
-- year); KL_SELECTED is the screen's own tick.
-- provider: DSPBrowseOSPKlasInPeriode
-- params: SC_ID integer default -1, EindDatum date, BeginDatum date
-- fields: KL_SELECTED char(1) readonly
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_TRAJECT_FK, KL_TRAJECTCODE, KL_LESVAN, KL_LESTOT,
       '-' AS KL_SELECTED
FROM KLAS
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND COALESCE(KL_LESVAN, SJ_GELDIGVAN) <= :EindDatum
  AND COALESCE(KL_LESTOT, SJ_GELDIGTOT) >= :BeginDatum
ORDER BY KL_CODE, KL_ID

-- The adult-education classes of an institution whose lesson period
-- overlaps the period, with their location; VWK_SELECTED is the screen's
-- own tick.
-- provider: DSPBrowseVWOKlasInPeriode
-- params: IS_ID integer default -1, EindDatum date, BeginDatum date
-- fields: VWK_SELECTED char(1) readonly
-- rights: *
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, '-' AS VWK_SELECTED, VWK_VESTIGINGSPLAATS_FK
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID
  AND VWK_VAN <= :EindDatum
  AND VWK_TOT >= :BeginDatum
ORDER BY VWK_CODE, VWK_ID

-- The arts-school institutions (main structure 316; the institution's own
-- until the official table is loaded).
-- provider: DSPBrowseDKOInstelling
-- rights: *
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_GEMEENTE_FK,
       GM_POSTNUMMER, GM_DEELGEMEENTE, GM_POSTCODE, SC_INRICHTENDEMACHT_FK
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) = '316'
ORDER BY IS_CODE

-- The establishment locations of an institution, with the Davinci location
-- each belongs to.
-- provider: DSPSelectVPPerIS
-- params: IS_ID integer default -1
-- rights: *
SELECT VP_ID, VP_CODE, VP_NAAM, VP_INSTELLING_FK, VP_INSTELLING_FK AS IS_ID, VP_DISCIMUSNUMMER,
       VP_VWOVESTIGINGSPLAATS_FK, VP_STRAAT, VP_NUMMER, VP_BUS, VP_GEMEENTE_FK
FROM VESTIGINGSPLAATS
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY VP_CODE, VP_NAAM

-- The administrative groups an institution organises, with their validity,
-- the option's letter (AG_DKOOPTIE) and the domain's code (AG_DOMEIN).
-- provider: DSPDKOSelectIngAdmGroep
-- params: IS_ID integer default -1
-- rights: *
-- fields: AG_DKOOPTIE varchar(120), AG_DOMEIN varchar(20)
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, AG_DKODOMEIN_FKP, AG_DKOGRAAD_FKP,
       AG_LEERJAAR_FKP, AG_DKOSECTIE_FKP, AG_DKOOPTIE_FKP, AG_DKOOPTIEONDERVERDELING_FKP,
       AG_DKOSTUDIERICHTING_FKP, AG_GELDIGVAN, AG_GELDIGTOT, OA.P_EXTRA AS AG_DKOOPTIE, DMN.P_CODE AS AG_DOMEIN
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
LEFT JOIN PARMTAB OA ON OA.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB DMN ON DMN.P_ID = AG_DKODOMEIN_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
ORDER BY AG_CODE, AG_ID

-- The options (code table "DKOA") of the administrative groups an
-- institution organises on the date (without a date: on any date), with
-- the domain of the group.
-- provider: DKOSelectIngOptie
-- params: IS_ID integer default -1, Werkdatum date
-- fields: DOMEIN_ID integer
-- rights: *
SELECT DISTINCT P_ID, P_CODE, P_OMSCHRIJVING, P_EXTRA, AG_DKODOMEIN_FKP AS DOMEIN_ID
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
JOIN PARMTAB ON P_ID = AG_DKOOPTIE_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
  AND (:Werkdatum IS NULL
       OR ((AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= :Werkdatum)
           AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= :Werkdatum)))
ORDER BY P_CODE

-- The subjects an institution organises, with the validity of their
-- official subject.
-- provider: DSPDKOSelectIngVak
-- params: IS_ID integer default -1
-- rights: *
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_OFFICIEELVAK_FK, IV_INSTELLING_FK, IV_FLAGS,
       OV_BEGINDATUM, OV_EINDDATUM
FROM INGERICHTVAK
LEFT JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID

-- The teachers with a service contract at a school in the period, one row
-- per contract.
-- provider: DSPDKOBrowseLeerkrachtenInJaar
-- params: SC_ID integer default -1, BeginDatum date, Einddatum date
-- rights: *
SELECT DV_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :Einddatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
ORDER BY PS_CODE, DV_ID

-- The classes of an institution in the school year that holds the date.
-- provider: DSPSelectKlas
-- params: IS_ID integer default -1, STARTDAT date
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK, KL_SCHOOLJAAR_FK
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :STARTDAT AND SJ_GELDIGEXT >= :STARTDAT
ORDER BY KL_CODE, KL_ID

-- The study directions (code table "DKRI") of the administrative groups an
-- institution organises on the date (without a date: on any date), with
-- their own validity.
-- provider: DSPDKOSelectINGStudierichting
-- params: IS_ID integer default -1, Werkdatum date
-- rights: *
SELECT DISTINCT P_ID, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_GELDIGVAN, P_GELDIGTOT
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
JOIN PARMTAB ON P_ID = AG_DKOSTUDIERICHTING_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
  AND (:Werkdatum IS NULL
       OR ((AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= :Werkdatum)
           AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= :Werkdatum)))
ORDER BY P_CODE

-- The deletions Davinci refused or that failed, as job 377 listed them;
-- the screen changes only the tick J_BOOLEAN1.
-- provider: DSPVWODavinciSyncDeletes
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BIGINT1, J_TEXT1, J_TEXT2, J_SHORTTEXT1, J_SHORTTEXT2,
       J_EXTRALONGTEXT3, J_MEMO, J_BOOLEAN1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 377
ORDER BY J_ID
