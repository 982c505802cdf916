-- The enrolment prints in a batch: the enrolments of a class (or of one of
-- its organised module variants) for the class-wise prints, those of an
-- organised training variant in a period for the prints per training
-- variant, and the organised module variants of an institution in a
-- period. The screens write back only the printed bits of VWI_FLAGS; the
-- tick VWI_SELECTED is the client's; the bits the lists show come as "+"
-- or "-" beside VWI_FLAGS. The followed lesson periods of an enrolment are
-- those of its career lines added up.

-- The enrolments with a career line in the class (all its organised module
-- variants, or the one given), one row per enrolment.
-- provider: DSPVWOInschrijvingenInKlas
-- params: VWK_ID integer default -1, IMV_ID integer default -1
-- table: VWOINSCHRIJVING   key: VWI_ID   rights: TVWOAfdrukPerKlasForm
-- scope: EXISTS (SELECT 1 FROM VWOLOOPBAAN JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK WHERE VL_VWOINSCHRIJVING_FK = VWI_ID AND IMV_VWOKLAS_FK = :VWK_ID)
-- fields: VWI_SELECTED char(1) readonly, VWI_INSCHRIJVINGOP date readonly, VWI_TEBETALEN currency readonly
-- fields: VWI_BETAALD currency readonly, VWI_GEVOLGDELESTIJDEN1 float readonly, VWI_GEVOLGDELESTIJDEN2 float readonly
-- fields: VWI_GEVOLGDELESTIJDEN3 float readonly, LL_ID integer readonly, LL_NAAM varchar(80) readonly
-- fields: LL_VOORNAAM varchar(80) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly
-- fields: LL_GEBOORTEDATUM date readonly, LL_EMAIL varchar(100) readonly, LL_FLAGS integer readonly
-- fields: IU_ID integer readonly, IU_STAMBOEKNUMMER varchar(10) readonly, SC_ID integer readonly
-- fields: INSCHRIJVING_AFGEDRUKT char(1) readonly, BEV_AFGEDRUKT char(1) readonly, MODEL_BVV char(1) readonly
-- fields: IS_SEMESTER char(1) readonly, RVA_C98 char(1) readonly, VLAG1 char(1) readonly, VLAG2 char(1) readonly
-- fields: VLAG3 char(1) readonly, VLAG4 char(1) readonly, VLAG5 char(1) readonly
SELECT '-' AS VWI_SELECTED,
       CASE WHEN (VWI_FLAGS & 8192) <> 0 THEN '+' ELSE '-' END AS INSCHRIJVING_AFGEDRUKT,
       CASE WHEN (VWI_FLAGS & 2048) <> 0 THEN '+' ELSE '-' END AS BEV_AFGEDRUKT,
       CASE WHEN (VWI_FLAGS & 4096) <> 0 THEN '+' ELSE '-' END AS MODEL_BVV,
       LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, VWI_INSCHRIJVINGOP, VWI_TEBETALEN, VWI_BETAALD,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN1) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN1,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN2) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN2,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN3) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN3,
       CASE WHEN (VWI_FLAGS & 16384) <> 0 THEN '+' ELSE '-' END AS IS_SEMESTER,
       CASE WHEN (LL_FLAGS & 262144) <> 0 THEN '+' ELSE '-' END AS RVA_C98,
       CASE WHEN (VWI_FLAGS & 2) <> 0 THEN '+' ELSE '-' END AS VLAG1,
       CASE WHEN (VWI_FLAGS & 4) <> 0 THEN '+' ELSE '-' END AS VLAG2,
       CASE WHEN (VWI_FLAGS & 8) <> 0 THEN '+' ELSE '-' END AS VLAG3,
       CASE WHEN (VWI_FLAGS & 16) <> 0 THEN '+' ELSE '-' END AS VLAG4,
       CASE WHEN (VWI_FLAGS & 32) <> 0 THEN '+' ELSE '-' END AS VLAG5,
       VWI_ID, VWI_FLAGS, VWI_VERANDERDDOOR, VWI_VERANDERDOP, LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT, LL_EMAIL, LL_FLAGS,
       IU_ID, IU_STAMBOEKNUMMER, IU_SCHOOL_FK AS SC_ID
FROM VWOINSCHRIJVING
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
JOIN INUIT ON IU_ID = VWI_INUIT_FK
WHERE EXISTS (SELECT 1
                FROM VWOLOOPBAAN
                JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
               WHERE VL_VWOINSCHRIJVING_FK = VWI_ID AND IMV_VWOKLAS_FK = :VWK_ID
                 AND (:IMV_ID = -1 OR IMV_ID = :IMV_ID))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VWI_ID

-- The organised module variants of the institution's classes that run in
-- the period, with their class, module and financing source (the class-wise
-- enrolment prints and the certificate prints choose from them).
-- provider: DSPSelectVWOIngModuleVarPeriode
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- rights: *
SELECT IMV_ID, VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, IMV_LESVAN, IMV_LESTOT,
       FB.VWA_CODE AS VWA_CODE, FB.VWA_OMSCHRIJVING AS VWA_OMSCHRIJVING, IMV_AFKORTING, IMV_OMSCHRIJVING, IMV_VAN,
       IMV_TOT, VMV_CODE
FROM VWOINGMODULEVARIANT
JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN VWOPARAMS FB ON FB.VWA_ID = IMV_FINANCIERINGSBRON_FK
WHERE VWK_INSTELLING_FK = :IS_ID AND IMV_VAN <= :EINDDATUM AND IMV_TOT >= :BEGINDATUM
ORDER BY VWK_CODE, VOM_CODE, IMV_ID

-- The enrolments with a career line in the organised training variant that
-- overlaps the period, one row per enrolment with the class and module
-- variant of its first such line.
-- provider: DSPVWOInschrijvingenIngerichteOpleidingsVariant
-- params: CIO_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- table: VWOINSCHRIJVING   key: VWI_ID   rights: TVWOAfdrukPerIngOpleidingsVariantForm
-- scope: EXISTS (SELECT 1 FROM VWOLOOPBAAN JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK WHERE VL_VWOINSCHRIJVING_FK = VWI_ID AND IMV_INGOPLEIDINGSVARIANT_FK = :CIO_ID)
-- fields: VWI_SELECTED char(1) readonly, VWI_INSCHRIJVINGOP date readonly, VWI_TEBETALEN currency readonly
-- fields: VWI_BETAALD currency readonly, VWI_GEVOLGDELESTIJDEN1 float readonly, VWI_GEVOLGDELESTIJDEN2 float readonly
-- fields: VWI_GEVOLGDELESTIJDEN3 float readonly, LL_ID integer readonly, LL_NAAM varchar(80) readonly
-- fields: LL_VOORNAAM varchar(80) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly
-- fields: LL_GEBOORTEDATUM date readonly, LL_EMAIL varchar(100) readonly, LL_FLAGS integer readonly
-- fields: IU_ID integer readonly, IU_STAMBOEKNUMMER varchar(10) readonly, SC_ID integer readonly
-- fields: INSCHRIJVING_AFGEDRUKT char(1) readonly, BEV_AFGEDRUKT char(1) readonly, MODEL_BVV char(1) readonly
-- fields: IS_SEMESTER char(1) readonly, RVA_C98 char(1) readonly, VLAG1 char(1) readonly, VLAG2 char(1) readonly
-- fields: VLAG3 char(1) readonly, VLAG4 char(1) readonly, VLAG5 char(1) readonly
-- fields: VWK_ID integer readonly, VWK_CODE varchar(25) readonly, IMV_ID integer readonly
-- fields: IMV_OMSCHRIJVING varchar(255) readonly
SELECT '-' AS VWI_SELECTED,
       CASE WHEN (VWI_FLAGS & 8192) <> 0 THEN '+' ELSE '-' END AS INSCHRIJVING_AFGEDRUKT,
       CASE WHEN (VWI_FLAGS & 2048) <> 0 THEN '+' ELSE '-' END AS BEV_AFGEDRUKT,
       CASE WHEN (VWI_FLAGS & 4096) <> 0 THEN '+' ELSE '-' END AS MODEL_BVV,
       LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, VWI_INSCHRIJVINGOP, VWI_TEBETALEN, VWI_BETAALD,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN1) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN1,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN2) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN2,
       (SELECT SUM(VL_GEVOLGDELESTIJDEN3) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_GEVOLGDELESTIJDEN3,
       VWK_CODE, IMV_OMSCHRIJVING,
       CASE WHEN (VWI_FLAGS & 16384) <> 0 THEN '+' ELSE '-' END AS IS_SEMESTER,
       CASE WHEN (LL_FLAGS & 262144) <> 0 THEN '+' ELSE '-' END AS RVA_C98,
       CASE WHEN (VWI_FLAGS & 2) <> 0 THEN '+' ELSE '-' END AS VLAG1,
       CASE WHEN (VWI_FLAGS & 4) <> 0 THEN '+' ELSE '-' END AS VLAG2,
       CASE WHEN (VWI_FLAGS & 8) <> 0 THEN '+' ELSE '-' END AS VLAG3,
       CASE WHEN (VWI_FLAGS & 16) <> 0 THEN '+' ELSE '-' END AS VLAG4,
       CASE WHEN (VWI_FLAGS & 32) <> 0 THEN '+' ELSE '-' END AS VLAG5,
       VWI_ID, VWI_FLAGS, VWI_VERANDERDDOOR, VWI_VERANDERDOP, LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT, LL_EMAIL, LL_FLAGS,
       IU_ID, IU_STAMBOEKNUMMER, IU_SCHOOL_FK AS SC_ID, VWK_ID, IMV_ID
FROM VWOINSCHRIJVING
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
JOIN INUIT ON IU_ID = VWI_INUIT_FK
JOIN VWOLOOPBAAN ON VL_VWOINSCHRIJVING_FK = VWI_ID
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
WHERE VL_ID = (SELECT MIN(L.VL_ID)
                 FROM VWOLOOPBAAN L
                 JOIN VWOINGMODULEVARIANT M ON M.IMV_ID = L.VL_INGMODULEVARIANT_FK
                WHERE L.VL_VWOINSCHRIJVING_FK = VWI_ID AND M.IMV_INGOPLEIDINGSVARIANT_FK = :CIO_ID
                  AND L.VL_VAN <= :EINDDATUM AND L.VL_TOT >= :BEGINDATUM)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VWI_ID

-- The enrolment a print of the enrolment proof, the leave form, the
-- participant card or the form C98 reads, with its school and training
-- variant: for the screens that print for one enrolment at a time.
-- provider: DSPVWOAfdrukInschrijving
-- params: VWI_ID integer default -1
-- rights: TVWOCursistVWOInschrijvingenForm|TVWOKlasHerinschrijvenForm|TVWOAfdrukPerKlasForm|TVWOAfdrukPerIngOpleidingsVariantForm
-- fields: VWI_TEBETALEN currency, VWI_BETAALD currency, VOO_CODE varchar(8), VOO_OMSCHRIJVING varchar(128)
-- fields: VVP_CODE varchar(4), VVP_GEOGRAFIE varchar(150), LL_ID integer, LL_NAAM varchar(80), LL_VOORNAAM varchar(80)
-- fields: LL_EMAIL varchar(100), IU_SCHOOL_FK integer, SC_INSTELLINGSNUMMER varchar(6), SC_NAAM varchar(120)
SELECT VWI_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VWI_INSTELLING_FK, VWI_VWOINGOPLEIDINGVARIANT_FK, VWI_INSCHRIJVINGOP,
       VWI_TEBETALEN, VWI_BETAALD, VWI_FLAGS, VOO_CODE, VOO_OMSCHRIJVING, VVP_CODE, VVP_GEOGRAFIE,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_EMAIL, IU_SCHOOL_FK, SC_INSTELLINGSNUMMER, SC_NAAM
FROM VWOINSCHRIJVING
JOIN INUIT ON IU_ID = VWI_INUIT_FK
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VWI_VWOINGOPLEIDINGVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
LEFT JOIN VWOVESTIGINGSPLAATS ON VVP_ID = CIO_VWOVESTIGINGSPLAATS_FK
WHERE VWI_ID = :VWI_ID
