-- The absences view of a pupil's follow-up file: the actions taken on the
-- pupil's B-codes in the school year of the work date, the pupil's
-- collected half days per code, the staff in service of the school and the
-- contact persons of a kind ("MCLB": the pupil guidance centre) of the
-- school's institutions, who may be the person of an action. (The absences,
-- codes and careers come from "DSPLeerlingAfwezig",
-- "DSPSelectAfwezigheidsCode" and "DSPLeerlingAfwLoopbaan".)

-- provider: DSPLLOAfwActies
-- params: LL_ID integer default -1, WERKDATUM date
-- table: LEERLINGAFWACTIE   key: AO_ID   generator: GEN_LEERLINGAFWACTIE   rights: TLLOAfwezigForm
-- scope: AO_LEERLING_FK IS NOT NULL
-- fields: LL_ID integer readonly
SELECT AO_ID, AO_LEERLING_FK, AO_DATUM, AO_ACTIE, AO_PERSOON, AO_VERANDERDDOOR, AO_VERANDERDOP,
       AO_LEERLING_FK + 0 AS LL_ID
FROM LEERLINGAFWACTIE
JOIN SCHOOLJAAR ON SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGEXT >= :WERKDATUM
WHERE AO_LEERLING_FK = :LL_ID AND AO_DATUM >= SJ_GELDIGVAN AND AO_DATUM <= SJ_GELDIGEXT
ORDER BY AO_DATUM DESC, AO_ID DESC

-- The pupil's collected half days from DatumVan to DatumTot in the
-- enrolments of the institution's school, per code: the Zerozu code
-- (Telwijze 0), the institution's own code (1) or the Discimus code (2).
-- provider: DSPLLOAfwTellingCodes
-- params: ISID integer default -1, LLID integer default -1, TELWIJZE integer default 1, DATUMVAN date, DATUMTOT date
-- rights: TLLOAfwezigForm
-- fields: IS_ID integer readonly, LL_ID integer readonly, CODE varchar(5) readonly, AANTAL integer readonly
SELECT IS_ID, LL_ID, CODE, COUNT(*) AS AANTAL
FROM (SELECT IS_ID, LAF_LEERLING_FK AS LL_ID,
             CASE WHEN :TELWIJZE = 0 THEN LAF_CODE WHEN :TELWIJZE = 2 THEN LAF_CODEDISCIMUS ELSE LAF_CODEEIGEN END AS CODE
      FROM LEERLINGAFWEZIGHEID
      JOIN INUIT ON IU_ID = LAF_INUIT_FK
      JOIN INSTELLING ON IS_ID = :ISID AND IS_SCHOOL_FK = IU_SCHOOL_FK
      WHERE LAF_LEERLING_FK = :LLID AND LAF_DATUM >= :DATUMVAN AND LAF_DATUM <= :DATUMTOT) HALVEDAGEN
WHERE CODE IS NOT NULL
GROUP BY IS_ID, LL_ID, CODE
ORDER BY CODE

-- The staff members in service of a school on the date, once each with
-- the institution of their first service.
-- provider: DSPLLOSelectPSIndienst
-- params: SC_ID integer default -1, DATUM date
-- rights: TLLOAfwezigForm
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, PS_ID,
       SC_ID, IS_ID
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND DV_ID = (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D
                WHERE D.DV_PERSONEEL_FK = PS_ID AND D.DV_SCHOOL_FK = :SC_ID
                  AND (D.DV_VAN IS NULL OR :DATUM IS NULL OR D.DV_VAN <= :DATUM)
                  AND (D.DV_TOT IS NULL OR :DATUM IS NULL OR D.DV_TOT >= :DATUM))
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The contact persons of one kind of the institutions of a school.
-- provider: DSPLLOSelectISCP
-- params: SC_ID integer default -1, TYPECP varchar(10)
-- rights: TLLOAfwezigForm
SELECT IC_ID, IC_NAAM, IC_TELEFOON, IC_VOORNAAM
FROM INSTELLINGCP
JOIN INSTELLING ON IS_ID = IC_INSTELLING_FK
JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP AND TP.P_CODE = :TYPECP
WHERE IS_SCHOOL_FK = :SC_ID
ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID
