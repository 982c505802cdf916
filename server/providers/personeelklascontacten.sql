-- The classes a staff member is a contact person of, per institution and
-- school year, for the tabs of the staff file; the rows are written by the
-- tabs (one row per class and kind).

-- The contact-person rows of a staff member in the classes of an
-- institution in a school year, with the class's code and description.
-- provider: DSPPersoneelKlasContactpersoon
-- params: IS_ID integer default -1, SJ_ID integer default -1, PS_ID integer default -1
-- table: KLASCP   key: KC_ID   generator: GEN_KLASCP   rights: TPersoneelKlasContactPersoonForm
-- scope: KC_PERSONEEL_FK IS NOT NULL
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly
SELECT KC_ID, KC_KLAS_FK, KC_PERSONEEL_FK, KC_PERSOON, KC_TYPE_FKP, KC_VERANDERDDOOR, KC_VERANDERDOP,
       KL_CODE, KL_OMSCHRIJVING
FROM KLASCP
JOIN KLAS ON KL_ID = KC_KLAS_FK
WHERE KC_PERSONEEL_FK = :PS_ID AND KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID
ORDER BY KL_CODE, KC_ID

-- The same for the adult-education classes of an institution that run in
-- the period (BEGINDATUM to EINDDATUM).
-- provider: DSPPersoneelVWOKlasContactPersoon
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date, PS_ID integer default -1
-- table: VWOKLASCP   key: VKC_ID   generator: GEN_VWOKLASCP   rights: TPersoneelVWOKlasContactPersoonForm
-- fields: VWK_CODE varchar(25) readonly, VWK_OMSCHRIJVING varchar(150) readonly
SELECT VKC_ID, VKC_VWOKLAS_FK, VKC_PERSONEEL_FK, VKC_PERSOON, VKC_TYPE_FKP, VKC_VERANDERDDOOR, VKC_VERANDERDOP,
       VWK_CODE, VWK_OMSCHRIJVING
FROM VWOKLASCP
JOIN VWOKLAS ON VWK_ID = VKC_VWOKLAS_FK
WHERE VKC_PERSONEEL_FK = :PS_ID AND VWK_INSTELLING_FK = :IS_ID
  AND VWK_VAN <= :EINDDATUM AND VWK_TOT >= :BEGINDATUM
ORDER BY VWK_CODE, VKC_ID

-- The adult-education classes of an institution that run in the period,
-- with their maximum of participants and the participants they have now
-- (school enrolments with a running career in the class, waiting-list
-- careers left out).
-- provider: DSPSelectVWOKlasInJaar
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: *
-- fields: AANTAL integer readonly
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_FLAGS, VWK_MAXLEERLINGEN,
       (SELECT COUNT(DISTINCT VWI_INUIT_FK) FROM VWOLOOPBAAN
        JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
        JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
        WHERE IMV_VWOKLAS_FK = VWK_ID AND VL_STOPZETTINGSDATUM IS NULL AND (VL_FLAGS & 1) = 0) AS AANTAL
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID AND VWK_VAN <= :EINDDATUM AND VWK_TOT >= :BEGINDATUM
ORDER BY VWK_CODE, VWK_VAN, VWK_ID
