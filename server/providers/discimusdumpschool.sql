-- The school's view of the register's answer to an "all known enrolments"
-- query: the administrative groups to narrow the query, and the answer
-- compared with the school's data (job 345).

-- The administrative groups in use at an institution in a school year
-- (SJ_ID, -1: none).
-- provider: DSPSelectSOIngAdmGroep
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- rights: *
SELECT DISTINCT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, HS.P_CODE AS AG_HOOFDSTRUCTUUR,
       VK_SCHOOLJAAR_FK
FROM VAKKENPAKKET
JOIN ADMGROEP ON AG_ID = VK_ADMGROEP_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = AG_HOOFDSTRUCTUUR_FKP
WHERE VK_INSTELLING_FK = :IS_ID AND VK_SCHOOLJAAR_FK = :SJ_ID
ORDER BY AG_CODE

-- The answer's records compared with the school's data, in answer order.
-- provider: DSPDumpSchoolResultaat
-- params: J_JOBID integer default -1 alias JOBID
-- rights: TDumpSchoolResultaatForm
-- fields: LL_ID integer, IU_ID integer, LB_ID integer, IS_ID integer, SC_ID integer, STATUSOBJECT integer
-- fields: ORGDISCIMUSID varchar(50), OBJECTTYPE integer
SELECT J_ID, J_TYPERECORD, J_BOOLEAN1, J_BIGINT1, J_BIGINT2, J_BIGINT3, J_INTEGER1, J_INTEGER2, J_INTEGER3,
       J_INTEGER4, J_INTEGER5, J_DATE1, J_DATE2, J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, J_SHORTTEXT5,
       J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_TEXT1, J_TEXT2, J_TEXT3, J_MEMO,
       J_INTEGER1 AS LL_ID, J_INTEGER2 AS IU_ID, J_INTEGER3 AS LB_ID, J_INTEGER6 AS IS_ID, J_INTEGER7 AS SC_ID,
       J_INTEGER8 AS STATUSOBJECT, J_TEXT4 AS ORGDISCIMUSID, J_INTEGER9 AS OBJECTTYPE
FROM JOBDATA
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 345
ORDER BY J_ID
