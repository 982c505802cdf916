-- The course units of the nursing programme with their sequencing, the
-- units an institution organises per semester and their lecturers.

-- The course units. OLOD_CODE is the code of the unit a part course unit
-- belongs to, written by the course-unit screen.
-- provider: DSPHBOOpleidingsOnderdeel
-- table: HBOOPLONDERDEEL   key: HO_ID   generator: GEN_HBOOPLONDERDEEL   rights: THBOStrucOpleidingsOnderdeelForm
SELECT HO_ID, HO_CODE, HO_BESCHRIJVING, HO_ECTSCODE, HO_STUDIEPUNTEN, HO_FLAGS, HO_PARENT_FK, OLOD_CODE,
       HO_VERANDERDDOOR, HO_VERANDERDOP
FROM HBOOPLONDERDEEL
ORDER BY HO_CODE, HO_ID

-- The course units that must precede course unit HOID, with the code and
-- description of each preceding unit.
-- provider: DSPHBOOPLONDERDEELVEREISTE
-- params: HOID integer default -1
-- table: HBOOPLONDERDEELVEREISTE   key: HOV_ID   generator: GEN_HBOOPLONDERDEELVEREISTE   rights: THBOStrucOpleidingsOnderdeelForm
SELECT HOV_ID, HOV_HBOOPLONDERDEEL_FK, HOV_ISVEREISTEVOOR_FK, HOV_FLAGS, HO_CODE, HO_BESCHRIJVING,
       HOV_VERANDERDDOOR, HOV_VERANDERDOP
FROM HBOOPLONDERDEELVEREISTE
JOIN HBOOPLONDERDEEL ON HO_ID = HOV_HBOOPLONDERDEEL_FK
WHERE HOV_ISVEREISTEVOOR_FK = :HOID
ORDER BY HO_CODE, HOV_ID

-- The course units to choose from for course unit HOID. Without a unit
-- (HOID -1): every unit, to organise. With a unit and no parent (HOPARENT
-- -1): the other units that are no part course unit (bit 1 of HO_FLAGS),
-- which may be its parent or precede it. For a part course unit (HOPARENT
-- its parent): every other unit may precede it.
-- provider: DSPSelectHBOOpleidingsOnderdeel
-- params: HOID integer default -1, HOPARENT integer default -1
-- rights: THBOStrucOpleidingsOnderdeelForm|THBOStrucInrichtenOpleidingsOnderdeelForm|THBOStrucIngOpleidingsOnderdeelForm
SELECT HO_ID, HO_CODE, HO_BESCHRIJVING, HO_ECTSCODE, HO_STUDIEPUNTEN, HO_FLAGS, HO_PARENT_FK, OLOD_CODE,
       HO_VERANDERDDOOR, HO_VERANDERDOP
FROM HBOOPLONDERDEEL
WHERE :HOID = -1
   OR (HO_ID <> :HOID AND (:HOPARENT <> -1 OR (COALESCE(HO_FLAGS, 0) & 2) = 0))
ORDER BY HO_CODE, HO_ID

-- The course units an institution organised in a period: those whose
-- dates overlap it (none without a period). New rows take the institution
-- and the period from the parameters.
-- provider: DSPHBOInrichtenOlods
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- table: HBOINGOPLONDERDEEL   key: HIO_ID   generator: GEN_HBOINGOPLONDERDEEL   rights: THBOStrucInrichtenOpleidingsOnderdeelForm
-- owner: THBOStrucIngOpleidingsOnderdeelForm|THBOStrucInrichtenOpleidingsOnderdeelForm
SELECT HIO_ID, HIO_CODE, HIO_BESCHRIJVING, HIO_HBOOPLONDERDEEL_FK, HIO_HBOSEMESTER_FKP, HIO_INSTELLING_FK,
       HIO_STARTDATUM, HIO_EINDDATUM, HIO_ECTSCODE, HIO_FLAGS, HIO_VERANDERDDOOR, HIO_VERANDERDOP
FROM HBOINGOPLONDERDEEL
WHERE HIO_INSTELLING_FK = :IS_ID AND HIO_STARTDATUM <= :EINDDATUM AND HIO_EINDDATUM >= :BEGINDATUM
ORDER BY HIO_CODE, HIO_ID

-- Every course unit an institution organised, with the unit's code and
-- description as one text ("code | description", never stored).
-- provider: DSPHBOIngOpleidingsOnderdeel
-- params: IS_ID integer default -1
-- table: HBOINGOPLONDERDEEL   key: HIO_ID   generator: GEN_HBOINGOPLONDERDEEL   rights: THBOStrucIngOpleidingsOnderdeelForm
-- owner: THBOStrucIngOpleidingsOnderdeelForm|THBOStrucInrichtenOpleidingsOnderdeelForm
-- fields: HIO_OPLONDERDEEL varchar(78) readonly
SELECT HIO_ID, HIO_CODE, HIO_BESCHRIJVING, HIO_HBOOPLONDERDEEL_FK, HIO_HBOSEMESTER_FKP, HIO_INSTELLING_FK,
       HIO_STARTDATUM, HIO_EINDDATUM, HIO_ECTSCODE, HIO_FLAGS, HIO_VERANDERDDOOR, HIO_VERANDERDOP,
       (SELECT TRIM(HO_CODE) || ' | ' || TRIM(HO_BESCHRIJVING) FROM HBOOPLONDERDEEL
         WHERE HO_ID = HIO_HBOOPLONDERDEEL_FK) AS HIO_OPLONDERDEEL
FROM HBOINGOPLONDERDEEL
WHERE HIO_INSTELLING_FK = :IS_ID
ORDER BY HIO_CODE, HIO_ID

-- The lecturers of an organised course unit.
-- provider: DSPHBOPersIngOpleidingsOnderdeel
-- params: HIOID integer default -1
-- table: HBOPERSINGOPLONDERDEEL   key: HPI_ID   generator: GEN_HBOPERSINGOPLONDERDEEL   rights: THBOStrucIngOpleidingsOnderdeelForm
SELECT HPI_ID, HPI_HBOINGOPLONDERDEEL_FK, HPI_PERSONEEL_FK, HPI_VERANDERDDOOR, HPI_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER
FROM HBOPERSINGOPLONDERDEEL
JOIN PERSONEEL ON PS_ID = HPI_PERSONEEL_FK
WHERE HPI_HBOINGOPLONDERDEEL_FK = :HIOID
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, HPI_ID
