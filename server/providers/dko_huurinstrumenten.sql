-- The rental page of the arts-school enrolment wizards: a pupil's rentals at
-- a school with their instrument and its tariff, and the instruments of an
-- institution to choose from.

-- A pupil's rentals at a school, with the kind, name and number of the
-- instrument and the rent, deposit and extra amount it proposes now.
-- provider: DSPDKOIWHuurInstrument
-- params: SC_ID integer default -1, LL_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- fields: DHI_SOORT varchar(120), DHI_SOORTCODE varchar(10), DHI_SOORTID integer, DHI_NAAM varchar(80), DHI_INSTRUMENTNUMMER varchar(30), DKI_HUURGELD currency, DKI_EXTRABEDRAG currency, DKI_WAARBORG currency
SELECT DHI_ID, K.P_OMSCHRIJVING AS DHI_SOORT, K.P_CODE AS DHI_SOORTCODE, K.P_ID AS DHI_SOORTID, DKI_NAAM AS DHI_NAAM,
       DHI_DATUMONTLENING, DHI_DATUMINLEVERING, DHI_DATUMINGELEVERD, DHI_HUURGELD, DHI_WAARBORG, DHI_EXTRABEDRAG,
       DHI_BETAALD, DHI_DKOINSTRUMENT_FK, DKI_INSTRUMENTNUMMER AS DHI_INSTRUMENTNUMMER, DKI_HUURGELD, DKI_EXTRABEDRAG,
       DKI_WAARBORG
FROM DKOHUURINSTRUMENT
JOIN INUIT ON IU_ID = DHI_INUIT_FK
LEFT JOIN DKOINSTRUMENT ON DKI_ID = DHI_DKOINSTRUMENT_FK
LEFT JOIN PARMTAB K ON K.P_ID = DKI_SOORT_FKP
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
ORDER BY DHI_DATUMONTLENING, DHI_ID

-- The instruments of an institution: kind (P_OMSCHRIJVING) and loan status
-- (P_CODE).
-- provider: DSPDKOIWSelectInstrument
-- params: IS_ID integer default -1
-- rights: TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm
-- fields: P_CODE varchar(10), P_OMSCHRIJVING varchar(120)
SELECT DKI_ID, DKI_NAAM, DKI_INSTRUMENTNUMMER, DKI_MERK, DKI_FABRIEKSNUMMER, DKI_UITLEENSTATUS_FKP,
       U.P_CODE AS P_CODE, K.P_OMSCHRIJVING AS P_OMSCHRIJVING, DKI_HUURGELD, DKI_WAARBORG, DKI_EXTRABEDRAG
FROM DKOINSTRUMENT
LEFT JOIN PARMTAB K ON K.P_ID = DKI_SOORT_FKP
LEFT JOIN PARMTAB U ON U.P_ID = DKI_UITLEENSTATUS_FKP
WHERE DKI_INSTELLING_FK = :IS_ID
ORDER BY DKI_NAAM, DKI_ID
