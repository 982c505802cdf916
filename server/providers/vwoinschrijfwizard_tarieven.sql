-- The tariffs, prerequisites and register checks of the enrolment wizard's
-- courses page: the tariffs offered to a participant of an age (an open
-- validity bound counts as 1 January 1900 or 31 December 2999), in the
-- order of their code as a number (codes that are no number first), the result
-- rows of the prerequisite check (job 317), the earlier enrolments Davinci
-- knows since a school year (job 483, record type 0), and the materials and
-- competences of an organised module variant.

-- provider: DSPIWVWOTarief
-- params: LEEFTIJD integer default -1
-- rights: *
-- fields: VTA_AANVANGSDATUM date readonly, VTA_EINDDATUM date readonly
SELECT VTA_ID, VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN, VTA_BEDRAGUITFONDS,
       COALESCE(VTA_AANVANGSDATUM, '1900-01-01') AS VTA_AANVANGSDATUM,
       COALESCE(VTA_EINDDATUM, '2999-12-31') AS VTA_EINDDATUM, VTA_MINIMUMLEEFTIJD, VTA_MAXIMUMLEEFTIJD
FROM VWOTARIEF
WHERE COALESCE(VTA_GEANNULEERD, '-') <> '+'
  AND (:LEEFTIJD < 0 OR VTA_MINIMUMLEEFTIJD IS NULL OR VTA_MINIMUMLEEFTIJD <= :LEEFTIJD)
  AND (:LEEFTIJD < 0 OR VTA_MAXIMUMLEEFTIJD IS NULL OR VTA_MAXIMUMLEEFTIJD = 0 OR VTA_MAXIMUMLEEFTIJD >= :LEEFTIJD)
ORDER BY CASE WHEN VTA_CODE <> '' AND REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
              REPLACE(VTA_CODE, '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''),
              '8', ''), '9', '') = '' THEN LENGTH(LTRIM(VTA_CODE, '0')) ELSE -1 END,
         VTA_CODE, VTA_AANVANGSDATUM, VTA_ID

-- Record types: 1 a prerequisite not met (J_MEMO the reason), 2 a module
-- without prerequisites, 3 a prerequisite met, 4 (the check of classes) a
-- class without participants. The wizard's rows: J_INTEGER1 the organised
-- module variant, J_LONGTEXT1 its module code (8 characters) and name, in
-- the order of the variants. The rows of the check of classes, in the
-- order the job wrote them: J_INTEGER4 the class's organised module
-- variant, J_INTEGER3 the participant (J_LONGTEXT3 his text), J_INTEGER2
-- his stay in the school, J_INTEGER1 and J_LONGTEXT1 the official module,
-- J_MEMO the required module or group; with the participant's identity.
-- provider: DSPIWVWOVoorvereistenCheck
-- params: JOBID integer default -1 alias J_JOBID
-- rights: *
-- fields: LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly, LL_GEBOORTEDATUM date readonly, IU_ID integer readonly, LL_RIJKSREGISTERNR varchar(20) readonly, LL_BISNUMMER varchar(11) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_LONGTEXT1,
       J_LONGTEXT3, J_MEMO, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, J_INTEGER2 AS IU_ID, LL_RIJKSREGISTERNR,
       LL_BISNUMMER, SC_INSTELLINGSNUMMER
FROM JOBDATA
LEFT JOIN LEERLING ON J_INTEGER4 IS NOT NULL AND LL_ID = J_INTEGER3
LEFT JOIN INUIT ON J_INTEGER4 IS NOT NULL AND IU_ID = J_INTEGER2
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE J_JOBID = :JOBID AND J_JOBTYPE = 317
ORDER BY CASE WHEN J_INTEGER4 IS NULL THEN J_INTEGER1 ELSE 0 END, J_ID

-- The school year of an enrolment is the calendar year of its 1 September.
-- provider: DSPVWOLiveCallsControlePlaatsingen
-- params: JOBID integer default -1 alias J_JOBID, JOBTYPE integer default 483, TypeRecord integer default 0, VanafSchooljaarInschrijving varchar(10)
-- rights: *
-- fields: INGMODULEVARIANT integer, VMV_CODE varchar(50), VOM_CODE varchar(50), VOM_OMSCHRIJVING varchar(255), VWA_CODE varchar(50)
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER3 AS INGMODULEVARIANT, J_TEXT4 AS VMV_CODE,
       J_TEXT10 AS VOM_CODE, J_EXTRALONGTEXT2 AS VOM_OMSCHRIJVING, J_LONGTEXT2 AS VWA_CODE
FROM JOBDATA
WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :TypeRecord
  AND J_DATE1 IS NOT NULL
  AND CAST(SUBSTR(CAST(J_DATE1 AS VARCHAR(10)), 1, 4) AS INTEGER)
      - CASE WHEN CAST(SUBSTR(CAST(J_DATE1 AS VARCHAR(10)), 6, 2) AS INTEGER) < 9 THEN 1 ELSE 0 END
      >= CAST(COALESCE(:VanafSchooljaarInschrijving, '0') AS INTEGER)
ORDER BY J_DATE1, J_ID

-- provider: DSPIWIngModuleVariantDetails
-- params: imv_id integer default -1
-- rights: *
SELECT IMD_ID, IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE, IMD_OMSCHRIJVING, IMD_KOSTPRIJS, IMD_AANTAL
FROM VWOINGMODULEVARIANTDETAIL
WHERE IMD_INGMODULEVARIANT_FK = :imv_id
ORDER BY IMD_RECORDTYPE, IMD_ID
