-- The grade, group and class pages of the old-decree enrolment wizard: a
-- pupil's last career line and earlier years in a domain, the
-- administrative groups of an institution in a school year with their
-- non-official fees, the pupils per class, the criteria of the groups, the
-- subjects of the pupil's earlier options and the years spent per grade.

-- The pupil's last career line in a domain (by its start date) with the
-- grade, year and section of its group.
-- provider: DSPDKOIWGetVorigeLB
-- params: LL_ID integer default -1, DKDO varchar(10)
-- rights: TDKOInschrijfWizardForm
-- fields: MAX date
SELECT DKB_VAN AS MAX, GR.P_CODE AS GRAAD, LJ.P_CODE AS LEERJAAR, SE.P_CODE AS SECTIE
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
WHERE IU_LEERLING_FK = :LL_ID
  AND DOM.P_CODE = :DKDO
ORDER BY DKB_VAN DESC, DKB_ID DESC
LIMIT 1

-- The career lines of the pupil in a domain in one grade and year.
-- provider: DSPDKOIWGetVorigJaar
-- params: LL_ID integer default -1, DKDO varchar(10), gr varchar(10), lj varchar(10)
-- rights: TDKOInschrijfWizardForm
SELECT GR.P_CODE AS GRAAD, LJ.P_CODE AS LEERJAAR, SE.P_CODE AS SECTIE, DKB_VAN
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP
JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
WHERE IU_LEERLING_FK = :LL_ID
  AND DOM.P_CODE = :DKDO
  AND GR.P_CODE = :gr
  AND LJ.P_CODE = :lj
ORDER BY DKB_VAN, DKB_ID

-- The administrative groups an institution organises that run in the
-- school year, with their option, grade, year, section and domain codes,
-- the fees of a course that is not official and whether the group is an
-- experiment (bit 8 of AG_TELLINGTYPES).
-- provider: DSPDKOIWSelectAdmGroep
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDKOInschrijfWizardForm
-- fields: AG_TijdelijkProject varchar(1), IAG_BEDRAGNTOFF currency, IAG_BEDRAGREDUCTIENTOFF currency
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, COALESCE(SE.P_CODE, '') AS AG_DKOSECTIE, AG_DKOSECTIE_FKP, AG_DKOGRAAD_FKP,
       AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP, OP.P_CODE AS AG_OPTIE, OP.P_OMSCHRIJVING AS AG_OPTIEDESCR,
       DOM.P_CODE AS AG_DKODOMEIN, AG_DKODOMEIN_FKP, AG_TELLINGTYPES, IAG_BEDRAGNTOFF, IAG_BEDRAGREDUCTIENTOFF,
       CASE WHEN (AG_TELLINGTYPES & 256) <> 0 THEN '+' ELSE '-' END AS AG_TijdelijkProject
FROM INGADMGROEP
JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK
JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP
WHERE IAG_INSTELLING_FK = :IS_ID
  AND (AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= SJ_GELDIGTOT)
  AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= SJ_GELDIGVAN)
ORDER BY AG_CODE, AG_ID

-- The number of pupils (options) with a course line in each class of the
-- institution and school year on the enrolment date.
-- provider: DSPDKOIWSelectKlasCount
-- params: inschrijfdatum date, IS_ID integer default -1, SJ_ID integer default -1
-- rights: TDKOInschrijfWizardForm
-- fields: THECOUNT integer
SELECT KL_ID, COUNT(DISTINCT DKB_DKOVERIFICATIE_FK) AS THECOUNT
FROM KLAS
JOIN DKOLOOPBAAN ON DKB_KLAS_FK = KL_ID
WHERE KL_INSTELLING_FK = :IS_ID
  AND KL_SCHOOLJAAR_FK = :SJ_ID
  AND DKB_VAN <= :inschrijfdatum
  AND DKB_TOT >= :inschrijfdatum
GROUP BY KL_ID
ORDER BY KL_ID

-- The criteria of the groups the institution organises and that run on
-- the date, one row per official subject of the criterion's subject group,
-- in the criteria's order.
-- provider: DSPDKOIWCriteria
-- params: IS_ID integer default -1, werkdatum date
-- rights: TDKOInschrijfWizardForm
SELECT DKC_ID, DKC_VOLGORDE, DKC_BOODSCHAP, DKC_MIN, DKC_MAX, DKC_ADMGROEP_FK, DKC_FLAGS, DVG_ID, DVG_CODE,
       DVG_OMSCHRIJVING, OV_ID, OV_CODE, OV_OMSCHRIJVING
FROM DKOCRITERIA
JOIN ADMGROEP ON AG_ID = DKC_ADMGROEP_FK
JOIN INGADMGROEP ON IAG_ADMGROEP_FK = AG_ID AND IAG_INSTELLING_FK = :IS_ID
JOIN DKOVAKKENGROEP ON DVG_ID = DKC_DKOVAKKENGROEP_FK
JOIN DKOVAKKENGROEPDETAIL ON DVD_DKOVAKKENGROEP_FK = DVG_ID
JOIN OFFICIEELVAK ON OV_ID = DVD_OFFICIEELVAK_FK
WHERE (AG_GELDIGVAN IS NULL OR AG_GELDIGVAN <= :werkdatum)
  AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= :werkdatum)
ORDER BY DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_ID, OV_CODE, OV_ID

-- The subjects of the options stored in the enrolment, option by option,
-- with the codes the second-option check reads.
-- provider: DSPDKOIWGevolgdeOpties
-- params: IU_ID integer default -1
-- rights: TDKOInschrijfWizardForm
-- fields: AG_TijdelijkProject varchar(1)
SELECT AG_CODE, OP.P_CODE AS AG_OPTIE, DOM.P_CODE AS AG_DOMEIN, GR.P_CODE AS AG_GRAAD, LJ.P_CODE AS AG_LEERJAAR,
       SE.P_CODE AS AG_SECTIE, CASE WHEN (AG_TELLINGTYPES & 256) <> 0 THEN '+' ELSE '-' END AS AG_TijdelijkProject,
       AG_TELLINGTYPES, OV_CODE, VR.P_CODE AS DKB_VRIJSTELLING, FI.P_CODE AS DKV_FINANCIERBAARHEID, DKV_FLAGS
FROM DKOVERIFICATIE
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN DKOLOOPBAAN ON DKB_DKOVERIFICATIE_FK = DKV_ID
JOIN OFFICIEELVAK ON OV_ID = DKB_OFFICIEELVAK_FK
LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP
LEFT JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP
LEFT JOIN PARMTAB VR ON VR.P_ID = DKB_VRIJSTELLING_FKP
LEFT JOIN PARMTAB FI ON FI.P_ID = DKV_FINANCIERBAARHEID_FKP
WHERE DKV_INUIT_FK = :IU_ID
ORDER BY DKV_ID, DKB_ID

-- The school years the pupil spent in each grade of an option and domain
-- before the date.
-- provider: DSPDKOIWJarenInGraad
-- params: LL_ID integer default -1, datum date
-- rights: TDKOInschrijfWizardForm
-- fields: AANTAL integer
SELECT GR.P_CODE AS GRAAD, OP.P_CODE AS OPTIE, DOM.P_CODE AS DOMEIN, COUNT(DISTINCT IU_ID) AS AANTAL
FROM INUIT
JOIN DKOVERIFICATIE ON DKV_INUIT_FK = IU_ID
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP
LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP
WHERE IU_LEERLING_FK = :LL_ID
  AND IU_DATUMINSCHRIJVING < :datum
GROUP BY GR.P_CODE, OP.P_CODE, DOM.P_CODE
ORDER BY DOM.P_CODE, OP.P_CODE, GR.P_CODE
