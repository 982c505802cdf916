-- Withdrawing and enrolling pupils in group, the members of the pupil
-- groups, the active and former pupils and the eldest of each family: the
-- lists the screens choose from and the rows of their jobs (1, 22, 110).

-- The pupils of a class who are enrolled on the date, with their last
-- career line in the class (its class group, number and period) and the
-- career line of the class on the date (LB_ID, empty when the pupil left
-- the class before it). ATTEST: a study certificate of that last line.
-- provider: DSPSelectIngeschrevenKlasLeerlingen
-- params: KL_ID integer default -1, WerkDatum date
-- rights: TUitschrijvenInGroepForm
-- fields: LB_ID integer readonly, ATTEST varchar(20) readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING,
       IU_STAMBOEKNUMMER, KL.KL_ID, KL.KL_CODE, KL.KL_OMSCHRIJVING, KG.KG_ID, KG.KG_CODE, KG.KG_OMSCHRIJVING,
       OP.LB_ID, LT.LB_KLASNUMMER, LT.LB_VAN, LT.LB_TOT,
       (SELECT MIN(AT_CODE) FROM GETUIGSCHRIFT JOIN ATTEST ON AT_ID = GT_ATTEST_FK
         WHERE GT_LOOPBAAN_FK = LT.LB_ID) AS ATTEST
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN LOOPBAAN LT ON LT.LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                 JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                                WHERE L.LB_INUIT_FK = IU_ID AND G.KG_KLAS_FK = :KL_ID
                                ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
JOIN KLASGROEP KG ON KG.KG_ID = LT.LB_KLASGROEP_FK
JOIN KLAS KL ON KL.KL_ID = KG.KG_KLAS_FK
LEFT JOIN LOOPBAAN OP ON OP.LB_ID = LT.LB_ID AND OP.LB_VAN <= :WerkDatum AND OP.LB_TOT >= :WerkDatum
WHERE IU_DATUMINSCHRIJVING <= :WerkDatum AND IU_DATUMUITSCHRIJVING >= :WerkDatum
ORDER BY LT.LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, IU_ID

-- The pupils of an institution who were enrolled before a school year and
-- still are at its start (their enrolment ends between BEGINSCHOOLJAAR1
-- and EINDESCHOOLJAAR1) but have no career line in the school year
-- (BEGINSCHOOLJAAR2 to EINDESCHOOLJAAR2).
-- provider: DSPSelectNietMeerIngeschrevenLeerlingen
-- params: BEGINSCHOOLJAAR1 date, EINDESCHOOLJAAR1 date, ISID integer default -1, BEGINSCHOOLJAAR2 date, EINDESCHOOLJAAR2 date
-- rights: TUitschrijvenInGroepForm
SELECT IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, IU_DATUMUITSCHRIJVING, LL_ID, IU_ID
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = :ISID AND IS_SCHOOL_FK = IU_SCHOOL_FK
WHERE IU_DATUMINSCHRIJVING < :BEGINSCHOOLJAAR1
  AND IU_DATUMUITSCHRIJVING >= :BEGINSCHOOLJAAR1 AND IU_DATUMUITSCHRIJVING <= :EINDESCHOOLJAAR1
  AND NOT EXISTS (SELECT 1 FROM LOOPBAAN WHERE LB_INUIT_FK = IU_ID
                   AND LB_VAN <= :EINDESCHOOLJAAR2 AND LB_TOT >= :BEGINSCHOOLJAAR2)
ORDER BY LL_NAAM, LL_VOORNAAM, IU_ID

-- The rows of job 1 "Uitschrijven in groep"; the server fills J_LONGTEXT4,
-- the Discimus step J_LONGTEXT1.
-- provider: DSPTempUitschrijving
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER6,
       J_TEXT1, J_TEXT2, J_TEXT3, J_DATE3, J_LONGTEXT1, J_LONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 1
ORDER BY J_TEXT1, J_TEXT2, J_ID

-- The pupils not enrolled in any school on the date, with their last
-- enrolment (IU_ID empty: never enrolled).
-- provider: DSPNietIngeschrevenLL
-- params: werkdatum date
-- rights: TInschrijvenInGroepForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM, IU_ID, IU_SCHOOL_FK
FROM LEERLING
LEFT JOIN INUIT ON IU_ID = (SELECT I.IU_ID FROM INUIT I WHERE I.IU_LEERLING_FK = LL_ID
                             ORDER BY I.IU_DATUMINSCHRIJVING DESC, I.IU_ID DESC LIMIT 1)
WHERE NOT EXISTS (SELECT 1 FROM INUIT N WHERE N.IU_LEERLING_FK = LL_ID
                   AND N.IU_DATUMINSCHRIJVING <= :werkdatum AND N.IU_DATUMUITSCHRIJVING >= :werkdatum)
ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID

-- The rows of job 22 "Leerlingen inschrijven in groep"; the server fills
-- J_DATE5 and J_LONGTEXT4.
-- provider: DSPTempInschrijving
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER3, J_INTEGER9, J_INTEGER11, J_TEXT1, J_TEXT2,
       J_DATE4, J_DATE5, J_LONGTEXT4
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 22
ORDER BY J_ID

-- The members of a pupil group, kept by the placement screen, with their
-- last career line (class, class group and number). A member is an
-- enrolment of the member's own pupil.
-- provider: DSPLeerlingGroepLeden
-- params: LLG_ID integer default -1
-- table: LEERLINGGROEPLID   key: LGL_ID   generator: GEN_LEERLINGGROEPLID   rights: TLeerlingInleerlingGroepPlaatsenForm
-- scope: EXISTS (SELECT 1 FROM INUIT WHERE IU_ID = LGL_INUIT_FK AND IU_LEERLING_FK = LGL_LEERLING_FK)
-- fields: LB_KLASNUMMER integer readonly, KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(50) readonly, KG_CODE varchar(10) readonly
SELECT LGL_ID, LGL_INUIT_FK, LGL_LEERLING_FK, LGL_LEERLINGGROEP_FK, LGL_VERANDERDDOOR, LGL_VERANDERDOP,
       LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, LB_KLASNUMMER, KL_CODE, KL_OMSCHRIJVING, KG_CODE
FROM LEERLINGGROEPLID
JOIN LEERLING ON LL_ID = LGL_LEERLING_FK
JOIN INUIT ON IU_ID = LGL_INUIT_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L WHERE L.LB_INUIT_FK = LGL_INUIT_FK
                                ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE LGL_LEERLINGGROEP_FK = :LLG_ID
ORDER BY LL_NAAM, LL_VOORNAAM, LGL_ID

-- The pupils enrolled on the date in every school; the institution (IS_ID
-- 0: none known) is that of the class on the date.
-- provider: DSPBrowseActieveLeerling
-- params: Werkdatum date, Werkdatum2 date
-- rights: TActieveLeerlingenForm
-- fields: IS_ID integer
SELECT COALESCE(I.IS_ID, 0) AS IS_ID, I.IS_CODE, I.IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER,
       SC_HOOFDSTRUCTUUR_FKP, IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_ID, LL_NAAM,
       LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, KL_CODE, KG_CODE
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MIN(L.LB_ID) FROM LOOPBAAN L
                                JOIN KLASGROEP LG ON LG.KG_ID = L.LB_KLASGROEP_FK
                                JOIN KLAS LK ON LK.KL_ID = LG.KG_KLAS_FK
                                JOIN INSTELLING LI ON LI.IS_ID = LK.KL_INSTELLING_FK
                               WHERE L.LB_INUIT_FK = IU_ID AND LI.IS_SCHOOL_FK = IU_SCHOOL_FK
                                 AND L.LB_VAN <= :Werkdatum AND L.LB_TOT >= :Werkdatum)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN INSTELLING I ON I.IS_ID = KL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE IU_DATUMINSCHRIJVING <= :Werkdatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum2
ORDER BY I.IS_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID

-- The former pupils of an institution: enrolments in its school that ended
-- before the date, of pupils who are not among its current pupils (the
-- rows of job 110 of the job id), with the class of their last career line.
-- provider: DSPOudLeerlingen
-- params: Werkdatum date, J_JOBID integer default -1 alias JOBID, IS_ID integer default -1
-- rights: TOudLeerlingenForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID, IU_DATUMINSCHRIJVING,
       IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER, KG_CODE, KL_CODE, IS_ID
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK
LEFT JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L WHERE L.LB_INUIT_FK = IU_ID
                                ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE IU_DATUMUITSCHRIJVING < :Werkdatum
  AND NOT EXISTS (SELECT 1 FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 110 AND J_INTEGER1 = LL_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_DATUMUITSCHRIJVING DESC, IU_ID

-- The pupils enrolled in the school of an institution on the date with
-- their mark as the eldest of the family, which the screen may change.
-- provider: DSPOudsteInInstelling
-- params: IS_ID integer default -1, Werkdatum date
-- table: INUIT   key: IU_ID   rights: TGezinsOudsteForm
-- scope: IU_ID > 0
-- fields: KL_CODE varchar(10) readonly, IU_STAMBOEKNUMMER varchar(7) readonly
SELECT IU_ID, IU_GEZINSOUDSTE, IU_STAMBOEKNUMMER, IU_VERANDERDDOOR, IU_VERANDERDOP, LL_ID, LL_NAAM, LL_VOORNAAM,
       LL_GEBOORTEDATUM,
       (SELECT K.KL_CODE FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
          JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK
         WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :Werkdatum AND L.LB_TOT >= :Werkdatum
         ORDER BY L.LB_VAN DESC LIMIT 1) AS KL_CODE
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK
WHERE IU_DATUMINSCHRIJVING <= :Werkdatum AND IU_DATUMUITSCHRIJVING >= :Werkdatum
ORDER BY LL_NAAM, LL_GEBOORTEDATUM, IU_ID
