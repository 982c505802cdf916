-- What the class-wise attendance entry of adult education reads and writes:
-- the stored attendances of a class, the institution's absence codes, the
-- careers and lesson moments of the class, one lesson moment as a lesson
-- list passes it on, and the classes a teacher teaches.

-- The stored attendances on the lesson moments of a class: one row per
-- participant and lesson moment that has a code.
-- With OPENKLAS 1 those of every class in the open class of VWK_ID.
-- provider: DSPVWOKLASPARTICIPATIES
-- params: VWK_ID integer default -1, OPENKLAS integer default 0
-- table: VWOPARTICIPATIE   key: VWP_ID   generator: GEN_VWOPARTICIPATIE   rights: TVWOOverzichtParticipatiesForm|TVWOOverzichtParticipatiesPerLeerkrachtForm|TVWOOverzichtParticipatiesOpenKlasForm
-- fields: VWP_DAVINCIID bigint
SELECT VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK, VWP_DAVINCIID, VWP_VERANDERDDOOR, VWP_VERANDERDOP
FROM VWOPARTICIPATIE
WHERE VWP_LES_FK IN (SELECT VWL_ID FROM VWOLESMOMENT WHERE VWL_KLAS_FK = :VWK_ID
                     OR (:OPENKLAS = 1 AND VWL_KLAS_FK IN (SELECT K.VWK_ID FROM VWOKLAS K
                                                          JOIN VWOKLAS M ON M.VWK_VWOOPENKLAS_FK = K.VWK_VWOOPENKLAS_FK
                                                          WHERE M.VWK_ID = :VWK_ID)))
ORDER BY VWP_LES_FK, VWP_LEERLING_FK, VWP_ID

-- The absence codes of an institution with their participation status (the
-- code of the "VWPA" row they point to), in the order they were made.
-- provider: DSPSelectVWOAfwezigcodes
-- params: IS_ID integer default -1
-- rights: *
-- fields: ParticStatus varchar(20) readonly
SELECT VAC_ID, VAC_CODE, VAC_OMSCHRIJVING, VAC_KLEUR, VAC_FLAGS, VAC_PARTICIPATIESTATUS_FK, VWA_CODE AS ParticStatus
FROM VWOAFWEZIGHEIDSCODE
LEFT JOIN VWOPARAMS ON VWA_ID = VAC_PARTICIPATIESTATUS_FK AND VWA_TYPE = 'VWPA'
WHERE VAC_INSTELLING_FK = :IS_ID
ORDER BY VAC_ID

-- The careers in the organised module variants of a class, with the
-- participant, his enrolment (its moment with the time of day where it is
-- known) and the tariff code. KLASIDOPEN is the participant's own class;
-- with OPENKLAS 1 the careers of every class in the open class of VWK_ID
-- come along (the open-class entry), by default only those of VWK_ID.
-- provider: DSPSelectVWOKlasCursisten
-- params: VWK_ID integer default -1, OPENKLAS integer default 0
-- rights: TVWOOverzichtParticipatiesForm|TVWOOverzichtParticipatiesPerLeerkrachtForm|TVWOOverzichtParticipatiesOpenKlasForm
-- fields: VWI_INSCHRIJVINGOP datetime readonly, P_CODE varchar(20) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_ROEPNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, VL_ID, VL_VAN, VL_TOT,
       VWI_INUIT_FK AS IU_ID, IMV_ID, IMV_VWOMODULEVARIANT_FK,
       COALESCE(VWI_INSCHRIJVINGSTIJDSTIP, VWI_INSCHRIJVINGOP) AS VWI_INSCHRIJVINGOP, VWK_CODE, VTA_CODE AS P_CODE,
       VWI_FLAGS, VWK_ID, VWK_ID AS KLASIDOPEN
FROM VWOLOOPBAAN
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
LEFT JOIN VWOTARIEF ON VTA_ID = VL_VWOTARIEF_FK
WHERE IMV_VWOKLAS_FK = :VWK_ID
   OR (:OPENKLAS = 1 AND IMV_VWOKLAS_FK IN (SELECT K.VWK_ID FROM VWOKLAS K
                                           JOIN VWOKLAS M ON M.VWK_VWOOPENKLAS_FK = K.VWK_VWOOPENKLAS_FK
                                           WHERE M.VWK_ID = :VWK_ID))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_VAN, VL_ID

-- The lesson moments of a class with their teacher, organised module
-- variant and module; a distance lesson has bit 3 in VWL_FLAGS.
-- provider: DSPBrowseVWOKlasLessen
-- params: VWK_ID integer default -1
-- rights: TVWOOverzichtParticipatiesForm|TVWOOverzichtParticipatiesPerLeerkrachtForm
-- fields: VWL_DATUM date readonly, VWL_VANUUR datetime readonly, VWL_TOTUUR datetime readonly, VWL_LESUREN currency readonly, VWL_AFSTANDSLESMOMENT integer readonly
SELECT VWL_ID, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_LESGEVER_FK, VWL_TRIMESTER, PS_ID, PS_NAAM,
       PS_VOORNAAM, PS_CODE, IMV_ID, IMV_AFKORTING, IMV_REGISTRATIEMOMENT, VOM_CODE, VOM_OMSCHRIJVING,
       CASE WHEN (VWL_FLAGS & 8) <> 0 THEN 1 ELSE 0 END AS VWL_AFSTANDSLESMOMENT, VMV_ID, VWL_KLAS_FK AS VWK_ID
FROM VWOLESMOMENT
JOIN VWOINGMODULEVARIANT ON IMV_ID = VWL_INGMODULEVARIANT_FK
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK
WHERE VWL_KLAS_FK = :VWK_ID
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, IMV_AFKORTING, VWL_ID

-- One lesson moment with its class and organised module variant.
-- provider: DSPVWOSelectKlasLes
-- params: VWL_ID integer default -1
-- rights: TVWOOverzichtParticipatiesForm|TVWOOverzichtParticipatiesPerLeerkrachtForm
-- fields: VWL_DATUM date readonly
SELECT VWL_ID, IMV_VWOKLAS_FK, IMV_ID, VWL_LESGEVER_FK, VWL_DATUM
FROM VWOLESMOMENT
JOIN VWOINGMODULEVARIANT ON IMV_ID = VWL_INGMODULEVARIANT_FK
WHERE VWL_ID = :VWL_ID

-- The classes of the school in the period that the user teaches: a lesson
-- moment or an organised module variant of the class has as teacher the
-- staff member linked to the user.
-- provider: DSPSelectKlassenLesgeverParticipaties
-- params: SC_ID integer default -1, EindDatum date, BeginDatum date, UID integer default -1
-- rights: TBrowseVWOKlasParticipatiesLeerkrachtForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, LK_CODE, LK_OMSCHRIJVING, IS_ID, IS_SCHOOL_FK AS SC_ID,
       (SELECT MIN(SJ_ID) FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= VWK_VAN AND SJ_GELDIGEXT >= VWK_VAN) AS SJ_ID,
       VOK_CODE, VOK_ID
FROM VWOKLAS
JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
LEFT JOIN LOKAAL ON LK_ID = VWK_LOKAAL_FK
LEFT JOIN VWOOPENKLAS ON VOK_ID = VWK_VWOOPENKLAS_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND VWK_VAN <= :EindDatum
  AND VWK_TOT >= :BeginDatum
  AND (EXISTS (SELECT 1 FROM VWOLESMOMENT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK
               WHERE VWL_KLAS_FK = VWK_ID AND PS_USER_FK = :UID)
       OR EXISTS (SELECT 1 FROM VWOINGMODULEVARIANT JOIN PERSONEEL ON PS_ID = IMV_LESGEVER_FK
                  WHERE IMV_VWOKLAS_FK = VWK_ID AND PS_USER_FK = :UID))
ORDER BY VWK_CODE, VWK_VAN, VWK_ID
