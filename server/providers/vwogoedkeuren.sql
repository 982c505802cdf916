-- The approval of adult-education enrolments: the career lines of an
-- institution not yet approved (bit 16 of VL_FLAGS), of enrolments made on
-- the website (bit 131072 of VWI_FLAGS) or of ordinary ones, and the
-- classes to narrow them to. Approving clears bit 16: the career flag is
-- the only column the list writes.

-- VlagWebinschrijving 131072 reads the web enrolments, 0 the others;
-- VlagNietMelden 16 reads only the lines not approved yet, 0 every line.
-- The enrolment date lies from BEGINDATUM to EINDDATUM; VWK_ID -1 reads
-- every class.
-- provider: DSPVWOCursistenIngeschrevenViaWeb
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date, VlagWebinschrijving integer default 131072, VlagNietMelden integer default 16, VWK_ID integer default -1
-- table: VWOLOOPBAAN   key: VL_ID   rights: TVWOCursistenIngeschrevenViaWebForm
-- scope: EXISTS (SELECT 1 FROM VWOINSCHRIJVING WHERE VWI_ID = VL_VWOINSCHRIJVING_FK)
-- fields: VWI_ID integer readonly, IU_ID integer readonly, LL_ID integer readonly, SC_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(30) readonly, LL_RIJKSREGISTERNR varchar(11) readonly, LL_BISNUMMER varchar(11) readonly, LL_GEBOORTEDATUM date readonly, VWI_FLAGS integer readonly, IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly, VO_CODE varchar(20) readonly, VO_OMSCHRIJVING varchar(150) readonly, VOO_CODE varchar(8) readonly, VOO_OMSCHRIJVING varchar(128) readonly, VOM_CODE varchar(8) readonly, VOM_OMSCHRIJVING varchar(150) readonly, VWK_CODE varchar(25) readonly, VWK_OMSCHRIJVING varchar(150) readonly, VL_VAN date readonly, VL_TOT date readonly, VL_STOPZETTINGSDATUM date readonly, ARBEIDSSTATUUT varchar(1000) readonly, DIPLOMASOSTATUS varchar(1000) readonly, SELECTIE char(1) readonly, IS_ID integer readonly
SELECT VL_ID, VWI_ID, IU_ID, LL_ID, IU_SCHOOL_FK AS SC_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT,
       SUBSTR(LL_RIJKSREGISTERNR, 1, 11) AS LL_RIJKSREGISTERNR, SUBSTR(LL_BISNUMMER, 1, 11) AS LL_BISNUMMER,
       LL_GEBOORTEDATUM, VWI_FLAGS, VL_FLAGS, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       VO_CODE,
       SUBSTR(VO_OMSCHRIJVING, 1, 150) AS VO_OMSCHRIJVING,
       SUBSTR(VOO_CODE, 1, 8) AS VOO_CODE, SUBSTR(VOO_OMSCHRIJVING, 1, 128) AS VOO_OMSCHRIJVING,
       SUBSTR(VOM_CODE, 1, 8) AS VOM_CODE, SUBSTR(VOM_OMSCHRIJVING, 1, 150) AS VOM_OMSCHRIJVING,
       VWK_CODE, VWK_OMSCHRIJVING, VL_VAN, VL_TOT, VL_STOPZETTINGSDATUM,
       SUBSTR(COALESCE(W1.VWA_OMSCHRIJVING, ''), 1, 1000) AS ARBEIDSSTATUUT,
       SUBSTR(COALESCE(W2.VWA_OMSCHRIJVING, ''), 1, 1000) AS DIPLOMASOSTATUS,
       '-' AS SELECTIE, VWI_INSTELLING_FK AS IS_ID, VL_VERANDERDDOOR, VL_VERANDERDOP
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN INUIT ON IU_ID = VWI_INUIT_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN VWOPARAMS W1 ON W1.VWA_ID = VL_WERKSITUATIE1_FK
LEFT JOIN VWOPARAMS W2 ON W2.VWA_ID = VL_WERKSITUATIE2_FK
WHERE VWI_INSTELLING_FK = :IS_ID
  AND (VWI_FLAGS & 131072) = :VlagWebinschrijving
  AND (:VlagNietMelden = 0 OR (VL_FLAGS & :VlagNietMelden) <> 0)
  AND VWI_INSCHRIJVINGOP >= :BEGINDATUM AND VWI_INSCHRIJVINGOP <= :EINDDATUM
  AND VL_VAN <= :EINDDATUM AND VL_TOT >= :BEGINDATUM
  AND (:VWK_ID = -1 OR IMV_VWOKLAS_FK = :VWK_ID)
  AND (:VWK_ID = -1 OR VWK_ID = :VWK_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_ID

-- The adult-education classes of an institution that run in the period.
-- provider: DSPSelectVWOKlas
-- params: is_id integer default -1, begindatum date, einddatum date
-- rights: *
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :is_id AND VWK_TOT >= :begindatum AND VWK_VAN <= :einddatum
ORDER BY VWK_CODE, VWK_ID
