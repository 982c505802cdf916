-- The pupil list of the class-wise print screens: the pupils that job 84
-- prepared (record type 1, the pupil cards) or job 179 (the list's own
-- record type, the class-wise screens) who have a career line in one of
-- the classes ticked in the class list of the same job (job 14, record
-- type 100), with that career line (the latest in those classes).
-- SELECTED is the tick the print jobs read.
-- provider: DSPSteekkaartLeerlingen
-- params: J_JOBID integer default -1 alias JOBID, RecordType integer alias RECORDTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: SELECTED char(1) column J_BOOLEAN1
-- fields: LL_ID integer readonly, IU_ID integer readonly, LL_NAAM varchar(50) readonly, LL_VOORNAAM varchar(50) readonly
-- fields: IU_STAMBOEKNUMMER varchar(20) readonly, LB_ID integer readonly, LB_KLASNUMMER integer readonly
-- fields: KL_CODE varchar(10) readonly, KG_CODE varchar(10) readonly
SELECT P.J_ID, P.J_JOBID, P.J_JOBTYPE, P.J_INTEGER1 AS LL_ID, P.J_INTEGER2 AS IU_ID, P.J_TEXT1 AS LL_NAAM,
       P.J_TEXT2 AS LL_VOORNAAM, LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT, LB.LB_ID, LB.LB_KLASNUMMER, LL.LL_GEBOORTEDATUM,
       KL.KL_CODE, KG.KG_CODE, P.J_TEXT4 AS IU_STAMBOEKNUMMER, P.J_BOOLEAN1 AS SELECTED
FROM JOBDATA P
JOIN LEERLING LL ON LL.LL_ID = P.J_INTEGER1
JOIN LOOPBAAN LB ON LB.LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                  JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK
                                  JOIN JOBDATA K ON K.J_JOBID = P.J_JOBID AND K.J_JOBTYPE = 14
                                                AND K.J_TYPERECORD = 100 AND K.J_BOOLEAN1 = '+'
                                                AND K.J_INTEGER1 = G.KG_KLAS_FK
                                 WHERE L.LB_INUIT_FK = P.J_INTEGER2
                                 ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
JOIN KLASGROEP KG ON KG.KG_ID = LB.LB_KLASGROEP_FK
JOIN KLAS KL ON KL.KL_ID = KG.KG_KLAS_FK
WHERE P.J_JOBID = :J_JOBID
  AND ((P.J_JOBTYPE = 84 AND P.J_TYPERECORD = 1) OR (P.J_JOBTYPE = 179 AND P.J_TYPERECORD = :RecordType))
ORDER BY KL.KL_CODE, LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT, P.J_ID
