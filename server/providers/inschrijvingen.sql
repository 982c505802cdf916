-- The enrolments tab of the pupil file and the withdrawal of a pupil: the
-- look-ups around one enrolment, the counts that decide whether it may be
-- deleted or withdrawn on a date, what a delete removes, the refused
-- registrations reported to the department and the Diddit queue.
--
-- A record counts as known in the department's register (status 1) when
-- it has a department key (DISCIMUSID with ID_ID2); its kind of record:
-- 1 the registered person, 2 the enrolment, 3 a career line, 4 an absence,
-- 8 a support record.

-- The register numbers of the pupil's other enrolments in the same school.
-- provider: DSPVorigStamboeknr
-- params: IU_SCHOOL_FK integer default -1, IU_LEERLING_FK integer default -1, IU_ID integer default -1
-- rights: TInUitschrijvingForm|TDKOInuitForm
SELECT IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING
FROM INUIT
WHERE IU_SCHOOL_FK = :IU_SCHOOL_FK AND IU_LEERLING_FK = :IU_LEERLING_FK AND IU_ID <> :IU_ID
  AND IU_STAMBOEKNUMMER IS NOT NULL AND IU_STAMBOEKNUMMER <> ''
ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID DESC

-- The pupil's first enrolment after a date.
-- provider: DSPVolgendInschrijving
-- params: IU_DATUMINSCHRIJVING date, IU_LEERLING_FK integer default -1
-- rights: TInUitschrijvingForm
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_CARRIERE
FROM INUIT
WHERE IU_LEERLING_FK = :IU_LEERLING_FK AND IU_DATUMINSCHRIJVING > :IU_DATUMINSCHRIJVING
ORDER BY IU_DATUMINSCHRIJVING, IU_ID
LIMIT 1

-- The career lines of an enrolment that start after a date (every line for
-- 30/12/1899).
-- provider: DSPLoobaanCountNaDatum
-- params: IU_ID integer default -1, DATUM date
-- rights: TInUitschrijvingForm
-- fields: THECOUNT integer readonly
SELECT COUNT(*) AS THECOUNT
FROM LOOPBAAN
WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :DATUM

-- The support records of an enrolment that start after a date.
-- provider: DSPLLOCountNaDatum
-- params: IU_ID integer default -1, DATUM date
-- rights: TInUitschrijvingForm
-- fields: THECOUNT integer readonly
SELECT COUNT(*) AS THECOUNT
FROM LEERLINGONDERSTEUNING
WHERE LLO_INUIT_FK = :IU_ID AND LLO_VAN > :DATUM

-- The career lines that end before a new, later enrolment date: they go
-- when the date moves.
-- provider: DSPVerwijderingLB
-- params: NEWDATUM date, IU_ID integer default -1
-- rights: TInUitschrijvingForm
SELECT LB_ID, LB_VAN, LB_TOT, LB_KLASNUMMER, SJ_ID, SJ_CODE, AG_ID, AG_CODE, AG_OMSCHRIJVING,
       VK_ID, VK_CODE, KL_ID, KL_CODE, KL_OMSCHRIJVING, KG_ID, KG_CODE
FROM LOOPBAAN
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
LEFT JOIN VAKKENPAKKET ON VK_ID = LB_VAKKENPAKKET_FK
WHERE LB_INUIT_FK = :IU_ID AND LB_TOT < :NEWDATUM
ORDER BY LB_VAN

-- The refused registrations of an institution in a school year.
-- provider: DSPGeweigerdeInschrijvingen
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: GEWEIGERDEINSCHRIJVING   key: DWE_ID   generator: GEN_GEWEIGERDEINSCHRIJVING   rights: TInUitschrijvingForm
SELECT DWE_ID, DWE_INSTELLING_FK, DWE_SCHOOLJAAR_FK, DWE_LEERLING_FK, DWE_TIJDSTIP, DWE_VESTIGINGSPLAATS_FK,
       DWE_ADMGROEP_FK, DWE_TYPEBO_FKP, DWE_STARTUITSLUITING, DWE_CAPACITEITSOORT_FKP, DWE_CAPACITEIT,
       DWE_WACHTRIJSOORT_FKP, DWE_WACHTRIJPLAATS, DWE_PEDAGOGISCHEEENHEID_FK, DWE_REDEN_FKP, DWE_FLAGS,
       DWE_VERANDERDDOOR, DWE_VERANDERDOP
FROM GEWEIGERDEINSCHRIJVING
WHERE DWE_INSTELLING_FK = :IS_ID AND DWE_SCHOOLJAAR_FK = :SJ_ID
ORDER BY DWE_TIJDSTIP, DWE_ID

-- The pupil's career line running on a date in an institution (a line in
-- a class of the institution, or of an enrolment in its school).
-- provider: DSPInfoWeigeringZittendeLL
-- params: LL_ID integer default -1, UITSCHRIJVINGSDATUM date, IS_ID integer default -1
-- rights: TInUitschrijvingForm
SELECT LL_GEBOORTEDATUM, IU_FLAGS, LB_ADMGROEP_FK, LB_TYPEBO_FKP, KG_ID, KL_VESTIGINGSPLAATS_FK
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE IU_LEERLING_FK = :LL_ID AND LB_VAN <= :UITSCHRIJVINGSDATUM AND LB_TOT >= :UITSCHRIJVINGSDATUM
  AND (KL_INSTELLING_FK = :IS_ID
       OR (KL_ID IS NULL AND IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
ORDER BY LB_VAN DESC
LIMIT 1

-- The enrolment that a delete warning names.
-- provider: DSPSelInuitInfo
-- params: IU_ID integer default -1
-- rights: TInUitschrijvingForm
-- fields: IU_STATUS integer readonly, LL_STATUS integer readonly, ANDEREIU integer readonly
SELECT IU_ID, IU_LEERLING_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_NAAM, LL_VOORNAAM,
       (SELECT MIN(IS_NAAMGEBRUIKER) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_NAAMGEBRUIKER,
       (SELECT MAX(1) FROM DISCIMUSID WHERE ID_TYPE = 2 AND ID_DATA_FK = IU_ID AND ID_ID2 IS NOT NULL) AS IU_STATUS,
       (SELECT MAX(1) FROM DISCIMUSID WHERE ID_TYPE = 1 AND ID_LEERLING_FK = IU_LEERLING_FK
                                        AND ID_SCHOOL_FK = IU_SCHOOL_FK AND ID_ID2 IS NOT NULL) AS LL_STATUS,
       (SELECT COUNT(*) FROM INUIT A WHERE A.IU_LEERLING_FK = INUIT.IU_LEERLING_FK AND A.IU_ID <> INUIT.IU_ID) AS ANDEREIU
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_ID = :IU_ID

-- The pupil's absences within the enrolment's period.
-- provider: DSPSelAfwMetDiscimus
-- params: IU_ID integer default -1
-- rights: TInUitschrijvingForm
-- fields: LAF_STATUS integer readonly
SELECT LAF_ID, LAF_DATUM, LAF_DAGDEEL,
       (SELECT MAX(1) FROM DISCIMUSID WHERE ID_TYPE = 4 AND ID_DATA_FK = LAF_ID AND ID_ID2 IS NOT NULL) AS LAF_STATUS
FROM LEERLINGAFWEZIGHEID
JOIN INUIT ON IU_ID = :IU_ID
WHERE LAF_LEERLING_FK = IU_LEERLING_FK AND LAF_DATUM >= IU_DATUMINSCHRIJVING AND LAF_DATUM <= IU_DATUMUITSCHRIJVING
ORDER BY LAF_DATUM, LAF_DAGDEEL

-- The attendance-register lines of an enrolment.
-- provider: DSPSelAanwReg
-- params: IU_ID integer default -1
-- rights: TInUitschrijvingForm
SELECT IAR_ID, IAR_LIJNNR, IAR_MAAND, IAR_JAAR
FROM INUITAANWEZIGHEIDSREGISTER
WHERE IAR_INUIT_FK = :IU_ID
ORDER BY IAR_JAAR, IAR_MAAND, IAR_LIJNNR

-- The career lines of an enrolment.
-- provider: DSPSelLbMetDiscimus
-- params: IU_ID integer default -1
-- rights: TInUitschrijvingForm
-- fields: LB_STATUS integer readonly
SELECT LB_ID, LB_VAN, LB_TOT, KL_CODE,
       (SELECT MAX(1) FROM DISCIMUSID WHERE ID_TYPE = 3 AND ID_DATA_FK = LB_ID AND ID_ID2 IS NOT NULL) AS LB_STATUS
FROM LOOPBAAN
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE LB_INUIT_FK = :IU_ID
ORDER BY LB_VAN, LB_ID

-- The support records of an enrolment with their school year.
-- provider: DSPSelLLOMetDiscimus
-- params: IU_ID integer default -1
-- rights: TInUitschrijvingForm
-- fields: LLO_STATUS integer readonly
SELECT LLO_ID, LLO_VAN, SJ_CODE, SJ_OMSCHRIJVING,
       (SELECT MAX(1) FROM DISCIMUSID WHERE ID_TYPE = 8 AND ID_DATA_FK = LLO_ID AND ID_ID2 IS NOT NULL) AS LLO_STATUS
FROM LEERLINGONDERSTEUNING
LEFT JOIN SCHOOLJAAR ON SJ_ID = LLO_SCHOOLJAAR_FK
WHERE LLO_INUIT_FK = :IU_ID
ORDER BY LLO_VAN, LLO_ID

-- The calls to the department's register about an enrolment and what hangs
-- on it (its career lines), in one school.
-- provider: DSPDiscimusIU
-- params: IU_ID integer default -1, SC_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
WHERE (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
  AND ((ID_TYPE = 2 AND ID_DATA_FK = :IU_ID)
       OR (ID_TYPE = 3 AND ID_DATA_FK IN (SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID)))
ORDER BY WC_ID

-- The Diddit queue as the enrolments tab writes it: only requests for an
-- enrolment (source type 9).
-- provider: DSPInUitDidditActions
-- params: SQA_ID integer default -1
-- table: SYNCQUEUEACTION   key: SQA_ID   generator: GEN_SYNCQUEUEACTION   rights: TInUitschrijvingForm
-- scope: SQA_SOURCETYPE = 9
SELECT SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, SQA_PROCESSTIMESTAMP
FROM SYNCQUEUEACTION
WHERE SQA_ID = :SQA_ID

-- The enrolments tab takes the id of a new withdrawal certificate here
-- before job 111 makes it.
-- generator: GEN_GETUIGSCHRIFT   rights: TInUitschrijvingForm

-- The classes of an institution in the school year that starts on a date
-- (the pedagogical units of a refused registration).
-- provider: DSPSelectKLasPerSJenSI
-- params: IS_ID integer default -1, STARTDAT date
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_SCHOOLJAAR_FK, SJ_ID, SJ_CODE, IS_CODE, IS_ID
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :STARTDAT AND SJ_GELDIGTOT >= :STARTDAT
ORDER BY KL_CODE

-- The school year a date lies in: the last one started on or before it.
-- provider: DSPSchooljaarBijDatum
-- params: DATUM date
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_GELDIGVAN, SJ_GELDIGTOT
FROM SCHOOLJAAR
WHERE SJ_GELDIGVAN <= :DATUM
ORDER BY SJ_GELDIGVAN DESC
LIMIT 1

-- The school year that follows a date: the first one starting after it.
-- provider: DSPVolgendSchooljaar
-- params: DATUM date
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_GELDIGVAN, SJ_GELDIGTOT
FROM SCHOOLJAAR
WHERE SJ_GELDIGVAN > :DATUM
ORDER BY SJ_GELDIGVAN
LIMIT 1
