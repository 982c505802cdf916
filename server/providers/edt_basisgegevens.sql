-- The basic data of an institution and school year as the EDT timetabling
-- program reads it (subjects, classes, staff and rooms, by the codes EDT
-- knows them by), and the lesson activities its timetable becomes.

-- The organised subjects of the institution; the description is the
-- official subject's, else the institution's own name.
-- provider: DSPSelectIngVakPerISSJ
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TExportEDTForm|TImportEDTForm
-- fields: OV_OMSCHRIJVING varchar(80) readonly, SelectForExport char(1) readonly
SELECT IV_ID, IV_CODE, COALESCE(OV_OMSCHRIJVING, IV_NAAMGEBRUIKER) AS OV_OMSCHRIJVING, '+' AS SelectForExport
FROM INGERICHTVAK
LEFT JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE, IV_ID

-- The classes of the institution in the school year, with the number of
-- pupils that have a career line in one of their class groups that year and
-- the titular's name.
-- provider: DSPSelectIngKlasPerISSJ
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: TExportEDTForm|TImportEDTForm
-- fields: KL_LLAANTAL bigint readonly, KC_PERSOON varchar(50) readonly, SelectForExport char(1) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, '+' AS SelectForExport,
       (SELECT COUNT(DISTINCT LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
         WHERE KG_KLAS_FK = KL_ID) AS KL_LLAANTAL,
       CASE WHEN PS_ID IS NULL THEN NULL ELSE TRIM(COALESCE(PS_VOORNAAM, '') || ' ' || COALESCE(PS_NAAM, '')) END
           AS KC_PERSOON
FROM KLAS
LEFT JOIN PERSONEEL ON PS_ID = KL_TITULARIS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KL_ID

-- The staff members with a service contract in the institution during the
-- school year, with their EDT code, their first address and their place of
-- birth.
-- provider: DSPSelectIngPersoneelPerISSJ
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TExportEDTForm|TImportEDTForm
-- fields: PS_ADRES varchar(300) readonly, PS_GEBOORTEGEMEENTE varchar(50) readonly, SelectForExport char(1) readonly
SELECT PS_ID, '+' AS SelectForExport, PS_CODE, PS_EDTCODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_ANDEREVOORNAAM, PS_ROEPNAAM,
       (SELECT TRIM(COALESCE(PA_STRAAT, '') || ' ' || COALESCE(PA_STRAATNR, '')
                    || CASE WHEN PA_STRAATBUS IS NULL OR PA_STRAATBUS = '' THEN '' ELSE ' bus ' || PA_STRAATBUS END
                    || CASE WHEN GM_ID IS NULL THEN '' ELSE ', ' || COALESCE(GM_POSTNUMMER, '') || ' '
                                                          || COALESCE(GM_DEELGEMEENTE, '') END)
          FROM PERSONEELADRES LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK
         WHERE PA_ID = (SELECT MIN(A.PA_ID) FROM PERSONEELADRES A WHERE A.PA_PERSONEEL_FK = PS_ID)) AS PS_ADRES,
       PS_GEBOORTEDATUM, GB.GM_DEELGEMEENTE AS PS_GEBOORTEGEMEENTE
FROM PERSONEEL
LEFT JOIN GEMEENTE GB ON GB.GM_ID = PS_GEBOORTEGEMEENTE_FK
WHERE EXISTS (SELECT 1 FROM DIENSTVERBAND JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID
               WHERE DV_PERSONEEL_FK = PS_ID AND DV_INSTELLING_FK = :IS_ID
                 AND (DV_VAN IS NULL OR DV_VAN <= SJ_GELDIGTOT) AND (DV_TOT IS NULL OR DV_TOT >= SJ_GELDIGVAN))
ORDER BY PS_CODE, PS_ID

-- The rooms of the institution's locations.
-- provider: DSPSelectIngLokaalPerISSJ
-- params: IS_ID integer default -1
-- rights: TExportEDTForm|TImportEDTForm
-- fields: SelectForExport char(1) readonly
SELECT LK_ID, LK_CODE, LK_OMSCHRIJVING, LK_PLAATSEN, '+' AS SelectForExport
FROM LOKAAL
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
WHERE VP_INSTELLING_FK = :IS_ID
ORDER BY LK_CODE, LK_ID

-- The lesson activities of the institution in the school year, as the EDT
-- import replaces them.
-- provider: DSPLesActiviteitPerISSJ
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: LESACTIVITEIT   key: LV_ID   generator: GEN_LESACTIVITEIT   rights: TImportEDTForm
-- scope: LV_INSTELLING_FK = :IS_ID AND LV_SCHOOLJAAR_FK = :SJ_ID
SELECT LV_ID, LV_INGERICHTVAK_FK, LV_LESEENHEID_FK, LV_LESUUR_FK, LV_LOKAAL_FK, LV_OPDRACHT_FK, LV_PERSONEELSLID_FK,
       LV_INSTELLING_FK, LV_SCHOOLJAAR_FK, LV_VERANDERDDOOR, LV_VERANDERDOP
FROM LESACTIVITEIT
WHERE LV_INSTELLING_FK = :IS_ID AND LV_SCHOOLJAAR_FK = :SJ_ID
ORDER BY LV_ID

-- The class partition of the lesson units the EDT import makes, one per
-- institution (code "EDT"): a lesson unit always belongs to a partition.
-- provider: DSPEDTKlasPartitie
-- params: IS_ID integer default -1
-- table: KLASPARTITIE   key: KR_ID   generator: GEN_KLASPARTITIE   rights: TImportEDTForm
-- scope: KR_CODE = 'EDT'
SELECT KR_ID, KR_INSTELLING_FK, KR_CODE, KR_OMSCHRIJVING, KR_VERANDERDDOOR, KR_VERANDERDOP
FROM KLASPARTITIE
WHERE KR_INSTELLING_FK = :IS_ID AND KR_CODE = 'EDT'
ORDER BY KR_ID
