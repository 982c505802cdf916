-- The staff and pupil searches and pickers, a pupil's dated history, the
-- sibling lists, the municipalities a user adds and the modules.
--
-- Searches: every criterion is a parameter that filters only when it is
-- given (NULL: not asked). What the user typed arrives as the sort form of
-- a name (letters a to z only: "...SORT" equal, "...SORTDEEL" contained),
-- a SoundEx number, a date, a year or an id; the parents' names and the
-- class code as typed, compared in capitals.

-- --- staff -------------------------------------------------------------------

-- Staff members in service of an institution (NULL: of any): with a
-- contract there that runs on the reference date (WerkDatum, or today when
-- "Actief" is "+" without a date); without a date and not "Actief", every
-- staff member with a contract there. Each row also names the staff
-- member's (first) contract there with its active switch, and the
-- institution asked with its school.
-- provider: DSPSelectHuidigPersoneelInDienst
-- params: IS_ID integer, WerkDatum date, Actief varchar(1)
-- rights: TSearchPersoneelDialog|TBeheerAgendaForm|TVWOKlasForm|TVWOIngModuleVariantForm|TBrowseVWOLesgeversForm|THBOStrucIngOpleidingsOnderdeelForm|TPSEvaluatorInGroepISForm|TDKOLeerlingEvaluatieFichesForm|TVWOLesverdelingForm|TTDKOWijzigNietKlassikaleLessenForm
-- fields: PS_OMSCHRIJVING varchar(101), DV_ID integer, DV_ACTIEF char(1), IS_ID integer, IS_CODE varchar(5), IS_NAAMGEBRUIKER varchar(80), SC_ID integer, SC_INSTELLINGSNUMMER varchar(6)
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, PS_ID, PS_RIJKSREGISTERNUMMER, PS_USER_FK, PS_EMAIL,
       PS_NAAM || ' ' || PS_VOORNAAM AS PS_OMSCHRIJVING, PS_FLAGS,
       (SELECT MIN(D.DV_ID) FROM DIENSTVERBAND D
         WHERE D.DV_PERSONEEL_FK = PS_ID AND (:IS_ID IS NULL OR D.DV_INSTELLING_FK = :IS_ID
                                             OR (D.DV_INSTELLING_FK IS NULL AND D.DV_SCHOOL_FK IN
                                                 (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))) AS DV_ID,
       (SELECT MAX(D.DV_ACTIEF) FROM DIENSTVERBAND D
         WHERE D.DV_PERSONEEL_FK = PS_ID AND (:IS_ID IS NULL OR D.DV_INSTELLING_FK = :IS_ID
                                             OR (D.DV_INSTELLING_FK IS NULL AND D.DV_SCHOOL_FK IN
                                                 (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))) AS DV_ACTIEF,
       (SELECT I.IS_ID FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS IS_ID,
       (SELECT I.IS_CODE FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS IS_CODE,
       (SELECT I.IS_NAAMGEBRUIKER FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS IS_NAAMGEBRUIKER,
       (SELECT I.IS_SCHOOL_FK FROM INSTELLING I WHERE I.IS_ID = :IS_ID) AS SC_ID,
       (SELECT S.SC_INSTELLINGSNUMMER FROM INSTELLING I JOIN SCHOOL S ON S.SC_ID = I.IS_SCHOOL_FK
         WHERE I.IS_ID = :IS_ID) AS SC_INSTELLINGSNUMMER
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (:IS_ID IS NULL OR DV_INSTELLING_FK = :IS_ID
                      OR (DV_INSTELLING_FK IS NULL
                          AND DV_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
                 AND ((:WerkDatum IS NULL AND (:Actief IS NULL OR :Actief <> '+'))
                      OR ((DV_VAN IS NULL OR DV_VAN <= COALESCE(:WerkDatum, CURRENT_DATE))
                          AND (DV_TOT IS NULL OR DV_TOT >= COALESCE(:WerkDatum, CURRENT_DATE)))))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The same over every institution of the governing body of the institution.
-- provider: DSPSelectHuidigPersoneelInDienstIM
-- params: IS_ID integer, WerkDatum date, Actief varchar(1)
-- rights: TSearchPersoneelDialog
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, PS_ID, PS_RIJKSREGISTERNUMMER, PS_USER_FK, PS_EMAIL
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
                JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK,
                                                (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = DV_INSTELLING_FK))
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (:IS_ID IS NULL
                      OR SC_INRICHTENDEMACHT_FK IN (SELECT S.SC_INRICHTENDEMACHT_FK
                                                      FROM INSTELLING JOIN SCHOOL S ON S.SC_ID = IS_SCHOOL_FK
                                                     WHERE IS_ID = :IS_ID))
                 AND ((:WerkDatum IS NULL AND (:Actief IS NULL OR :Actief <> '+'))
                      OR ((DV_VAN IS NULL OR DV_VAN <= COALESCE(:WerkDatum, CURRENT_DATE))
                          AND (DV_TOT IS NULL OR DV_TOT >= COALESCE(:WerkDatum, CURRENT_DATE)))))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- Staff members with a contract in a school of the governing body (NULL:
-- of any), by the same reference-date rule.
-- provider: DSPBrowsePersoneelIM
-- params: IM_ID integer, WerkDatum date, Actief varchar(1)
-- rights: TSearchPersoneelDialog
-- fields: PERSONASTATUS integer
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, PS_ID, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
                JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK,
                                                (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = DV_INSTELLING_FK))
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (:IM_ID IS NULL OR SC_INRICHTENDEMACHT_FK = :IM_ID)
                 AND ((:WerkDatum IS NULL AND (:Actief IS NULL OR :Actief <> '+'))
                      OR ((DV_VAN IS NULL OR DV_VAN <= COALESCE(:WerkDatum, CURRENT_DATE))
                          AND (DV_TOT IS NULL OR DV_TOT >= COALESCE(:WerkDatum, CURRENT_DATE)))))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- Staff members with a contract in a school of the school group (NULL: of
-- any), by the same reference-date rule.
-- provider: DSPBrowsePersoneelSG
-- params: SG_ID integer, WerkDatum date, Actief varchar(1)
-- rights: TSearchPersoneelDialog
-- fields: PERSONASTATUS integer
SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, PS_ID, PS_GEBOORTEDATUM, PS_GESLACHT, PS_FLAGS,
       CASE WHEN (PS_FLAGS & 33554432) <> 0 THEN 3
            WHEN PS_PERSONAID IS NOT NULL AND PS_PERSONAID <> '' THEN 1 ELSE 0 END AS PERSONASTATUS
FROM PERSONEEL
WHERE EXISTS (SELECT 1
                FROM DIENSTVERBAND
                JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK,
                                                (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = DV_INSTELLING_FK))
               WHERE DV_PERSONEEL_FK = PS_ID
                 AND (:SG_ID IS NULL OR SC_SCHOLENGEMEENSCHAP_FK = :SG_ID)
                 AND ((:WerkDatum IS NULL AND (:Actief IS NULL OR :Actief <> '+'))
                      OR ((DV_VAN IS NULL OR DV_VAN <= COALESCE(:WerkDatum, CURRENT_DATE))
                          AND (DV_TOT IS NULL OR DV_TOT >= COALESCE(:WerkDatum, CURRENT_DATE)))))
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID

-- The service contracts of a staff member with their school and institution.
-- provider: DSPSelectDienstVerband
-- params: PS_ID integer
-- rights: TDiensverbandSelectionInputForm|TPSExternDocumentForm|TDKOLesverplaatsingenForm
SELECT DV_ID, SC_ID, IS_ID, DV_VAN, DV_TOT, IS_CODE, IS_NAAMGEBRUIKER, SC_INSTELLINGSNUMMER, SC_NAAM
FROM DIENSTVERBAND
LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK, IS_SCHOOL_FK)
WHERE DV_PERSONEEL_FK = :PS_ID
ORDER BY DV_VAN, DV_ID

-- Staff members by name, first name and birth date, with their official
-- address (a staff member without one, or with an address of no known
-- kind, is listed too); the columns in the order the search shows them.
-- query: ZoekPersoneelslid
-- rights: TZoekPersoneelslidForm
-- params: NAAMSORT varchar(80), NAAMSORTDEEL varchar(80), SOUNDEXNAAM integer, VOORNAAMSORT varchar(80), VOORNAAMSORTDEEL varchar(80), SOUNDEXVOORNAAM integer, GEBOORTEDATUM date, GEBOORTEJAAR integer
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, GM_POSTNUMMER,
       GM_DEELGEMEENTE, PS_GEBOORTEDATUM, PS_NAAMSORT, PS_VOORNAAMSORT
FROM PERSONEEL
LEFT JOIN PERSONEELADRES ON (PA_PERSONEEL_FK = PS_ID)
LEFT JOIN PARMTAB ON (P_ID = PA_TYPEADRES_FKP AND P_TYPE = 'TPAD')
LEFT JOIN GEMEENTE ON (PA_GEMEENTE_FK = GM_ID)
WHERE ((P_CODE = 'O') OR (P_CODE IS NULL))
  AND (:NAAMSORT IS NULL OR PS_NAAMSORT = :NAAMSORT)
  AND (:NAAMSORTDEEL IS NULL OR PS_NAAMSORT LIKE ('%' || :NAAMSORTDEEL || '%'))
  AND (:SOUNDEXNAAM IS NULL OR PS_SOUNDEXNAAM = :SOUNDEXNAAM)
  AND (:VOORNAAMSORT IS NULL OR PS_VOORNAAMSORT = :VOORNAAMSORT)
  AND (:VOORNAAMSORTDEEL IS NULL OR PS_VOORNAAMSORT LIKE ('%' || :VOORNAAMSORTDEEL || '%'))
  AND (:SOUNDEXVOORNAAM IS NULL OR PS_SOUNDEXVOORNAAM = :SOUNDEXVOORNAAM)
  AND (:GEBOORTEDATUM IS NULL OR PS_GEBOORTEDATUM = :GEBOORTEDATUM)
  AND (:GEBOORTEJAAR IS NULL
       OR CAST(SUBSTR(CAST(PS_GEBOORTEDATUM AS VARCHAR(10)), 1, 4) AS INTEGER) = :GEBOORTEJAAR)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT

-- --- pupils ------------------------------------------------------------------

-- Pupils by name, first name, birth date and id, with their official
-- address, parents and payer.
-- query: ZoekLeerling
-- rights: TZoekLeerlingForm
-- params: NAAMSORT varchar(80), NAAMSORTDEEL varchar(80), SOUNDEXNAAM integer, VOORNAAMSORT varchar(80), VOORNAAMSORTDEEL varchar(80), SOUNDEXVOORNAAM integer, GEBOORTEDATUM date, GEBOORTEJAAR integer, LL_ID integer
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE,
       LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR, LL_MOEDERNAAM, LL_MOEDERVOORNAAM, LL_VADERNAAM, LL_VADERVOORNAAM,
       LL_LASTENDRAGER, LL_NAAMSORT, LL_VOORNAAMSORT
FROM LEERLING
LEFT JOIN LEERLINGADRES ON (LA_LEERLING_FK = LL_ID)
LEFT JOIN PARMTAB ON (P_ID = LA_TYPEADRES_FKP AND P_TYPE = 'TPAD')
LEFT JOIN GEMEENTE ON (LA_GEMEENTE_FK = GM_ID)
WHERE ((P_CODE = 'O') OR (P_CODE IS NULL))
  AND (:NAAMSORT IS NULL OR LL_NAAMSORT = :NAAMSORT)
  AND (:NAAMSORTDEEL IS NULL OR LL_NAAMSORT LIKE ('%' || :NAAMSORTDEEL || '%'))
  AND (:SOUNDEXNAAM IS NULL OR LL_SOUNDEXNAAM = :SOUNDEXNAAM)
  AND (:VOORNAAMSORT IS NULL OR LL_VOORNAAMSORT = :VOORNAAMSORT)
  AND (:VOORNAAMSORTDEEL IS NULL OR LL_VOORNAAMSORT LIKE ('%' || :VOORNAAMSORTDEEL || '%'))
  AND (:SOUNDEXVOORNAAM IS NULL OR LL_SOUNDEXVOORNAAM = :SOUNDEXVOORNAAM)
  AND (:GEBOORTEDATUM IS NULL OR LL_GEBOORTEDATUM = :GEBOORTEDATUM)
  AND (:GEBOORTEJAAR IS NULL
       OR CAST(SUBSTR(CAST(LL_GEBOORTEDATUM AS VARCHAR(10)), 1, 4) AS INTEGER) = :GEBOORTEJAAR)
  AND (:LL_ID IS NULL OR LL_ID = :LL_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT

-- Pupils in the whole database by name, birth, id, parents, the school of
-- an enrolment (running on WERKDATUM when given), class and grade year. The
-- enrolments, career lines and classes take part only when a criterion on
-- them is given, so a pupil is listed once per matching line.
-- query: SearchLeerling
-- rights: TSearchLeerlingForm
-- params: NAAMSORT varchar(80), NAAMSORTDEEL varchar(80), SOUNDEXNAAM integer, VOORNAAMSORT varchar(80), VOORNAAMSORTDEEL varchar(80), SOUNDEXVOORNAAM integer, GEBOORTEDATUM date, GEBOORTEJAAR integer, LL_ID integer, OUDERNAAM varchar(80), OUDERNAAMDEEL varchar(80), OUDERVOORNAAM varchar(50), OUDERVOORNAAMDEEL varchar(50), SC_ID integer, WERKDATUM date, KL_CODE varchar(10), LEERJAAR integer
-- fields: LL_GEBOORTEGEMEENTE varchar(50)
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR, GM_DEELGEMEENTE AS LL_GEBOORTEGEMEENTE,
       LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL, LL_GSM, LL_NUMMERPLAAT,
       LL_VADERNAAM, LL_VADERVOORNAAM, LL_MOEDERNAAM, LL_MOEDERVOORNAAM
FROM LEERLING
LEFT JOIN GEMEENTE ON (GM_ID = LL_GEBOORTEGEMEENTE_FK)
LEFT JOIN INUIT ON (IU_LEERLING_FK = LL_ID AND (:SC_ID IS NOT NULL OR :KL_CODE IS NOT NULL OR :LEERJAAR IS NOT NULL))
LEFT JOIN LOOPBAAN ON (LB_INUIT_FK = IU_ID AND (:KL_CODE IS NOT NULL OR :LEERJAAR IS NOT NULL))
LEFT JOIN KLASGROEP ON (KG_ID = LB_KLASGROEP_FK AND :KL_CODE IS NOT NULL)
LEFT JOIN KLAS ON (KL_ID = KG_KLAS_FK)
WHERE (:NAAMSORT IS NULL OR LL_NAAMSORT = :NAAMSORT)
  AND (:NAAMSORTDEEL IS NULL OR LL_NAAMSORT LIKE ('%' || :NAAMSORTDEEL || '%'))
  AND (:SOUNDEXNAAM IS NULL OR LL_SOUNDEXNAAM = :SOUNDEXNAAM)
  AND (:VOORNAAMSORT IS NULL OR LL_VOORNAAMSORT = :VOORNAAMSORT)
  AND (:VOORNAAMSORTDEEL IS NULL OR LL_VOORNAAMSORT LIKE ('%' || :VOORNAAMSORTDEEL || '%'))
  AND (:SOUNDEXVOORNAAM IS NULL OR LL_SOUNDEXVOORNAAM = :SOUNDEXVOORNAAM)
  AND (:GEBOORTEDATUM IS NULL OR LL_GEBOORTEDATUM = :GEBOORTEDATUM)
  AND (:GEBOORTEJAAR IS NULL
       OR CAST(SUBSTR(CAST(LL_GEBOORTEDATUM AS VARCHAR(10)), 1, 4) AS INTEGER) = :GEBOORTEJAAR)
  AND (:LL_ID IS NULL OR LL_ID = :LL_ID)
  AND (:OUDERNAAM IS NULL OR UPPER(LL_VADERNAAM) = UPPER(:OUDERNAAM) OR UPPER(LL_MOEDERNAAM) = UPPER(:OUDERNAAM))
  AND (:OUDERNAAMDEEL IS NULL
       OR REPLACE(UPPER(LL_VADERNAAM), UPPER(:OUDERNAAMDEEL), '') <> UPPER(LL_VADERNAAM)
       OR REPLACE(UPPER(LL_MOEDERNAAM), UPPER(:OUDERNAAMDEEL), '') <> UPPER(LL_MOEDERNAAM))
  AND (:OUDERVOORNAAM IS NULL
       OR UPPER(LL_VADERVOORNAAM) = UPPER(:OUDERVOORNAAM) OR UPPER(LL_MOEDERVOORNAAM) = UPPER(:OUDERVOORNAAM))
  AND (:OUDERVOORNAAMDEEL IS NULL
       OR REPLACE(UPPER(LL_VADERVOORNAAM), UPPER(:OUDERVOORNAAMDEEL), '') <> UPPER(LL_VADERVOORNAAM)
       OR REPLACE(UPPER(LL_MOEDERVOORNAAM), UPPER(:OUDERVOORNAAMDEEL), '') <> UPPER(LL_MOEDERVOORNAAM))
  AND (:SC_ID IS NULL
       OR (IU_SCHOOL_FK = :SC_ID
           AND (:WERKDATUM IS NULL OR (IU_DATUMINSCHRIJVING <= :WERKDATUM AND IU_DATUMUITSCHRIJVING >= :WERKDATUM))))
  AND (:KL_CODE IS NULL OR REPLACE(UPPER(KL_CODE), UPPER(:KL_CODE), '') <> UPPER(KL_CODE))
  AND (:LEERJAAR IS NULL OR LB_LEERJAAR_FKP = :LEERJAAR)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- Pupils whose name contains the sort form, the new pupil (LL_ID) left out:
-- the brothers and sisters a new pupil may have.
-- query: InschrWSelectBroerZus
-- rights: TIWSearchBroerZusDialog|TDKOBroerZusForm
-- params: NAAMSORTDEEL varchar(80), LL_ID integer
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, GM_POSTNUMMER AS GEBOORTEPOSTNR,
       GM_DEELGEMEENTE AS GEBOORTEGEMEENTE, LL_RIJKSREGISTERNR, LL_MOEDERVOORNAAM, LL_MOEDERNAAM
FROM LEERLING
LEFT JOIN GEMEENTE ON LL_GEBOORTEGEMEENTE_FK = GM_ID
WHERE (:NAAMSORTDEEL IS NULL OR LL_NAAMSORT LIKE ('%' || :NAAMSORTDEEL || '%'))
  AND (:LL_ID IS NULL OR LL_ID <> :LL_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The brothers and sisters of a pupil, recorded from either side.
-- provider: DSPSelectBroerZus
-- params: LL_ID integer
-- rights: TOvernameBroerZusForm
SELECT LL_ID, LL_NAAM, LL_NAAMSORT, LL_VOORNAAM, LL_VOORNAAMSORT, LL_GESLACHT, LL_VERANDERDDOOR, LL_VERANDERDOP,
       LL_GEBOORTEDATUM
FROM LEERLING
WHERE LL_ID <> :LL_ID
  AND (LL_ID IN (SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = :LL_ID)
       OR LL_ID IN (SELECT BZ_VANLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = :LL_ID))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The pupils a registration may be of: born on the date, or (when a number
-- was given and not refused) with that national register or bis number.
-- provider: DSPInschrWLeerlingInschrijf
-- params: Geboortedatum date, WeigertRR varchar(1), Rijksregnr varchar(11)
-- rights: TIWSearchLeerlingDialog|TSearchDKOLeerlingForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, GM_POSTNUMMER AS GEBOORTEPOSTNR,
       GM_DEELGEMEENTE AS GEBOORTEGEMEENTE, LL_RIJKSREGISTERNR, LL_BISNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT,
       LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM
FROM LEERLING
LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK
WHERE (:Geboortedatum IS NOT NULL AND LL_GEBOORTEDATUM = :Geboortedatum)
   OR (:Rijksregnr IS NOT NULL AND (:WeigertRR IS NULL OR :WeigertRR <> '+')
       AND (LL_RIJKSREGISTERNR = :Rijksregnr OR LL_BISNUMMER = :Rijksregnr))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- A pupil's dated history records of one type (-1: of every type), with
-- the type's code and description.
-- provider: DSPLeerlingHistoriek
-- params: LL_ID integer, LHI_TYPE_FKP integer default -1
-- table: LEERLINGHISTORIEK   key: LHI_ID   generator: GEN_LEERLINGHISTORIEK   rights: TLeerlingHistoriekBaseForm
-- fields: LHI_CODE varchar(20) readonly, LHI_OMSCHRIJVING varchar(80) readonly
SELECT LHI_ID, LHI_LEERLING_FK, LHI_TYPE_FKP, LHI_VAN, LHI_TOT, LHI_FLAGS, LHI_VERANDERDDOOR, LHI_VERANDERDOP,
       P_CODE AS LHI_CODE, P_OMSCHRIJVING AS LHI_OMSCHRIJVING
FROM LEERLINGHISTORIEK
LEFT JOIN PARMTAB ON P_ID = LHI_TYPE_FKP
WHERE LHI_LEERLING_FK = :LL_ID
  AND (:LHI_TYPE_FKP = -1 OR LHI_TYPE_FKP = :LHI_TYPE_FKP)
ORDER BY LHI_VAN, LHI_ID

-- --- municipalities and modules ---------------------------------------------

-- The municipalities, as the municipality screens keep them; its generator
-- gives the id of a municipality a user adds (server job 245).
-- An official row ("O") is written only by administrators (the import).
-- provider: DSPGemeente
-- table: GEMEENTE   key: GM_ID   generator: GEN_GEMEENTE   rights: TGemeentenForm
-- owner: TGemeentenForm
-- scope: COALESCE(GM_RECORDTYPE, '') <> 'O' OR :QUMO_ADMIN = 1
SELECT GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE, GM_POSTCODE,
       GM_LAND_FK, GM_RECORDTYPE, GM_VERANDERDDOOR, GM_VERANDERDOP
FROM GEMEENTE
ORDER BY GM_POSTNUMMER, GM_ID

-- Modules (MO_TYPE 1) and trainings (MO_TYPE 2).
-- provider: DSPSelectModule
-- rights: *
SELECT MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_AFKORTING, MO_TYPE
FROM MODULE
ORDER BY MO_CODE, MO_ID

-- Which modules belong to which training.
-- provider: DSPSelectOpleidingmodules
-- rights: *
SELECT OMO_ID, OMO_MODULE_FK, OMO_OPLEIDING_FK
FROM OPLEIDINGMODULE
ORDER BY OMO_OPLEIDING_FK, OMO_MODULE_FK
