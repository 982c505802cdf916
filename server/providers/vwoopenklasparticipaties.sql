-- What the weekly attendance entry of an open class reads: the classes that
-- belong to an open class, the lesson moments of all classes of a class's
-- open class, the classes of an open class, the number of organised module
-- variants of a class and a class's lessons in a period.

-- The classes of the school in the period that belong to an open class.
-- provider: DSPBrowseVWOOpenKlassen
-- params: SC_ID integer default -1, EindDatum date, BeginDatum date
-- rights: TBrowseVWOHulpschermenOpenKlassenForm|TVWOOverzichtParticipatiesOpenKlasForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, LK_CODE, LK_OMSCHRIJVING, IS_ID, IS_SCHOOL_FK AS SC_ID,
       (SELECT MIN(SJ_ID) FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= VWK_VAN AND SJ_GELDIGEXT >= VWK_VAN) AS SJ_ID,
       VOK_CODE, VOK_ID, VOK_OMSCHRIJVING
FROM VWOKLAS
JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
JOIN VWOOPENKLAS ON VOK_ID = VWK_VWOOPENKLAS_FK
LEFT JOIN LOKAAL ON LK_ID = VWK_LOKAAL_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND VWK_VAN <= :EindDatum
  AND VWK_TOT >= :BeginDatum
ORDER BY VOK_CODE, VWK_CODE, VWK_VAN, VWK_ID

-- The lesson moments of every class in the open class of class VWK_ID (of
-- that class alone when it belongs to none), as the class-wise entry reads
-- a class's lessons.
-- provider: DSPBrowseVWOOpenKlasLessen
-- params: VWK_ID integer default -1
-- rights: TVWOOverzichtParticipatiesOpenKlasForm
-- fields: VWL_DATUM date readonly, VWL_VANUUR datetime readonly, VWL_TOTUUR datetime readonly, VWL_LESUREN currency readonly, VWL_AFSTANDSLESMOMENT integer readonly
SELECT VWL_ID, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_LESGEVER_FK, VWL_TRIMESTER, VWL_FLAGS, PS_ID, PS_NAAM,
       PS_VOORNAAM, PS_CODE, IMV_ID, IMV_AFKORTING, IMV_REGISTRATIEMOMENT, VOM_CODE, VOM_OMSCHRIJVING,
       CASE WHEN (VWL_FLAGS & 8) <> 0 THEN 1 ELSE 0 END AS VWL_AFSTANDSLESMOMENT, VMV_ID, VWL_KLAS_FK AS VWK_ID
FROM VWOLESMOMENT
JOIN VWOINGMODULEVARIANT ON IMV_ID = VWL_INGMODULEVARIANT_FK
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK
WHERE VWL_KLAS_FK = :VWK_ID
   OR VWL_KLAS_FK IN (SELECT K.VWK_ID FROM VWOKLAS K
                      JOIN VWOKLAS M ON M.VWK_VWOOPENKLAS_FK = K.VWK_VWOOPENKLAS_FK
                      WHERE M.VWK_ID = :VWK_ID)
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, IMV_AFKORTING, VWL_ID

-- The classes of an open class.
-- provider: DSPKlassenInOpenKlas
-- params: OPENKLASID integer default -1
-- rights: TVWOOverzichtParticipatiesOpenKlasForm
SELECT VWK_ID
FROM VWOKLAS
WHERE VWK_VWOOPENKLAS_FK = :OPENKLASID
ORDER BY VWK_ID

-- The number of organised module variants of a class.
-- provider: DSPIMVinKlas
-- params: KLASID integer default -1
-- rights: TVWOOverzichtParticipatiesOpenKlasForm
-- fields: SUMIMVIDS integer readonly
SELECT COUNT(IMV_ID) AS SUMIMVIDS
FROM VWOINGMODULEVARIANT
WHERE IMV_VWOKLAS_FK = :KLASID

-- The lessons of a class from START up to and including EIND.
-- provider: DSPLessenInKlasOK
-- params: KlasID integer default -1, START datetime, EIND datetime
-- rights: TVWOOverzichtParticipatiesOpenKlasForm
-- fields: VWL_DATUM date readonly, VWL_VANUUR datetime readonly, VWL_TOTUUR datetime readonly
SELECT VWL_ID, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_INGMODULEVARIANT_FK
FROM VWOLESMOMENT
WHERE VWL_KLAS_FK = :KlasID
  AND VWL_DATUM >= :START
  AND VWL_DATUM <= :EIND
ORDER BY VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_INGMODULEVARIANT_FK, VWL_ID
