-- The results print of an organised training variant: its classes, the
-- participants job 356 "VWO Afdruk Resultaten" lists for the variant, a
-- class and a period (record type 1, ticked in J_BOOLEAN1 and saved at
-- once), and the report rows the job writes for the ticked participants
-- (record type 2). Job rows are written by the user who holds the job; the
-- job checks the screen's right.

-- The classes given for the organised training variant: linked to it, or
-- holding one of its organised module variants.
-- provider: DSPSelectVWOKlasIngOplVar
-- params: CIO_ID integer default -1
-- rights: TVWOAfdrukResultatenForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT
FROM VWOKLAS
WHERE EXISTS (SELECT 1 FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = VWK_ID AND VKO_INGOPLEIDINGVARIANT_FK = :CIO_ID)
   OR EXISTS (SELECT 1 FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VWK_ID AND IMV_INGOPLEIDINGSVARIANT_FK = :CIO_ID)
ORDER BY VWK_CODE, VWK_VAN, VWK_ID

-- The participants of job 356, one row per participant and class.
-- provider: DSPVWOAfdrukResultaten
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_SELECTED char(1) column J_BOOLEAN1, CIO_ID integer readonly, VWK_ID integer readonly
-- fields: VWK_CODE varchar(50) readonly, VWK_OMSCHRIJVING varchar(255) readonly, VWK_VAN date readonly
-- fields: VWK_TOT date readonly, LL_ID integer readonly, LL_NAAM varchar(80) readonly
-- fields: LL_VOORNAAM varchar(80) readonly, LL_GEBOORTEDATUM date readonly, VO_ID integer readonly
-- fields: VO_CODE varchar(50) readonly, VO_OMSCHRIJVING varchar(255) readonly, VOO_ID integer readonly
-- fields: VOO_CODE varchar(50) readonly, VOO_OMSCHRIJVING varchar(255) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1 AS LL_SELECTED, J_INTEGER1 AS CIO_ID, J_INTEGER2 AS VWK_ID,
       J_TEXT1 AS VWK_CODE, J_EXTRALONGTEXT1 AS VWK_OMSCHRIJVING, J_DATE1 AS VWK_VAN, J_DATE2 AS VWK_TOT,
       J_INTEGER3 AS LL_ID, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM, J_DATE3 AS LL_GEBOORTEDATUM,
       J_INTEGER4 AS VO_ID, J_TEXT2 AS VO_CODE, J_EXTRALONGTEXT2 AS VO_OMSCHRIJVING, J_INTEGER5 AS VOO_ID,
       J_TEXT3 AS VOO_CODE, J_EXTRALONGTEXT3 AS VOO_OMSCHRIJVING
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 356 AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_LONGTEXT3, J_LONGTEXT4, J_INTEGER3, J_ID

-- The rows of the report "Resultaten": per ticked participant (in name
-- order) his career lines in the training variant or the whole training.
-- provider: DSPVWOAfdrukResultatenRapport
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
-- fields: VOLGNR integer, LL_ID integer, LL_NAAM varchar(80), LL_VOORNAAM varchar(80), LL_GEBOORTEDATUM date
-- fields: IU_STAMBOEKNUMMER varchar(10), INSTELLING varchar(80), VO_CODE varchar(50), VO_OMSCHRIJVING varchar(255)
-- fields: VOO_CODE varchar(50), VOO_OMSCHRIJVING varchar(255), VOM_CODE varchar(50), VOM_OMSCHRIJVING varchar(255)
-- fields: VWK_CODE varchar(50), VL_ID integer, VL_VAN date, VL_TOT date, VL_STOPZETTINGSDATUM date
-- fields: SCORE varchar(10), SCORETWEEDEZIT varchar(10), VL_SCORETEKST varchar(50), RESULTAAT_CODE varchar(50)
-- fields: RESULTAAT varchar(80), TWEEDEZIT char(1), GEDELIBEREERD char(1)
SELECT J_ID, J_INTEGER3 AS VOLGNR, J_INTEGER1 AS LL_ID, J_LONGTEXT1 AS LL_NAAM, J_LONGTEXT2 AS LL_VOORNAAM,
       J_DATE1 AS LL_GEBOORTEDATUM, J_SHORTTEXT3 AS IU_STAMBOEKNUMMER, J_LONGTEXT4 AS INSTELLING,
       J_TEXT2 AS VO_CODE, J_EXTRALONGTEXT1 AS VO_OMSCHRIJVING, J_TEXT3 AS VOO_CODE,
       J_EXTRALONGTEXT2 AS VOO_OMSCHRIJVING, J_TEXT4 AS VOM_CODE, J_EXTRALONGTEXT3 AS VOM_OMSCHRIJVING,
       J_TEXT5 AS VWK_CODE, J_INTEGER2 AS VL_ID, J_DATE2 AS VL_VAN, J_DATE3 AS VL_TOT,
       J_DATE4 AS VL_STOPZETTINGSDATUM, J_SHORTTEXT1 AS SCORE, J_SHORTTEXT2 AS SCORETWEEDEZIT,
       J_TEXT6 AS VL_SCORETEKST, J_TEXT7 AS RESULTAAT_CODE, J_LONGTEXT3 AS RESULTAAT, J_BOOLEAN1 AS TWEEDEZIT,
       J_BOOLEAN2 AS GEDELIBEREERD
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 356 AND J_TYPERECORD = 2
ORDER BY J_INTEGER3, J_DATE2, J_TEXT4, J_ID
