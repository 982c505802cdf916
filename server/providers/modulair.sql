-- Modular education: the modules of a career line (LOOPBAANMODULE), the
-- educations an institution organises and the rows of job 308 (modular
-- deliberation). An education is organised by an institution in a school
-- year when an administrative group of a career line in one of its classes
-- of that year is of that education.

-- provider: DSPSelectIngOpleiding
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT DISTINCT MO_ID, MO_CODE, MO_OMSCHRIJVING
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
JOIN MODULE ON MO_ID = AG_MODULE_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND MO_TYPE = 2
ORDER BY MO_OMSCHRIJVING, MO_ID

-- The modules of one education (MO_ID); the modular-trainings screen
-- links and unlinks them.
-- provider: DSPOpleidingModules
-- params: MO_ID integer default -1
-- rights: *
-- table: OPLEIDINGMODULE   key: OMO_ID   generator: GEN_OPLEIDINGMODULE   owner: TOpleidingenModulairForm
-- fields: MO_CODE varchar(10) readonly, MO_OMSCHRIJVING varchar(80) readonly, MO_BEGINDATUM date readonly, MO_EINDDATUM date readonly
SELECT OMO_ID, OMO_MODULE_FK, OMO_OPLEIDING_FK, MO_CODE, MO_OMSCHRIJVING, MO_BEGINDATUM, MO_EINDDATUM,
       OMO_VERANDERDDOOR, OMO_VERANDERDOP
FROM OPLEIDINGMODULE
JOIN MODULE ON MO_ID = OMO_MODULE_FK
WHERE OMO_OPLEIDING_FK = :MO_ID
ORDER BY MO_CODE, OMO_ID

-- The prepared rows of job 308: the module rows of the module chosen. The
-- screen writes back only the tick (J_BOOLEAN1).
-- provider: DSPLeerlingMetModule
-- params: J_JOBID integer default -1 alias JOBID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: LL_ID integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5,
       J_SHORTTEXT1, J_DATE1, J_DATE2, J_INTEGER1, J_INTEGER2, J_INTEGER5, J_INTEGER3 AS LL_ID
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 308 AND J_TYPERECORD = 1
ORDER BY J_TEXT1, J_ID

-- The classes among the prepared rows of job 308.
-- provider: DSPSelectKlassenModulair
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
SELECT DISTINCT J_INTEGER5, J_SHORTTEXT1, J_LONGTEXT1
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 308 AND J_TYPERECORD = 1
ORDER BY J_SHORTTEXT1

-- The pupils who obtained the certificate or diploma of the whole
-- education through job 308.
-- provider: DSPSelectLeerlingMetCert
-- params: J_JOBID integer default -1 alias JOBID
-- rights: *
-- fields: LL_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
SELECT J_ID, J_TEXT1, J_TEXT3, J_SHORTTEXT1, J_INTEGER2, J_INTEGER3, J_TEXT5, J_INTEGER1 AS LL_ID,
       LL_NAAM, LL_VOORNAAM
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 308 AND J_TYPERECORD = 2
ORDER BY J_TEXT1, J_TEXT3, J_ID

-- All module rows of one pupil, of every career line in every
-- institution. OPL_ID is the education of the line's administrative group
-- when the module belongs to it, else the first education it belongs to.
-- provider: DSPLeerlingModules
-- params: LL_ID integer default -1
-- table: LOOPBAANMODULE   key: LD_ID   generator: GEN_LOOPBAANMODULE   rights: TLeerlingModulesForm
-- fields: OPL_ID integer readonly, IS_ID integer readonly, GT_ID integer readonly, AT_ID integer readonly
-- fields: AG_OPL_FK integer readonly, MO_TYPE integer readonly, MO_ID integer readonly
SELECT LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS, LD_TOELATINGSVOORWAARDE_FKP,
       LD_VERANDERDDOOR, LD_VERANDERDOP,
       M.MO_ID AS MO_ID, M.MO_TYPE AS MO_TYPE, M.MO_OMSCHRIJVING AS NAAMMODULE,
       COALESCE((SELECT MIN(OMO_OPLEIDING_FK) FROM OPLEIDINGMODULE
                  WHERE OMO_MODULE_FK = LD_MODULE_FK AND OMO_OPLEIDING_FK = AG_MODULE_FK),
                (SELECT MIN(OMO_OPLEIDING_FK) FROM OPLEIDINGMODULE WHERE OMO_MODULE_FK = LD_MODULE_FK)) AS OPL_ID,
       (SELECT O.MO_OMSCHRIJVING FROM MODULE O
         WHERE O.MO_ID = COALESCE((SELECT MIN(OMO_OPLEIDING_FK) FROM OPLEIDINGMODULE
                                    WHERE OMO_MODULE_FK = LD_MODULE_FK AND OMO_OPLEIDING_FK = AG_MODULE_FK),
                                  (SELECT MIN(OMO_OPLEIDING_FK) FROM OPLEIDINGMODULE
                                    WHERE OMO_MODULE_FK = LD_MODULE_FK))) AS NAAMOPLEIDING,
       COALESCE(AG_MODULE_FK, 0) AS AG_OPL_FK, AG_CODE, AG_HOOFDSTRUCTUUR_FKP,
       IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER, KL_CODE, LB_VAN, LB_TOT,
       GT_ID, GT_ATTEST_FK AS AT_ID, GT_DATUMUITGEREIKT, AT_CODE, AT_FORMULIER
FROM LOOPBAANMODULE
JOIN LOOPBAAN ON LB_ID = LD_LOOPBAAN_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN MODULE M ON M.MO_ID = LD_MODULE_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
LEFT JOIN GETUIGSCHRIFT ON GT_ID = (SELECT MIN(G.GT_ID) FROM GETUIGSCHRIFT G WHERE G.GT_LOOPBAANMODULE_FK = LD_ID)
LEFT JOIN ATTEST ON AT_ID = GT_ATTEST_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY LD_BEGINDATUM, LD_ID

-- The educations a pupil followed: those of the administrative groups of
-- his career lines, with the certificate of the whole education when he
-- has one. The second parameter is the same pupil.
-- provider: DSPSelectLeerlingOpleiding
-- params: LL_ID integer default -1
-- rights: *
-- fields: GT_ID varchar(11) readonly, AT_ID varchar(11) readonly
SELECT DISTINCT MO_ID, MO_OMSCHRIJVING,
       (SELECT MIN(A.AT_CODE) FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
         JOIN LOOPBAAN L ON L.LB_ID = G.GT_LOOPBAAN_FK JOIN INUIT I ON I.IU_ID = L.LB_INUIT_FK
         WHERE I.IU_LEERLING_FK = :LL_ID AND G.GT_MODULE_FK = MO_ID AND G.GT_LOOPBAANMODULE_FK IS NULL) AS AT_CODE,
       CAST((SELECT MIN(G.GT_ATTEST_FK) FROM GETUIGSCHRIFT G
         JOIN LOOPBAAN L ON L.LB_ID = G.GT_LOOPBAAN_FK JOIN INUIT I ON I.IU_ID = L.LB_INUIT_FK
         WHERE I.IU_LEERLING_FK = :LL_ID AND G.GT_MODULE_FK = MO_ID AND G.GT_LOOPBAANMODULE_FK IS NULL) AS VARCHAR(11)) AS AT_ID,
       CAST((SELECT MIN(G.GT_ID) FROM GETUIGSCHRIFT G
         JOIN LOOPBAAN L ON L.LB_ID = G.GT_LOOPBAAN_FK JOIN INUIT I ON I.IU_ID = L.LB_INUIT_FK
         WHERE I.IU_LEERLING_FK = :LL_ID AND G.GT_MODULE_FK = MO_ID AND G.GT_LOOPBAANMODULE_FK IS NULL) AS VARCHAR(11)) AS GT_ID,
       (SELECT MIN(A.AT_FORMULIER) FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK
         JOIN LOOPBAAN L ON L.LB_ID = G.GT_LOOPBAAN_FK JOIN INUIT I ON I.IU_ID = L.LB_INUIT_FK
         WHERE I.IU_LEERLING_FK = :LL_ID AND G.GT_MODULE_FK = MO_ID AND G.GT_LOOPBAANMODULE_FK IS NULL) AS AT_FORMULIER
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
JOIN MODULE ON MO_ID = AG_MODULE_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY MO_OMSCHRIJVING

-- The module rows of one career line.
-- provider: DSPLBModules
-- params: LB_ID integer default -1
-- table: LOOPBAANMODULE   key: LD_ID   generator: GEN_LOOPBAANMODULE   rights: TLBModulesForm
-- scope: LD_LOOPBAAN_FK = :LB_ID
SELECT LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS, LD_TOELATINGSVOORWAARDE_FKP,
       LD_VERANDERDDOOR, LD_VERANDERDOP
FROM LOOPBAANMODULE
WHERE LD_LOOPBAAN_FK = :LB_ID
ORDER BY LD_BEGINDATUM, LD_ID

-- Every module and education, with a module id ("Ingericht") when some
-- subject package organises it.
-- provider: DSPSelectModuleIng
-- rights: *
-- fields: VM_MODULE_FK integer readonly
SELECT MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_AFKORTING, MO_TYPE,
       (SELECT MIN(VM_MODULE_FK) FROM VAKKENPAKKETMODULE WHERE VM_MODULE_FK = MO_ID) AS VM_MODULE_FK
FROM MODULE
ORDER BY MO_CODE, MO_ID
