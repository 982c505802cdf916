-- The enrolments screen of an arts-school pupil: the arts-school part of an
-- enrolment, the pupil's state in the department's register, the domains
-- whose official fee another academy received or the school still asks,
-- the fee job 469 proposes, the prints of an enrolment, and the subjects a
-- pupil followed in other schools.

-- The arts-school part of one enrolment (at most one row).
-- provider: DSPDKOInuitDeel
-- params: IU_ID integer default -1
-- table: DKOINUIT   key: DIU_ID   generator: GEN_DKOINUIT   rights: TDKOInuitForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOVakkenInAndereScholenForm|TDKOKlassikaalInschrijven
SELECT DIU_ID, DIU_INUIT_FK, DIU_ANDEREACADEMIE_FK, DIU_OPMERKING, DIU_INFO, DIU_FLAGS, DIU_VERANDERDDOOR, DIU_VERANDERDOP
FROM DKOINUIT
WHERE DIU_INUIT_FK = :IU_ID

-- The pupil's record as a registered person (kind 1) in the department's
-- register for the school.
-- provider: DSPGetStatusGRP
-- params: ll_id integer default -1, sc_id integer default -1
-- rights: TDKOInuitForm
SELECT ID_ID, ID_STATUSOBJECT
FROM DISCIMUSID
WHERE ID_TYPE = 1 AND ID_DATA_FK = :ll_id AND ID_SCHOOL_FK = :sc_id
ORDER BY ID_ID DESC

-- The domains of an arts-school enrolment with an official fee among its
-- amounts due: the fee another academy received can go.
-- provider: DSPDKODomeinenBetaald
-- params: DIU_ID integer default -1
-- rights: TDKOInuitForm
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'DKDO'
  AND EXISTS (SELECT 1 FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = :DIU_ID AND DKT_TYPE = 0 AND DKT_SOURCE_FK = P_ID)
ORDER BY P_CODE, P_ID

-- The domains of the options of an arts-school enrolment without an
-- official fee among its amounts due: the school asks the fee again.
-- provider: DSPDKODomeinenTeBetalen
-- params: DIU_ID integer default -1
-- rights: TDKOInuitForm
SELECT P_ID, P_CODE, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'DKDO'
  AND EXISTS (SELECT 1 FROM DKOINUIT
              JOIN DKOVERIFICATIE ON DKV_INUIT_FK = DIU_INUIT_FK
              JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
              WHERE DIU_ID = :DIU_ID AND AG_DKODOMEIN_FKP = P_ID)
  AND NOT EXISTS (SELECT 1 FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = :DIU_ID AND DKT_TYPE = 0 AND DKT_SOURCE_FK = P_ID)
ORDER BY P_CODE, P_ID

-- The fee job 469 proposes: the official fee, the extra fee and the extra
-- of dance, music or word; the two extras may be changed before the job
-- runs. The rows are the user's own job rows; job 469 checks the rights.
-- provider: DSPDKOVoorgesteldInschrijfgeld
-- params: J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_CURRENCY1 currency readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_CURRENCY1, J_CURRENCY2,
       J_CURRENCY3
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 469
ORDER BY J_ID

-- The course lines of one enrolment, for its overview print.
-- provider: DSPDKOAlleInuitLoopbanen
-- params: IU_ID integer default -1
-- rights: TDKOInuitForm|TDKOLeerlingSelectieExportForm
SELECT DKB_ID, DKB_VAN, DKB_TOT, OV_CODE, OV_OMSCHRIJVING, AG_CODE, KL_CODE, PS_NAAM, PS_VOORNAAM
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN OFFICIEELVAK ON OV_ID = DKB_OFFICIEELVAK_FK
LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK
LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK
WHERE DKV_INUIT_FK = :IU_ID
ORDER BY DKB_VAN, DKB_ID

-- The payments of one arts-school enrolment, for its prints.
-- provider: DSPDKOAlleInuitBetalingen
-- params: DIU_ID integer default -1
-- rights: TDKOInuitForm|TDKOLeerlingSelectieExportForm
SELECT DIB_ID, DIB_BETAALDOP, DIB_BEDRAG, DIB_REFERENTIE, DIB_AANTAL, W.P_OMSCHRIJVING AS BETAALWIJZE
FROM DKOBETALING
LEFT JOIN PARMTAB W ON W.P_ID = DIB_BETAALWIJZE_FKP
WHERE DIB_DKOINUIT_FK = :DIU_ID
ORDER BY DIB_BETAALDOP, DIB_ID

-- One enrolment with its pupil, for the enrolment form and the form of the
-- next school year: the pupil's official address, the school, the contact
-- channel, the consent to publish images (IU_FLAGS bit 15), the arts-school
-- fields and what the enrolment owes and paid.
-- provider: DSPDKOInuitFiche
-- params: IU_ID integer default -1
-- rights: TDKOInuitForm|TDKOLeerlingSelectieExportForm
-- fields: DIU_TEBETALEN currency, DIU_BETAALD currency, TOESTEMMINGBEELD varchar(4)
SELECT IU_ID, IU_DATUMAANMELDING, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER,
       LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GSM, LL_EMAIL,
       LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE,
       S.SC_NAAM, S.SC_INSTELLINGSNUMMER, C.P_OMSCHRIJVING AS CONTACTVIA,
       CASE WHEN (IU_FLAGS / 32768) % 2 = 1 THEN 'Ja' ELSE 'Neen' END AS TOESTEMMINGBEELD,
       DIU_ID, DIU_INFO, DIU_OPMERKING, A.SC_NAAM AS ANDEREACADEMIE,
       (SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID) AS DIU_TEBETALEN,
       (SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS DIU_BETAALD
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(AD.LA_ID) FROM LEERLINGADRES AD
                                    JOIN PARMTAB T ON T.P_ID = AD.LA_TYPEADRES_FKP AND T.P_CODE = 'O'
                                    WHERE AD.LA_LEERLING_FK = LL_ID)
LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK
LEFT JOIN SCHOOL S ON S.SC_ID = IU_SCHOOL_FK
LEFT JOIN PARMTAB C ON C.P_ID = IU_CONTACTVIA_FKP
LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID
LEFT JOIN SCHOOL A ON A.SC_ID = DIU_ANDEREACADEMIE_FK
WHERE IU_ID = :IU_ID

-- The amounts due of one arts-school enrolment, for its prints.
-- provider: DSPDKOAlleInuitTebetalen
-- params: DIU_ID integer default -1
-- rights: TDKOInuitForm|TDKOLeerlingSelectieExportForm
SELECT DKT_ID, DKT_TYPE, DKT_BEDRAG, D.P_OMSCHRIJVING AS DOMEIN, A.P_OMSCHRIJVING AS ATTEST
FROM DKOTEBETALEN
LEFT JOIN PARMTAB D ON D.P_ID = DKT_SOURCE_FK
LEFT JOIN PARMTAB A ON A.P_ID = DKT_ATTEST_FKP
WHERE DKT_DKOINUIT_FK = :DIU_ID
ORDER BY DKT_TYPE, DKT_ID

-- The course lines a pupil followed in schools other than the given one,
-- with the school, the administrative group and its codes and the official
-- subject. The school, the group and its codes are the screen's to fill:
-- a new line is written under an option of the pupil in that school and
-- group (DSPDKOOptieAndereSchool, made when missing).
-- provider: DSPVakkenAndereScholen
-- params: SC_ID integer default -1, LL_ID integer default -1
-- table: DKOLOOPBAAN   key: DKB_ID   generator: GEN_DKOLOOPBAAN   rights: TDKOVakkenInAndereScholenForm
-- fields: IU_SCHOOL_FK integer, IU_LEERLING_FK integer, AG_ID integer, AG_DKOGRAAD_FKP integer, AG_LEERJAAR_FKP integer, AG_DKOOPTIE_FKP integer, AG_DKOSECTIE_FKP integer, SC_INSTELLINGSNUMMER varchar(6), SC_NAAM varchar(125), GM_DEELGEMEENTE varchar(50), AG_CODE varchar(6), AG_OMSCHRIJVING varchar(120), OV_CODE varchar(10), OV_OMSCHRIJVING varchar(120), OPTIECODE varchar(10), OPTIE varchar(120)
SELECT DKB_ID, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, DKB_VRIJSTELLING_FKP, DKB_DKOVERIFICATIE_FK, DKB_FLAGS,
       DKB_VERANDERDDOOR, DKB_VERANDERDOP,
       IU_SCHOOL_FK, IU_LEERLING_FK, AG_ID, AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP, AG_DKOSECTIE_FKP,
       SC_INSTELLINGSNUMMER, SC_NAAM, GM_DEELGEMEENTE, AG_CODE, AG_OMSCHRIJVING, OV_CODE, OV_OMSCHRIJVING,
       O.P_CODE AS OPTIECODE, O.P_OMSCHRIJVING AS OPTIE
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
LEFT JOIN OFFICIEELVAK ON OV_ID = DKB_OFFICIEELVAK_FK
LEFT JOIN PARMTAB O ON O.P_ID = AG_DKOOPTIE_FKP
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK <> :SC_ID
ORDER BY DKB_VAN, DKB_ID

-- The administrative groups of the arts schools, with their codes and the
-- descriptions of grade, year, option and option subdivision, and the
-- domain's digit.
-- provider: DSPSelectDKOAdmGroep
-- rights: *
-- fields: AG_DKOGRAAD varchar(120), AG_LEERJAAR varchar(20), AG_OPTIEDESCR varchar(120), AG_OPTIECODE varchar(20), AG_OPTIEONDERVERDELING varchar(120), AG_DOMEINCODE varchar(20), AG_DOMEIN varchar(120)
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_DKODOMEIN_FKP, AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP,
       AG_DKOSECTIE_FKP, AG_DKOOPTIEONDERVERDELING_FKP, GR.P_EXTRA AS AG_DKOGRAAD, LJ.P_CODE AS AG_LEERJAAR,
       OA.P_OMSCHRIJVING AS AG_OPTIEDESCR, OA.P_CODE AS AG_OPTIECODE, OO.P_OMSCHRIJVING AS AG_OPTIEONDERVERDELING,
       DM.P_CODE AS AG_DOMEINCODE, DM.P_OMSCHRIJVING AS AG_DOMEIN
FROM ADMGROEP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB OA ON OA.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB OO ON OO.P_ID = AG_DKOOPTIEONDERVERDELING_FKP
LEFT JOIN PARMTAB DM ON DM.P_ID = AG_DKODOMEIN_FKP
WHERE AG_DKODOMEIN_FKP IS NOT NULL
ORDER BY AG_CODE, AG_ID

-- The pupil's option in a school and administrative group whose enrolment
-- runs on the date, and the enrolment in that school (DKV_ID empty when
-- the option is still missing, IU_ID when the enrolment is).
-- provider: DSPDKOOptieAndereSchool
-- params: LL_ID integer default -1, SC_ID integer default -1, AG_ID integer default -1, DATUM date
-- rights: TDKOVakkenInAndereScholenForm
-- fields: DKV_ID integer
SELECT IU_ID,
       (SELECT MIN(DKV_ID) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = IU_ID AND DKV_ADMGROEP_FK = :AG_ID) AS DKV_ID
FROM INUIT
WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID
  AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM
ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID DESC

-- A pupil's option enrolment, as a course line in another school needs it
-- (by DKV_ID), or every option enrolment of a pupil at a school with its
-- administrative group, training offer and enrolment dates.
-- provider: DSPDKOVerificatie
-- params: DKV_ID integer default -1, SC_ID integer default -1, LL_ID integer default -1
-- table: DKOVERIFICATIE   key: DKV_ID   generator: GEN_DKOVERIFICATIE   rights: TDKOVakkenInAndereScholenForm|TDKOLeerlingCursussenForm|TDKOKlassikaalInschrijven
-- fields: U_NAAMVOLLEDIG1 varchar(30) readonly, U_NAAMVOLLEDIG2 varchar(30) readonly, AG_CODE varchar(10) readonly, AG_OMSCHRIJVING varchar(100) readonly, AG_DKOGRAAD_FKP integer readonly, AG_DKOOPTIE_FKP integer readonly, AG_DKOOPTIEONDERVERDELING_FKP integer readonly, AG_DKOSECTIE_FKP integer readonly, AG_LEERJAAR_FKP integer readonly, AG_DKODOMEIN_FKP integer readonly, DIS_NAAM varchar(100) readonly, IU_DATUMINSCHRIJVING date readonly, IU_DATUMUITSCHRIJVING date readonly
SELECT DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, DKV_TOELATINGSVOORWAARDE_FKP,
       DKV_ONDERWIJSBEHOEFTEN_FKP, DKV_REDENWIJZIGING1_FKP, DKV_REDENWIJZIGING2_FKP, DKV_VERIFICATIEDOOR1,
       DKV_VERIFICATIEOP1, DKV_VERIFICATIEDOOR2, DKV_VERIFICATIEOP2, DKV_DKOINGOPLEIDINGSAANBOD_FK, DKV_FLAGS,
       DKV_VERANDERDDOOR, DKV_VERANDERDOP,
       DKV_VERIFICATIEDOOR1 AS U_NAAMVOLLEDIG1, DKV_VERIFICATIEDOOR2 AS U_NAAMVOLLEDIG2,
       AG_CODE, AG_OMSCHRIJVING, AG_DKOGRAAD_FKP, AG_DKOOPTIE_FKP, AG_DKOOPTIEONDERVERDELING_FKP, AG_DKOSECTIE_FKP,
       AG_LEERJAAR_FKP, AG_DKODOMEIN_FKP, DIS_NAAM, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING
FROM DKOVERIFICATIE
JOIN INUIT ON IU_ID = DKV_INUIT_FK
LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN DKOINGOPLEIDINGSAANBOD ON DIS_ID = DKV_DKOINGOPLEIDINGSAANBOD_FK
WHERE DKV_ID = :DKV_ID
   OR (:DKV_ID = -1 AND IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID)
ORDER BY IU_DATUMINSCHRIJVING, DKV_ID
