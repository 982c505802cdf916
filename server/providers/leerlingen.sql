-- Pupils, their enrolments (INUIT) and career lines (LOOPBAAN).
--
-- A pupil belongs to an institution and a school year through a career
-- line: its class group's class names both. A line without a class group
-- counts for the institutions of its enrolment's school.

-- The pupils with a career line in the institution, the school year and
-- on the work date given (every pupil when none is given); the address is
-- the pupil's official one, KL_CODE the class of the last such line and
-- IS_ID its institution (the screens of the pupil in his institution, such
-- as his Office 365 account, follow it).
-- provider: DSPLeerlingen
-- params: IS_ID integer default -1, SJ_ID integer default -1, WERKDATUM date
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TLeerlingBrowseForm
-- fields: KL_CODE varchar(10) readonly, IS_ID integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
       LL_RIJKSREGISTERNR, LL_EMAIL, LL_GSM, LL_FLAGS, LL_FOTO, LL_VERANDERDDOOR, LL_VERANDERDOP,
       LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE,
       LASTKLAS.KL_CODE, LASTKLAS.KL_INSTELLING_FK AS IS_ID
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                     WHERE A.LA_LEERLING_FK = LL_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O')
LEFT JOIN KLAS LASTKLAS ON LASTKLAS.KL_ID = (SELECT KL_ID
                                               FROM INUIT
                                               JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID
                                               JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                                               JOIN KLAS ON KL_ID = KG_KLAS_FK
                                              WHERE IU_LEERLING_FK = LL_ID
                                                AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID)
                                                AND (:SJ_ID = -1 OR KL_SCHOOLJAAR_FK = :SJ_ID)
                                                AND (:WERKDATUM IS NULL OR (LB_VAN <= :WERKDATUM AND LB_TOT >= :WERKDATUM))
                                              ORDER BY LB_VAN DESC LIMIT 1)
WHERE (:IS_ID = -1 AND :SJ_ID = -1 AND :WERKDATUM IS NULL)
   OR EXISTS (SELECT 1
                FROM INUIT
                JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID
                LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
                LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
               WHERE IU_LEERLING_FK = LL_ID
                 AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID
                      OR (KL_ID IS NULL AND IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
                 AND (:SJ_ID = -1 OR KL_SCHOOLJAAR_FK = :SJ_ID)
                 AND (:WERKDATUM IS NULL OR (LB_VAN <= :WERKDATUM AND LB_TOT >= :WERKDATUM)))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- provider: DSPSelectLeerling
-- rights: TLeerlingBrowseForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM,
       LL_VERANDERDDOOR, LL_VERANDERDOP
FROM LEERLING
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- The enrolments of one pupil, each with the institution of this database
-- that its school is (empty for another school).
-- provider: DSPLeerlingInUit
-- params: LL_ID integer
-- table: INUIT   key: IU_ID   generator: GEN_INUIT   rights: TInUitschrijvingForm
-- fields: IS_ID integer readonly, IS_FLAGS integer readonly, SC_HOOFDSTRUCTUUR varchar(20) readonly
SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_DATUMAANMELDING,
       IU_STAMBOEKNUMMER, IU_CARRIERE, IU_FLAGS, IU_TAALINSCHRIJVING_FKP, IU_REDENUITSCHRIJVING_FKP,
       IU_SITUATIENAUITSCHRIJVING_FKP, IU_DATUMCLBLATEINSCHRIJVING, IU_DATUMCLBVROEGEUITSCHRIJVING,
       IU_DATUMOVERLEGCLBBO, IU_REDENSCHOOLVERLATEN, IU_DATUMINSCHRIJVINGSVERSLAG, IU_TYPEVERSLAG_FKP,
       IU_DOMICILIERING, IU_GEZINSOUDSTE, IU_KASTNUMMER, IU_ANDERSTALIGE_FKP, IU_AFWIJKINGTOELATINGAN,
       IU_VERANDERDDOOR, IU_VERANDERDOP,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_ID,
       (SELECT MIN(IS_FLAGS) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK) AS IS_FLAGS,
       SC_INSTELLINGSNUMMER, SC_NAAM, HS.P_CODE AS SC_HOOFDSTRUCTUUR
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The career lines of one pupil, the newest first, with the school year,
-- class, class group and administrative group they are in. LL_ID -1 gives
-- the lines of every pupil (the pupil import reads them once per file).
-- provider: DSPLoopbaan
-- params: LL_ID integer
-- table: LOOPBAAN   key: LB_ID   generator: GEN_LOOPBAAN   rights: TLoopbaanForm
SELECT LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_KLASNUMMER, LB_VAKKENPAKKET_FK,
       LB_ADMGROEP_FK, LB_FLAGS, LB_VERANDERDDOOR, LB_VERANDERDOP,
       IU_LEERLING_FK AS LL_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_CARRIERE, IU_FLAGS, IU_SCHOOL_FK AS SC_ID,
       KL_ID, KL_CODE, KL_OMSCHRIJVING, KG_CODE, KG_OMSCHRIJVING, KL_INSTELLING_FK AS IS_ID,
       SJ_CODE, SJ_GELDIGVAN, SJ_GELDIGTOT, AG_CODE, AG_OMSCHRIJVING
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
WHERE IU_LEERLING_FK = :LL_ID OR :LL_ID = -1
ORDER BY LB_VAN DESC, LB_ID DESC

-- The e-mail address of one pupil, from the pupil's card.
-- command: WijzigLeerlingEmail
-- params: LL_ID integer, LL_EMAIL varchar(100)
-- rights: TLeerlingFicheForm edit
UPDATE LEERLING
   SET LL_EMAIL = :LL_EMAIL, LL_VERANDERDDOOR = :QUMO_USER, LL_VERANDERDOP = :QUMO_NOW
 WHERE LL_ID = :LL_ID

-- The pupils with a career line in a class on a date.
-- query: LeerlingenInKlas
-- rights: TLeerlingBrowseForm
-- params: KL_ID integer, DATUM date
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LB_VAN, LB_TOT
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KG_KLAS_FK = :KL_ID
  AND (:DATUM IS NULL OR (LB_VAN <= :DATUM AND LB_TOT >= :DATUM))
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT
