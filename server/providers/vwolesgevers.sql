-- What the teacher overviews of adult education read: the courses and the
-- lessons a teacher gives in a period, and the teachers of a school year.
-- A course (organised module variant) belongs to its teacher and to the
-- teacher of any of its lessons; a lesson to its own teacher, else to the
-- teacher of its course.

-- The organised module variants the teacher gives that overlap the period.
-- provider: DSPSelectPersoneelVWOCursussen
-- params: PS_ID integer default -1, EindDatum date, BeginDatum date
-- fields: VMV_TRAJECT varchar(255)
-- rights: TBrowseVWOCursussenPerLesgeverForm
SELECT IMV_ID, IMV_VAN, IMV_TOT, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING, VWK_ID, VWK_CODE, VWK_OMSCHRIJVING,
       IMV_LESDAGEN, IMV_REGISTRATIEMOMENT, TR.VWA_OMSCHRIJVING AS VMV_TRAJECT, VMV_LESTIJDENORGANISATIE,
       VWK_INSTELLING_FK AS IS_ID
FROM VWOINGMODULEVARIANT
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOPARAMS TR ON TR.VWA_ID = VMV_TRAJECT_FK
WHERE (IMV_LESGEVER_FK = :PS_ID
       OR EXISTS (SELECT 1 FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = IMV_ID AND VWL_LESGEVER_FK = :PS_ID))
  AND IMV_VAN <= :EindDatum
  AND IMV_TOT >= :BeginDatum
ORDER BY IMV_VAN, VMV_CODE, IMV_ID

-- The lessons the teacher gives in the period, with their class, room and
-- course. Bit 0 of VWL_FLAGS: outside the school; bit 1: the lesson lapses.
-- provider: DSPSelectVWOLessenPerLesgever
-- params: PS_ID integer default -1, BeginDatum datetime, EindDatum datetime
-- fields: Vervalt char(1), Buitenschools char(1)
-- rights: TBrowseVWOLessenPerLesGeverForm
SELECT VWL_ID, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_FLAGS,
       CASE WHEN (VWL_FLAGS & 2) <> 0 THEN '+' ELSE '-' END AS Vervalt,
       CASE WHEN (VWL_FLAGS & 1) <> 0 THEN '+' ELSE '-' END AS Buitenschools,
       VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_INSTELLING_FK AS IS_ID, LK_CODE, LK_OMSCHRIJVING, VOM_CODE,
       VOM_OMSCHRIJVING, IMV_ID, IMV_REGISTRATIEMOMENT, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT
FROM VWOLESMOMENT
JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VWL_INGMODULEVARIANT_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN LOKAAL ON LK_ID = COALESCE(VWL_LOKAAL_FK, VWK_LOKAAL_FK)
WHERE COALESCE(VWL_LESGEVER_FK, IMV_LESGEVER_FK) = :PS_ID
  AND VWL_DATUM >= :BeginDatum
  AND VWL_DATUM <= :EindDatum
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_ID

-- The staff members with a contract in the school in the period who give a
-- course or a lesson of one of its adult-education classes then.
-- provider: DSPBrowseVWOLeerkrachtenInJaar
-- params: SC_ID integer default -1, Einddatum date, BeginDatum date
-- rights: TVWOBrowseLeerkrachtenInJaarForm
SELECT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, DV_ID, PS_USER_FK, PS_NAAMSORT, PS_VOORNAAMSORT
FROM DIENSTVERBAND
JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK
WHERE DV_SCHOOL_FK = :SC_ID
  AND (DV_VAN IS NULL OR DV_VAN <= :Einddatum)
  AND (DV_TOT IS NULL OR DV_TOT >= :BeginDatum)
  AND (EXISTS (SELECT 1
                 FROM VWOINGMODULEVARIANT
                 JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
                 JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
                WHERE IS_SCHOOL_FK = :SC_ID AND IMV_LESGEVER_FK = PS_ID
                  AND IMV_VAN <= :Einddatum AND IMV_TOT >= :BeginDatum)
       OR EXISTS (SELECT 1
                    FROM VWOLESMOMENT
                    JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK
                    JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
                   WHERE IS_SCHOOL_FK = :SC_ID AND VWL_LESGEVER_FK = PS_ID
                     AND VWK_VAN <= :Einddatum AND VWK_TOT >= :BeginDatum))
ORDER BY PS_CODE, PS_NAAMSORT, DV_ID
