-- Absence codes of the first tables and adult-education lesson moments.

-- The absence codes of one institution (IS_ID), of all with -1.
-- provider: DSPAbsentieCodes
-- params: IS_ID integer default -1
-- rights: *
-- table: ABSENTIECODE   key: AC_ID   generator: GEN_ABSENTIECODE   owner: TAbsentieCodeForm
SELECT AC_ID, AC_CODE, AC_ZEROZU, AC_DISCIMUS, AC_VOORRANG, AC_OMSCHRIJVING
FROM ABSENTIECODE
WHERE :IS_ID = -1 OR AC_INSTELLING_FK = :IS_ID
ORDER BY AC_CODE

-- The lesson moments of one class, older tables.
-- provider: DSPKlasmomenten
-- params: KL_ID integer default -1
-- table: KLASMOMENT   key: KM_ID   generator: GEN_KLASMOMENT   rights: TKlasmomentForm
SELECT KM_ID, KM_KLAS_FK, KM_DATUM, KM_VERVALT, KM_VANUUR, KM_TOTUUR, KM_LESUREN, KM_KLASEENHEID_FK,
       KM_TRIMESTER, KM_LESMOMENT, KM_VERANDERDDOOR, KM_VERANDERDOP
FROM KLASMOMENT
WHERE :KL_ID = -1 OR KM_KLAS_FK = :KL_ID
ORDER BY KM_DATUM, KM_VANUUR, KM_ID

-- The lesson moments of one class, newer tables.
-- provider: DSPVWOLesmomenten
-- params: KL_ID integer default -1
-- table: VWOLESMOMENT   key: VWL_ID   generator: GEN_VWOLESMOMENT   rights: TVWOLesmomentForm
SELECT VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_FLAGS, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_INGMODULEVARIANT_FK,
       VWL_TRIMESTER, VWL_VERANDERDDOOR, VWL_VERANDERDOP
FROM VWOLESMOMENT
WHERE :KL_ID = -1 OR VWL_KLAS_FK = :KL_ID
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_ID

-- provider: DSPOnderwijsAfwezigheidsCodes
-- rights: *
-- table: ONDERWIJSAFWEZIGHEIDSCODE   key: OC_ID   generator: GEN_ONDERWIJSAFWEZIGHEIDSCODE   owner: TOnderwijsAfwezigheidsCodeForm
SELECT OC_ID, OC_CODE, OC_KBICODE, OC_VERIFICATIECODE, OC_OMSCHRIJVING, OC_KLEUR, OC_FLAGS
FROM ONDERWIJSAFWEZIGHEIDSCODE
ORDER BY OC_ID
