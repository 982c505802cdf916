-- The to-pay tab of an adult-education enrolment: its totals per kind of
-- amount due, the balance of a material that can still be given back, the
-- materials of its careers for the purchase dialog, and the establishment
-- locations of every institution for the tab's preferences.

-- The totals of an enrolment's amounts due per kind: the official fee
-- (type 0), materials bought and given back (1, 4), extra fees and their
-- give-backs (2, 5), administrative costs (7), the discount of the
-- maximum invoice (8), what is left of the official fee after its
-- give-backs and discounts (0, 3, 6, 8) and the official fee paid in
-- another centre (9).
-- provider: DSPSelectVWOTeBetalenSomPerType
-- params: VWI_ID integer default -1
-- rights: *
-- fields: INSCHRIJVGELD float, MATERIALEN float, EXTRA float, ADMKOST float, MAXFACTUUR float, SALDOOFF float, BETAALDANDERCENTRUM float
SELECT COALESCE(SUM(CASE WHEN VTB_TYPE = 0 THEN VTB_BEDRAG ELSE 0 END), 0) AS INSCHRIJVGELD,
       COALESCE(SUM(CASE WHEN VTB_TYPE IN (1, 4) THEN VTB_BEDRAG ELSE 0 END), 0) AS MATERIALEN,
       COALESCE(SUM(CASE WHEN VTB_TYPE IN (2, 5) THEN VTB_BEDRAG ELSE 0 END), 0) AS EXTRA,
       COALESCE(SUM(CASE WHEN VTB_TYPE = 7 THEN VTB_BEDRAG ELSE 0 END), 0) AS ADMKOST,
       COALESCE(SUM(CASE WHEN VTB_TYPE = 8 THEN VTB_BEDRAG ELSE 0 END), 0) AS MAXFACTUUR,
       COALESCE(SUM(CASE WHEN VTB_TYPE IN (0, 3, 6, 8) THEN VTB_BEDRAG ELSE 0 END), 0) AS SALDOOFF,
       COALESCE(SUM(CASE WHEN VTB_TYPE = 9 THEN VTB_BEDRAG ELSE 0 END), 0) AS BETAALDANDERCENTRUM
FROM VWOTEBETALEN
WHERE VTB_VWOINSCHRIJVING_FK = :VWI_ID

-- What of one material bought on one career can still be given back: its
-- purchases less what was given back already.
-- provider: DSPVWOSelectSaldoMateriaal
-- params: VL_ID integer default -1, VTB_SOURCE_FK integer default -1
-- rights: *
-- fields: TERUGGAVE float
SELECT COALESCE(SUM(VTB_BEDRAG), 0) AS TERUGGAVE
FROM VWOTEBETALEN
WHERE VTB_VWOLOOPBAAN_FK = :VL_ID AND VTB_SOURCE_FK = :VTB_SOURCE_FK AND VTB_TYPE IN (1, 4)

-- The materials of the module variants an enrolment's careers follow, one
-- row per career and material, with the career's class and module.
-- provider: DSPVWOSelectMatVWOInschrijving
-- params: VWI_ID integer default -1
-- rights: *
-- fields: IMD_KOSTPRIJS float
SELECT IMD_ID, IMD_KOSTPRIJS, IMD_AANTAL, IMD_OMSCHRIJVING, VL_ID, VWK_CODE, VWK_OMSCHRIJVING, VOM_OMSCHRIJVING
FROM VWOINGMODULEVARIANTDETAIL
JOIN VWOLOOPBAAN ON VL_INGMODULEVARIANT_FK = IMD_INGMODULEVARIANT_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE VL_VWOINSCHRIJVING_FK = :VWI_ID AND IMD_RECORDTYPE = 'M'
ORDER BY IMD_OMSCHRIJVING, VL_VAN, VL_ID, IMD_ID

-- The establishment locations of every institution.
-- provider: DSPSelectVP
-- rights: *
SELECT VP_ID, VP_CODE, VP_NAAM, VP_INSTELLING_FK, IS_ID, IS_CODE
FROM VESTIGINGSPLAATS
LEFT JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
ORDER BY VP_CODE, VP_NAAM, VP_ID
