-- What the bulk prints of adult-education study certificates read: the
-- certificates of a class's participants, the certificates of a kind in a
-- period, the kinds that have certificates, the organised module variants
-- of a school year with their class, the classes a teacher teaches and the
-- classes of a training variant.
-- VGT_SELECTED is the screen's own tick, never written.

-- The certificates of the participants of a class (of one of its organised
-- module variants), awarded after the date; per certificate its attest type
-- with the report template it prints on.
-- provider: DSPVWOGetuigschriftenInKlas
-- params: VWK_ID integer default -1, IMV_ID integer default -1, WerkDatum date
-- rights: *
-- fields: VGT_SELECTED char(1)
SELECT VGT_ID, '-' AS VGT_SELECTED, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM,
       IU_ID, IU_STAMBOEKNUMMER, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING, VGT_DATUM, VGT_DIPLOMATEKST, VGT_FLAGS,
       VAT_CODE, VAT_NAAMOFFICIEEL, VAT_FORMULIER, VWK_CODE
FROM VWOGETUIGSCHRIFT
JOIN VWOATTEST ON VAT_ID = VGT_VWOATTEST_FK
JOIN INUIT ON IU_ID = VGT_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN VWOLOOPBAAN ON VL_ID = VGT_DAVINCIVWOLOOPBAAN_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE IMV_VWOKLAS_FK = :VWK_ID AND (:IMV_ID <= 0 OR IMV_ID = :IMV_ID)
  AND (:WerkDatum IS NULL OR VGT_DATUM > :WerkDatum) AND (VGT_FLAGS & 2) = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VAT_CODE, VGT_ID

-- The certificates of an attest type of the institution awarded in the
-- period, of a location of the institution (-1: every one).
-- provider: DSPVWOSelectGetuigschrift
-- params: IS_ID integer default -1, VAT_ID integer default -1, VP_ID integer default -1, begindatum date, einddatum date
-- rights: *
-- fields: VGT_SELECTED char(1)
SELECT VGT_ID, '-' AS VGT_SELECTED, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM,
       IU_ID, IU_STAMBOEKNUMMER, VMV_CODE, VOM_CODE, VOM_OMSCHRIJVING, VGT_DATUM, VGT_DIPLOMATEKST, VGT_FLAGS,
       VAT_CODE, VAT_NAAMOFFICIEEL, VAT_FORMULIER, VWK_CODE
FROM VWOGETUIGSCHRIFT
JOIN VWOATTEST ON VAT_ID = VGT_VWOATTEST_FK
JOIN INUIT ON IU_ID = VGT_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN VWOLOOPBAAN ON VL_ID = VGT_DAVINCIVWOLOOPBAAN_FK
LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE VAT_INSTELLING_FK = :IS_ID AND VGT_VWOATTEST_FK = :VAT_ID
  AND (:VP_ID = -1 OR VWK_VESTIGINGSPLAATS_FK = :VP_ID)
  AND VGT_DATUM >= :begindatum AND VGT_DATUM <= :einddatum AND (VGT_FLAGS & 2) = 0
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VGT_DATUM, VGT_ID

-- The attest types of the institution of which certificates were awarded.
-- provider: DSPVWOSelectAttestMetGS
-- params: IS_ID integer default -1
-- rights: *
SELECT VAT_ID, VAT_CODE, VAT_NAAMOFFICIEEL, VAT_FORMULIER
FROM VWOATTEST
WHERE VAT_INSTELLING_FK = :IS_ID
  AND EXISTS (SELECT 1 FROM VWOGETUIGSCHRIFT WHERE VGT_VWOATTEST_FK = VAT_ID)
ORDER BY VAT_CODE, VAT_ID

-- The classes of the school in the period that the user teaches (a lesson
-- moment or an organised module variant of the class has as teacher the
-- staff member linked to the user), with their institution.
-- provider: DSPSelectKlassenLesgeverStudiebewijzen
-- params: SC_ID integer default -1, EindDatum date, BeginDatum date, U_ID integer default -1
-- rights: TBrowseVWOKlasStudiebewijzenLeerkrachtForm
SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, LK_CODE, LK_OMSCHRIJVING, IS_ID, IS_CODE,
       IS_NAAMGEBRUIKER, IS_SCHOOL_FK AS SC_ID, SC_INSTELLINGSNUMMER,
       (SELECT MIN(SJ_ID) FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= VWK_VAN AND SJ_GELDIGEXT >= VWK_VAN) AS SJ_ID,
       VOK_CODE, VOK_ID
FROM VWOKLAS
JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN LOKAAL ON LK_ID = VWK_LOKAAL_FK
LEFT JOIN VWOOPENKLAS ON VOK_ID = VWK_VWOOPENKLAS_FK
WHERE IS_SCHOOL_FK = :SC_ID
  AND VWK_VAN <= :EindDatum
  AND VWK_TOT >= :BeginDatum
  AND (EXISTS (SELECT 1 FROM VWOLESMOMENT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK
               WHERE VWL_KLAS_FK = VWK_ID AND PS_USER_FK = :U_ID)
       OR EXISTS (SELECT 1 FROM VWOINGMODULEVARIANT JOIN PERSONEEL ON PS_ID = IMV_LESGEVER_FK
                  WHERE IMV_VWOKLAS_FK = VWK_ID AND PS_USER_FK = :U_ID))
ORDER BY VWK_CODE, VWK_VAN, VWK_ID

-- The classes of an organised training variant in the period (through their
-- organised module variants or their link to the training variant), with
-- their location; the award per training ticks them.
-- provider: DSPSelectVWOKlassenInOpleiding
-- params: IS_ID integer default -1, Begindatum date, EINDDATUM date, CIO_ID integer default -1
-- rights: *
-- fields: VWK_SELECTED char(1)
SELECT VWK_ID, '-' AS VWK_SELECTED, VWK_CODE, VWK_OMSCHRIJVING, VWK_TOT, VWK_VAN, VP_CODE, VP_NAAM
FROM VWOKLAS
LEFT JOIN VESTIGINGSPLAATS ON VP_ID = VWK_VESTIGINGSPLAATS_FK
WHERE VWK_INSTELLING_FK = :IS_ID AND VWK_VAN <= :EINDDATUM AND VWK_TOT >= :Begindatum
  AND (EXISTS (SELECT 1 FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VWK_ID AND IMV_INGOPLEIDINGSVARIANT_FK = :CIO_ID)
       OR EXISTS (SELECT 1 FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = VWK_ID AND VKO_INGOPLEIDINGVARIANT_FK = :CIO_ID))
ORDER BY VWK_CODE, VWK_ID
