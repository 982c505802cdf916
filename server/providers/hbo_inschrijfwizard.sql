-- What the HBO5 enrolment wizard reads and writes besides the ordinary
-- wizard's providers, and the enrolment wizard's sub-municipality choice
-- and fingerprint templates.

-- The trajectory parts a pupil can be enrolled for.
-- provider: DSPSelectHBOTrajectDeel
-- rights: THBOInschrijfWizardForm
SELECT HTD_ID, HTD_CODE, HTD_OMSCHRIJVING, HTD_FLAGS
FROM HBOTRAJECTDEEL
ORDER BY HTD_CODE

-- The course units of a trajectory part with the unit the institution
-- organised for the period (HIO_ID -1 when it organised none).
-- provider: DSPSelectOLODSInschijfWizard
-- rights: THBOInschrijfWizardForm
-- params: IS_ID integer default -1, HTD_ID integer default -1, STARTDATUM date, EINDDATUM date
-- fields: HIO_ID integer readonly
SELECT HO_ID, HO_CODE, HO_BESCHRIJVING,
       COALESCE((SELECT MIN(HIO_ID) FROM HBOINGOPLONDERDEEL
                 WHERE HIO_HBOOPLONDERDEEL_FK = HO_ID AND HIO_INSTELLING_FK = :IS_ID
                   AND HIO_STARTDATUM <= :EINDDATUM AND HIO_EINDDATUM >= :STARTDATUM), -1) AS HIO_ID
FROM HBOOLODTRAJECTDEEL
JOIN HBOOPLONDERDEEL ON HO_ID = HIT_HBOOPLONDERDEEL_FK
WHERE HIT_HBOTRAJECTDEEL_FK = :HTD_ID
ORDER BY HO_CODE, HO_ID

-- The HBO5 enrolments of an enrolment; without one (IU_ID -1) those of
-- every enrolment of pupil LL_ID (a screen opened on a pupil alone).
-- provider: DSPHBOINSCHRIJVING
-- params: IU_ID integer default -1, LL_ID integer default -1
-- table: HBOINSCHRIJVING   key: HBI_ID   generator: GEN_HBOINSCHRIJVING   rights: THBOInschrijfWizardForm|THBOInschrijvingForm   owner: THBOInschrijfWizardForm
SELECT HBI_ID, HBI_INUIT_FK, HBI_DATUMINSCHRIJVING, HBI_DATUMUITSCHRIJVING, HBI_KLASCOHESIECODE, HBI_FLAGS,
       HBI_OPGENOMENSTUDIEPUNTEN, HBI_BEHAALDESTUDIEPUNTEN, HBI_REEDSVERWORVENSTUDIEPUNTEN,
       HBI_VERANDERDDOOR, HBI_VERANDERDOP
FROM HBOINSCHRIJVING
WHERE HBI_INUIT_FK = :IU_ID
   OR (:IU_ID = -1 AND :LL_ID <> -1
       AND HBI_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :LL_ID))
ORDER BY HBI_ID

-- The course-unit careers of an HBO5 enrolment, with the code and
-- description of the organised unit and the description of the final
-- result (code table "ORES").
-- provider: DSPHBOLOOPBAAN
-- params: INSCHRIJVING integer default -1
-- table: HBOLOOPBAAN   key: HLB_ID   generator: GEN_HBOLOOPBAAN   rights: THBOInschrijfWizardForm|THBOInschrijvingForm   owner: THBOInschrijfWizardForm
-- fields: HIO_CODE varchar(25) readonly, HIO_OMSCHRIJVING varchar(50) readonly, EINDRESULTAAT varchar(255) readonly
SELECT (SELECT HIO_CODE FROM HBOINGOPLONDERDEEL WHERE HIO_ID = HLB_HBOINGOPLONDERDEEL_FK) AS HIO_CODE,
       (SELECT HIO_BESCHRIJVING FROM HBOINGOPLONDERDEEL WHERE HIO_ID = HLB_HBOINGOPLONDERDEEL_FK) AS HIO_OMSCHRIJVING,
       (SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = HLB_EINDRESULTAAT_FKP) AS EINDRESULTAAT,
       HLB_PUNTEN, HLB_STAGEPUNTEN, HLB_TOLERANTIEPUNTEN, HLB_VAN, HLB_TOT, HLB_ID, HLB_HBOINSCHRIJVING_FK,
       HLB_HBOINGOPLONDERDEEL_FK, HLB_HBOKLAS_FK, HLB_EINDRESULTAAT_FKP, HLB_FLAGS, HLB_VERANDERDDOOR, HLB_VERANDERDOP
FROM HBOLOOPBAAN
WHERE HLB_HBOINSCHRIJVING_FK = :INSCHRIJVING
ORDER BY HLB_ID

-- The fingerprint templates of a pupil. The templates are stored sealed and
-- read back only as whether one is set: the screens write them and never
-- see them again.
-- provider: DSPLeerlingBioMetrie
-- params: LL_ID integer default -1
-- table: LEERLINGBIOMETRIE   key: BMT_ID   generator: GEN_LEERLINGBIOMETRIE   owner: TLeerlingBrowseForm
-- rights: TInschrijvingsWizardForm|TLeerlingCardDefForm|TSearchLLCardDefForm
-- scope: BMT_SOURCE_FK IS NOT NULL
-- fields: BMT_TEMPLATEDATA varchar(1024) sealed
SELECT BMT_ID, BMT_SOURCE_FK, BMT_TEMPLATETYPE, BMT_TEMPLATEDATA, BMT_VERANDERDDOOR, BMT_VERANDERDOP
FROM LEERLINGBIOMETRIE
WHERE BMT_SOURCE_FK = :LL_ID
ORDER BY BMT_TEMPLATETYPE, BMT_ID

-- The sub-municipalities of a merged municipality (upper case) with a
-- postal code.
-- provider: DSPselectDeelgemeente
-- rights: *
-- params: fusiegemeente varchar(80), postnummer varchar(10)
SELECT GM_ID, GM_DEELGEMEENTE, GM_POSTNUMMER
FROM GEMEENTE
WHERE UPPER(COALESCE(GM_FUSIEGEMEENTE, GM_HOOFDGEMEENTE)) = :fusiegemeente AND GM_POSTNUMMER = :postnummer
ORDER BY GM_DEELGEMEENTE, GM_ID
