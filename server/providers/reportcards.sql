-- The report-card models of an institution: weighting models and where
-- they are used, the read-only lists of points, period and subject models
-- with their periods and subject parts, the points model of each class, the
-- report-period dates of job 254 and the problems job 90 found.

-- provider: DSPWegingModel
-- params: IS_ID integer default -1
-- table: WEGINGMODEL   key: WG_ID   generator: GEN_WEGINGMODEL   rights: TWegingModelForm
SELECT WG_ID, WG_INSTELLING_FK, WG_CODE, WG_OMSCHRIJVING, WG_VAN, WG_TOT, WG_VERANDERDDOOR, WG_VERANDERDOP
FROM WEGINGMODEL
WHERE WG_INSTELLING_FK = :IS_ID
ORDER BY WG_CODE

-- Where a weighting model is set: one row per block, subject or subject
-- part that names it (SOORTRECORD "B", "V", "O"), in the order of the
-- subject models and of the blocks, subjects and parts in them.
-- provider: DSPWegingGebruiktIn
-- rights: TWegingModelForm
-- params: WG_ID integer default -1
-- fields: MA_ID integer, MA_CODE varchar(5), MA_OMSCHRIJVING varchar(80), MA_VOLGORDE integer, MN_ID integer, MN_CODE varchar(5), MN_OMSCHRIJVING varchar(80), MN_VOLGORDE integer, WEGINGMODEL_FK integer, SOORTRECORD char(1)
SELECT MV_ID, MV_CODE, MV_OMSCHRIJVING, MB_ID, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE, MA_ID, MA_CODE, MA_OMSCHRIJVING,
       MA_VOLGORDE, MN_ID, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, WEGINGMODEL_FK, SOORTRECORD
FROM (
    SELECT MV_ID, MV_CODE, MV_OMSCHRIJVING, MB_ID, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE,
           CAST(NULL AS INTEGER) AS MA_ID, CAST(NULL AS VARCHAR(5)) AS MA_CODE, CAST(NULL AS VARCHAR(80)) AS MA_OMSCHRIJVING,
           CAST(NULL AS INTEGER) AS MA_VOLGORDE, CAST(NULL AS INTEGER) AS MN_ID, CAST(NULL AS VARCHAR(5)) AS MN_CODE,
           CAST(NULL AS VARCHAR(80)) AS MN_OMSCHRIJVING, CAST(NULL AS INTEGER) AS MN_VOLGORDE,
           MB_WEGINGMODEL_FK AS WEGINGMODEL_FK, 'B' AS SOORTRECORD
    FROM VAKKENBLOK
    JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK
    WHERE MB_WEGINGMODEL_FK = :WG_ID
    UNION ALL
    SELECT MV_ID, MV_CODE, MV_OMSCHRIJVING, MB_ID, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE,
           MA_ID, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(5)),
           CAST(NULL AS VARCHAR(80)), CAST(NULL AS INTEGER), MA_WEGINGMODEL_FK, 'V'
    FROM VAKKENMODELVAK
    JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
    JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK
    WHERE MA_WEGINGMODEL_FK = :WG_ID
    UNION ALL
    SELECT MV_ID, MV_CODE, MV_OMSCHRIJVING, MB_ID, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE,
           MA_ID, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, MN_ID, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE,
           MN_WEGINGMODEL_FK, 'O'
    FROM VAKONDERDEEL
    JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK
    JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
    JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK
    WHERE MN_WEGINGMODEL_FK = :WG_ID
) GEBRUIK
ORDER BY MV_CODE, MV_ID, MB_VOLGORDE, MB_ID, COALESCE(MA_VOLGORDE, -1), COALESCE(MA_ID, -1),
         COALESCE(MN_VOLGORDE, -1), COALESCE(MN_ID, -1)

-- The period models of an institution.
-- provider: DSPPeriodeModel
-- params: IS_ID integer default -1
-- table: PERIODEMODEL   key: MP_ID   generator: GEN_PERIODEMODEL   rights: TPeriodeModelForm
-- fields: MP_OUDMODEL boolean readonly
SELECT MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_TOTALEN, MP_FLAGS,
       CASE WHEN (MP_FLAGS & 1) <> 0 THEN 1 ELSE 0 END AS MP_OUDMODEL, MP_VERANDERDDOOR, MP_VERANDERDOP
FROM PERIODEMODEL
WHERE MP_INSTELLING_FK = :IS_ID
ORDER BY MP_CODE, MP_ID

-- The subject models of an institution.
-- provider: DSPVakkenModel
-- params: IS_ID integer default -1
-- table: VAKKENMODEL   key: MV_ID   generator: GEN_VAKKENMODEL   rights: TVakkenModelForm
SELECT MV_ID, MV_INSTELLING_FK, MV_CODE, MV_OMSCHRIJVING, MV_SOORTWEGING, MV_VAN, MV_TOT, MV_VERANDERDDOOR,
       MV_VERANDERDOP
FROM VAKKENMODEL
WHERE MV_INSTELLING_FK = :IS_ID
ORDER BY MV_CODE, MV_ID

-- The points models of an institution valid on the work date (no date: no
-- limit).
-- provider: DSPBrowsePuntenModel
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
SELECT MU_CODE, MU_OMSCHRIJVING, MU_ID, MU_OPTIES
FROM PUNTENMODEL
WHERE MU_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR ((MU_VAN IS NULL OR MU_VAN <= :WerkDatum) AND (MU_TOT IS NULL OR MU_TOT >= :WerkDatum)))
ORDER BY MU_CODE

-- provider: DSPBrowsePeriodesPerPuntenModel
-- rights: *
-- params: MU_ID integer default -1
SELECT PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_ID
FROM PUNTENMODEL
JOIN PERIODEMODELPERIODE ON PE_PERIODEMODEL_FK = MU_PERIODEMODEL_FK
WHERE MU_ID = :MU_ID
ORDER BY PE_VOLGORDE, PE_ID

-- provider: DSPBrowsePeriodeModel
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
SELECT MP_CODE, MP_OMSCHRIJVING, MP_ID
FROM PERIODEMODEL
WHERE MP_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR ((MP_VAN IS NULL OR MP_VAN <= :WerkDatum) AND (MP_TOT IS NULL OR MP_TOT >= :WerkDatum)))
ORDER BY MP_CODE

-- provider: DSPBrowsePeriodesPerPeriodeModel
-- rights: *
-- params: MP_ID integer default -1
SELECT PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_ID, PE_OPTIES
FROM PERIODEMODELPERIODE
WHERE PE_PERIODEMODEL_FK = :MP_ID
ORDER BY PE_VOLGORDE, PE_ID

-- provider: DSPBrowseVakOnderdelenPerPuntenModel
-- rights: *
-- params: MU_ID integer default -1
SELECT MB_CODE, MA_CODE, MN_CODE, MN_OMSCHRIJVING, MN_ID
FROM PUNTENMODEL
JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK
JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID
JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID
WHERE MU_ID = :MU_ID
ORDER BY MB_CODE, MA_CODE, MN_CODE

-- provider: DSPBrowseVakkenModel
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date
SELECT MV_CODE, MV_OMSCHRIJVING, MV_ID
FROM VAKKENMODEL
WHERE MV_INSTELLING_FK = :IS_ID
  AND (:WerkDatum IS NULL OR ((MV_VAN IS NULL OR MV_VAN <= :WerkDatum) AND (MV_TOT IS NULL OR MV_TOT >= :WerkDatum)))
ORDER BY MV_CODE

-- provider: DSPBrowseVakOnderdelenPerVakkenModel
-- rights: *
-- params: MV_ID integer default -1
SELECT MB_CODE, MA_CODE, MN_CODE, MN_OMSCHRIJVING, MN_ID
FROM VAKKENBLOK
JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID
JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_CODE, MA_CODE, MN_CODE

-- The subject parts and periods of a class: those of its points model.
-- provider: DSPBrowseVakOnderdelenPerKlas
-- rights: *
-- params: KL_ID integer default -1
SELECT MB_CODE, MA_CODE, MN_CODE, MN_OMSCHRIJVING, MN_ID, MN_AFDRUKOP, MN_OPTIES, MN_WEGINGMODEL_FK, MN_VOLGORDE,
       MB_VOLGORDE, MA_VOLGORDE
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK
JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID
JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID
WHERE KL_ID = :KL_ID
ORDER BY MB_VOLGORDE, MA_VOLGORDE, MN_VOLGORDE, MN_ID

-- provider: DSPBrowsePeriodesPerKlas
-- rights: *
-- params: KL_ID integer default -1
SELECT PE_CODE, PE_OMSCHRIJVING, PE_ID, PE_KOLOM, PE_AFDRUKSCHAAL, PE_OPTIES, PE_RELATIEVESCHAAL, PE_BREEDTE,
       PE_TOTAALFORMULE, PE_TOTAALTYPE, PE_TYPEPERIODE, PE_VOLGORDE, PE_PBTOTAALUITTOTAAL_FK, MU_ID,
       PE_PERIODEMODEL_FK AS MP_ID
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
JOIN PERIODEMODELPERIODE ON PE_PERIODEMODEL_FK = MU_PERIODEMODEL_FK
WHERE KL_ID = :KL_ID
ORDER BY PE_VOLGORDE, PE_ID

-- The classes of an institution in a school year with their points model.
-- Only the points model is written; taking it away deletes the class's
-- subject titulars and pupil grades (server/Klaspuntenmodel.h).
-- provider: DSPKlasPuntenModel
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: KLAS   key: KL_ID   rights: TPuntenModelAanKlasForm
-- scope: KL_ID > 0
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(50) readonly, MU_CODE varchar(10) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK, MU_CODE, KL_VERANDERDDOOR, KL_VERANDERDOP
FROM KLAS
LEFT JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE

-- The report-period rows of job 254: the period (J_INTEGER1), the school
-- year (J_INTEGER2), the order (J_INTEGER3), code and description and the
-- date (J_DATE1), which alone is written.
-- provider: DSPRapportPeriodeData
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, J_INTEGER3 integer readonly, J_SHORTTEXT1 varchar(10) readonly, J_TEXT1 varchar(50) readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_SHORTTEXT1, J_TEXT1, J_DATE1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 254
ORDER BY J_INTEGER3, J_ID

-- The problems job 90 found: record type 1 an organised subject, 2 a
-- weighting model missing in the target institution.
-- provider: DSPGetRapportCopyErrors
-- rights: *
-- params: J_JOBID integer default -1 alias JOBID
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_SHORTTEXT1, J_EXTRALONGTEXT1, J_INTEGER1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 90
ORDER BY J_TYPERECORD, J_SHORTTEXT1, J_ID

-- The periods of a period model; totals are periods of type 2.
-- provider: DSPPeriodeModelPeriodes
-- params: MP_ID integer default -1
-- table: PERIODEMODELPERIODE   key: PE_ID   generator: GEN_PERIODEMODELPERIODE   rights: TPeriodeModelForm
SELECT PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM, PE_AFDRUKSCHAAL, PE_OPTIES,
       PE_RELATIEVESCHAAL, PE_TOTAALFORMULE, PE_TOTAALTYPE, PE_TYPEPERIODE, PE_BREEDTE, PE_PBTOTAALUITTOTAAL_FK,
       PE_VERANDERDDOOR, PE_VERANDERDOP
FROM PERIODEMODELPERIODE
WHERE PE_PERIODEMODEL_FK = :MP_ID
ORDER BY PE_VOLGORDE, PE_ID

-- The series of pupil grades of the classes whose points model uses the
-- period model.
-- provider: DSPPeriodeModelLeerlingPunten
-- rights: *
-- params: LP_PeriodeModel_FK integer default -1
-- fields: TOTAAL bigint
SELECT COUNT(*) AS TOTAAL
FROM LEERLINGPUNT
JOIN KLAS ON KL_ID = LP_KLAS_FK
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE MU_PERIODEMODEL_FK = :LP_PeriodeModel_FK

-- provider: DSPSelectWegingModel
-- rights: *
-- params: IS_ID integer default -1
SELECT WG_ID, WG_CODE, WG_OMSCHRIJVING, WG_VAN, WG_TOT
FROM WEGINGMODEL
WHERE WG_INSTELLING_FK = :IS_ID
ORDER BY WG_CODE, WG_ID

-- The weights of the periods of a period model per weighting model.
-- provider: DSPPeriodeModelPeriodeWegingen
-- params: MP_ID integer default -1
-- table: PERIODEWEGING   key: PW_ID   generator: GEN_PERIODEWEGING   rights: TPeriodeModelForm
SELECT PW_ID, PW_PERIODEMODELPERIODE_FK, PW_WEGINGMODEL_FK, PW_WEGING, PW_VERANDERDDOOR, PW_VERANDERDOP
FROM PERIODEWEGING
JOIN PERIODEMODELPERIODE ON PE_ID = PW_PERIODEMODELPERIODE_FK
WHERE PE_PERIODEMODEL_FK = :MP_ID
ORDER BY PW_ID

-- provider: DSPVakkenBlokken
-- params: MV_ID integer default -1
-- table: VAKKENBLOK   key: MB_ID   generator: GEN_VAKKENBLOK   rights: TVakkenModelForm
SELECT MB_ID, MB_VAKKENMODEL_FK, MB_CODE, MB_OMSCHRIJVING, MB_AFDRUKOP, MB_TOTAAL, MB_VOLGORDE, MB_WEGING,
       MB_WEGINGMODEL_FK, MB_VERANDERDDOOR, MB_VERANDERDOP
FROM VAKKENBLOK
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MB_ID

-- The subjects of a subject model with the code and order of their block.
-- provider: DSPVakkenModelVakken
-- params: MV_ID integer default -1
-- table: VAKKENMODELVAK   key: MA_ID   generator: GEN_VAKKENMODELVAK   rights: TVakkenModelForm
-- fields: MA_VAKKENMODEL_FK integer readonly, MB_CODE varchar(5) readonly, MB_VOLGORDE integer readonly
SELECT MA_ID, MA_VAKKENBLOK_FK, MB_VAKKENMODEL_FK AS MA_VAKKENMODEL_FK, MB_CODE, MB_VOLGORDE, MA_CODE,
       MA_OMSCHRIJVING, MA_TOTAAL, MA_AFDRUKOP, MA_VOLGORDE, MA_WEGING, MA_WEGINGMODEL_FK, MA_VERANDERDDOOR,
       MA_VERANDERDOP
FROM VAKKENMODELVAK
JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MA_VOLGORDE, MA_ID

-- The subject parts of a subject model with their subject, block and
-- taught subject.
-- provider: DSPVakOnderdelen
-- params: MV_ID integer default -1
-- table: VAKONDERDEEL   key: MN_ID   generator: GEN_VAKONDERDEEL   rights: TVakkenModelForm
-- fields: MN_VAKKENMODEL_FK integer readonly, MB_CODE varchar(5) readonly, MA_CODE varchar(5) readonly, MA_VOLGORDE integer readonly, MB_VOLGORDE integer readonly, IV_CODE varchar(10) readonly
SELECT MN_ID, MN_VAK_FK, MB_VAKKENMODEL_FK AS MN_VAKKENMODEL_FK, MB_CODE, MA_CODE, MB_VOLGORDE, MA_VOLGORDE,
       MN_CODE, MN_OMSCHRIJVING, MN_AFDRUKOP, MN_TOTAAL, MN_VOLGORDE, MN_WEGING, MN_INGERICHTVAK_FK, IV_CODE,
       MN_OPTIES, MN_WEGINGMODEL_FK, MN_VERANDERDDOOR, MN_VERANDERDOP
FROM VAKONDERDEEL
JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK
JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
LEFT JOIN INGERICHTVAK ON IV_ID = MN_INGERICHTVAK_FK
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MA_VOLGORDE, MN_VOLGORDE, MN_ID

-- provider: DSPSelectVakkenBlok
-- rights: *
-- params: MV_ID integer default -1
SELECT MB_ID, MB_CODE, MB_OMSCHRIJVING
FROM VAKKENBLOK
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MB_ID

-- provider: DSPSelectVakkenModelVak
-- rights: *
-- params: MV_ID integer default -1
SELECT MA_ID, MA_CODE, MA_OMSCHRIJVING, MB_CODE
FROM VAKKENMODELVAK
JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MA_VOLGORDE, MA_ID

-- provider: DSPSelectIngVak
-- rights: *
-- params: IS_ID integer default -1
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, IV_OFFICIEELVAK_FK, IV_DKOEVALUATIEMODEL_FK
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID

-- The series of pupil grades of the parts of a block, of a subject and of
-- one part.
-- provider: DSPBlokLeerlingPunten
-- rights: *
-- params: MB_ID integer default -1
-- fields: TOTAAL bigint
SELECT COUNT(*) AS TOTAAL
FROM LEERLINGPUNT
JOIN VAKONDERDEEL ON MN_ID = LP_VAKONDERDEEL_FK
JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK
WHERE MA_VAKKENBLOK_FK = :MB_ID

-- provider: DSPVakLeerlingPunten
-- rights: *
-- params: MA_ID integer default -1
-- fields: TOTAAL bigint
SELECT COUNT(*) AS TOTAAL
FROM LEERLINGPUNT
JOIN VAKONDERDEEL ON MN_ID = LP_VAKONDERDEEL_FK
WHERE MN_VAK_FK = :MA_ID

-- provider: DSPVakOnderdeelLeerlingPunten
-- rights: *
-- params: LP_VakOnderdeel_FK integer default -1
-- fields: TOTAAL bigint
SELECT COUNT(*) AS TOTAAL
FROM LEERLINGPUNT
WHERE LP_VAKONDERDEEL_FK = :LP_VakOnderdeel_FK

-- The batch of job 88: one row whose J_MEMO holds the grade group of the
-- selection; the entry screen posts the changed group back into it.
-- provider: DSPPunten
-- params: J_JobId integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_JOBTYPE integer readonly, J_MEMO blob column J_BLOB
SELECT J_ID, J_JOBID, J_JOBTYPE, J_BLOB AS J_MEMO
FROM JOBDATA
WHERE J_JOBID = :J_JobId AND J_JOBTYPE = 88
ORDER BY J_ID

-- The entry options of a points model: MU_OPTIES bit 0 allows remarks.
-- provider: DSPGetPuntenModelOptions
-- rights: *
-- params: MU_ID integer default -1
SELECT MU_ID, MU_OPTIES, MU_MAXOPMERKINGLENGTE
FROM PUNTENMODEL
WHERE MU_ID = :MU_ID

-- The pupils of a class on the work date.
-- provider: DSPLeerlingenKlas
-- rights: *
-- params: KL_ID integer default -1, Werkdatum date
SELECT LB_ID, LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, KG_CODE, KG_KLAS_FK AS KL_ID, LB_KLASNUMMER, IU_STAMBOEKNUMMER,
       LL_NAAMSORT, LL_VOORNAAMSORT
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :Werkdatum AND LB_TOT >= :Werkdatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID

-- The classes of an institution in a school year that have a points model.
-- provider: DSPBrowseKlassenMetRapport
-- rights: *
-- params: IS_ID integer default -1, SJ_ID integer default -1
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, MU_CODE, MU_ID, MU_PERIODEMODEL_FK
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KL_ID

-- The points models of an institution with the codes and validity of their
-- subject, period and attitude models; the look-up columns are the screen's
-- copies and never written back. MU_OPTIES bit 0 remarks allowed, bit 1 an
-- older report sheet, bit 2 the options are the screen's default, bit 3 a
-- further older kind. Deleting a model that classes use, or changing its
-- subject or period model then, is refused (server/Klaspuntenmodel.h).
-- provider: DSPPuntenModel
-- params: IS_ID integer default -1
-- table: PUNTENMODEL   key: MU_ID   generator: GEN_PUNTENMODEL   rights: TPuntenModelForm
-- fields: MV_CODE varchar(5), MV_VAN date, MV_TOT date, MP_CODE varchar(5), MP_VAN date, MP_TOT date, DM_CODE varchar(5), MU_OPMERKINGENTOESTAAN boolean readonly, MU_OUDMODEL boolean readonly, MU_DEFAULTOPTIONS boolean readonly, MU_NEWOLDMODEL boolean readonly
SELECT MU_ID, MU_INSTELLING_FK, MU_CODE, MU_OMSCHRIJVING, MU_VAN, MU_TOT, MU_VAKKENMODEL_FK, MU_PERIODEMODEL_FK,
       MU_ATTITUDEMODEL_FK, MU_OPTIES, MU_MAXOPMERKINGLENGTE, MU_MODEL, MU_SPREADSHEET, MU_VERANDERDDOOR,
       MU_VERANDERDOP, MV_CODE, MV_VAN, MV_TOT, MP_CODE, MP_VAN, MP_TOT, DM_CODE,
       CASE WHEN (MU_OPTIES & 1) <> 0 THEN 1 ELSE 0 END AS MU_OPMERKINGENTOESTAAN,
       CASE WHEN (MU_OPTIES & 2) <> 0 THEN 1 ELSE 0 END AS MU_OUDMODEL,
       CASE WHEN (MU_OPTIES & 4) <> 0 THEN 1 ELSE 0 END AS MU_DEFAULTOPTIONS,
       CASE WHEN (MU_OPTIES & 8) <> 0 THEN 1 ELSE 0 END AS MU_NEWOLDMODEL
FROM PUNTENMODEL
LEFT JOIN VAKKENMODEL ON MV_ID = MU_VAKKENMODEL_FK
LEFT JOIN PERIODEMODEL ON MP_ID = MU_PERIODEMODEL_FK
LEFT JOIN ATTITUDEMODEL ON DM_ID = MU_ATTITUDEMODEL_FK
WHERE MU_INSTELLING_FK = :IS_ID
ORDER BY MU_CODE, MU_ID

-- The subject models a points model may join: those of the institution
-- still valid at the start of the work year.
-- provider: DSPSelectVakkenModel
-- rights: *
-- params: IS_ID integer default -1, StartOfWerkJaar date
SELECT MV_CODE, MV_OMSCHRIJVING, MV_ID, MV_VAN, MV_TOT
FROM VAKKENMODEL
WHERE MV_INSTELLING_FK = :IS_ID AND (:StartOfWerkJaar IS NULL OR MV_TOT IS NULL OR MV_TOT >= :StartOfWerkJaar)
ORDER BY MV_CODE, MV_ID

-- The period models a points model may join, as the subject models.
-- provider: DSPSelectPeriodeModel
-- rights: *
-- params: IS_ID integer default -1, StartOfWerkJaar date
SELECT MP_CODE, MP_OMSCHRIJVING, MP_ID, MP_VAN, MP_TOT
FROM PERIODEMODEL
WHERE MP_INSTELLING_FK = :IS_ID AND (:StartOfWerkJaar IS NULL OR MP_TOT IS NULL OR MP_TOT >= :StartOfWerkJaar)
ORDER BY MP_CODE, MP_ID

-- The attitude models of an institution.
-- provider: DSPSelectAttitudeModel
-- rights: *
-- params: IS_ID integer default -1
SELECT DM_CODE, DM_OMSCHRIJVING, DM_ID
FROM ATTITUDEMODEL
WHERE DM_INSTELLING_FK = :IS_ID
ORDER BY DM_CODE, DM_ID

-- How many classes have the points model.
-- provider: DSPPuntenModelKlas
-- rights: *
-- params: MU_ID integer default -1
-- fields: TOTAAL bigint
SELECT COUNT(*) AS TOTAAL
FROM KLAS
WHERE KL_PUNTENMODEL_FK = :MU_ID

-- The blocks, subjects and subject parts of a subject model, one row per
-- subject part.
-- provider: DSPLoadVakkenModel
-- rights: *
-- params: MV_ID integer default -1
SELECT MB_ID, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE, MB_WEGING, MB_AFDRUKOP, MB_OPTIES, MB_WEGINGMODEL_FK,
       MA_ID, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, MA_WEGING, MA_AFDRUKOP, MA_OPTIES, MA_WEGINGMODEL_FK,
       MN_ID, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, MN_WEGING, MN_AFDRUKOP, MN_OPTIES, MN_WEGINGMODEL_FK
FROM VAKKENBLOK
JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID
JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID
WHERE MB_VAKKENMODEL_FK = :MV_ID
ORDER BY MB_VOLGORDE, MB_ID, MA_VOLGORDE, MA_ID, MN_VOLGORDE, MN_ID

-- The periods of a period model as the points model reads them.
-- provider: DSPLoadPeriodeModel
-- rights: *
-- params: MP_ID integer default -1
SELECT PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM, PE_AFDRUKSCHAAL, PE_BREEDTE, PE_OPTIES,
       PE_RELATIEVESCHAAL, PE_TOTAALFORMULE, PE_TOTAALTYPE, PE_TYPEPERIODE, PE_PBTOTAALUITTOTAAL_FK
FROM PERIODEMODELPERIODE
WHERE PE_PERIODEMODEL_FK = :MP_ID
ORDER BY PE_VOLGORDE, PE_ID

-- The subject teachers of an institution's classes in a school year: the
-- titulars of the classes' subject parts.
-- provider: DSPVakLeerKrachten
-- rights: *
-- params: IS_ID integer default -1, SJ_ID integer default -1
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_USER_FK
FROM PERSONEEL
WHERE PS_ID IN (SELECT KV_TITULARIS_FK
                FROM KLASVAKONDERDEEL
                JOIN KLAS ON KL_ID = KV_KLAS_FK
                WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID)
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The classes (with a points model) in which a teacher is the titular of
-- a subject part, in the school year of the work date.
-- provider: DSPBrowseKlassenVakleraar
-- rights: *
-- params: IS_ID integer default -1, WerkDatum date, PS_ID integer default -1
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, MU_ID, MU_CODE, MU_PERIODEMODEL_FK
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :WerkDatum AND SJ_GELDIGTOT >= :WerkDatum
  AND KL_ID IN (SELECT KV_KLAS_FK FROM KLASVAKONDERDEEL WHERE KV_TITULARIS_FK = :PS_ID)
ORDER BY KL_CODE, KL_OMSCHRIJVING, KL_ID

-- The subject parts of a class's points model that a teacher is the
-- titular of.
-- provider: DSPBrowseVakOnderdelenPerVakleraar
-- rights: *
-- params: PS_ID integer default -1, KL_ID integer default -1
SELECT MB_CODE, MA_CODE, MN_CODE, MN_OMSCHRIJVING, MN_ID, MN_AFDRUKOP, MN_OPTIES, MN_WEGINGMODEL_FK, MN_VOLGORDE,
       MB_VOLGORDE, MA_VOLGORDE
FROM KLAS
JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK
JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK
JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID
JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID
WHERE KL_ID = :KL_ID
  AND EXISTS (SELECT 1 FROM KLASVAKONDERDEEL
              WHERE KV_KLAS_FK = KL_ID AND KV_VAKONDERDEEL_ID = MN_ID AND KV_TITULARIS_FK = :PS_ID)
ORDER BY MB_VOLGORDE, MA_VOLGORDE, MN_VOLGORDE, MN_ID

-- The pupils of a class that a teacher's lines of the lesson distribution
-- teach on the work date.
-- provider: DSPLLLeerkrachtViaLesverdeling
-- rights: *
-- params: IS_ID integer default -1, PS_ID integer default -1, KL_ID integer default -1, Werkdatum date
SELECT DISTINCT LVL_LEERLING_FK AS IU_LEERLING_FK
FROM LESVERDELINGLEERLING
JOIN LESVERDELINGDETAIL ON LTD_ID = LVL_LESVERDELINGDETAIL_FK
JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK
WHERE LTD_PERSONEEL_FK = :PS_ID AND LVL_KLAS_FK = :KL_ID AND LT_INSTELLING_FK = :IS_ID
  AND (LTD_VAN IS NULL OR LTD_VAN <= :Werkdatum) AND (LTD_TOT IS NULL OR LTD_TOT >= :Werkdatum)
