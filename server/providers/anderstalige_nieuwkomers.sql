-- The check of the newcomer marks of a basic school (AN: non-native
-- newcomer, GAN: former non-native newcomer) for a school year.

-- The pupils of an institution who were AN or GAN pupil on the last day of
-- the school year before SJ_ID and who have a career in the institution in
-- SJ_ID: last year's marks beside this year's, which the screen edits.
-- Only the two marks of the career of this year are written.
-- provider: DSPLeerlingInJaarANK
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- table: LOOPBAAN   key: LB_ID   rights: TNazichtAnderstaligeNieuwkomersForm
-- fields: LBID_NU integer readonly, ANK_VORIG char(1) readonly, GANK_VORIG char(1) readonly
-- fields: KLASNU varchar(10) readonly, KLASVORIG varchar(10) readonly, LB_VAN date readonly, LB_TOT date readonly
-- scope: LB_KLASGROEP_FK IS NOT NULL
SELECT LL.LL_NAAM, LL.LL_VOORNAAM, LL.LL_GESLACHT, IU.IU_STAMBOEKNUMMER, IU.IU_ID, NU.LB_ID, NU.LB_ID AS LBID_NU,
       LL.LL_GEBOORTEDATUM, VO.LB_ANDERSTALIGENIEUWKOMER AS ANK_VORIG, VO.LB_GEWEZENANDERSTALIG AS GANK_VORIG,
       KN.KL_CODE AS KLASNU, KV.KL_CODE AS KLASVORIG, LL.LL_ID, NU.LB_VERANDERDDOOR, NU.LB_VERANDERDOP,
       NU.LB_ANDERSTALIGENIEUWKOMER, NU.LB_GEWEZENANDERSTALIG, NU.LB_VAN, NU.LB_TOT
FROM SCHOOLJAAR SJ
JOIN SCHOOLJAAR VJ ON VJ.SJ_ID = (SELECT X.SJ_ID FROM SCHOOLJAAR X WHERE X.SJ_GELDIGTOT < SJ.SJ_GELDIGVAN
                                   ORDER BY X.SJ_GELDIGTOT DESC LIMIT 1)
JOIN KLAS KN ON KN.KL_SCHOOLJAAR_FK = SJ.SJ_ID AND KN.KL_INSTELLING_FK = :IS_ID
JOIN KLASGROEP GN ON GN.KG_KLAS_FK = KN.KL_ID
JOIN LOOPBAAN NU ON NU.LB_KLASGROEP_FK = GN.KG_ID
JOIN INUIT IU ON IU.IU_ID = NU.LB_INUIT_FK
JOIN LEERLING LL ON LL.LL_ID = IU.IU_LEERLING_FK
JOIN LOOPBAAN VO ON VO.LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                  JOIN INUIT I ON I.IU_ID = L.LB_INUIT_FK
                                 WHERE I.IU_LEERLING_FK = LL.LL_ID
                                   AND L.LB_VAN <= VJ.SJ_GELDIGTOT AND L.LB_TOT >= VJ.SJ_GELDIGTOT
                                   AND (L.LB_ANDERSTALIGENIEUWKOMER = '+' OR L.LB_GEWEZENANDERSTALIG = '+')
                                 ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
LEFT JOIN KLASGROEP GV ON GV.KG_ID = VO.LB_KLASGROEP_FK
LEFT JOIN KLAS KV ON KV.KL_ID = GV.KG_KLAS_FK
WHERE SJ.SJ_ID = :SJ_ID
ORDER BY LL.LL_NAAM, LL.LL_VOORNAAM, NU.LB_ID

-- Every AN and GAN pupil of an institution in a school year.
-- provider: DSPANGANInJaar
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: TNazichtAnderstaligeNieuwkomersForm
SELECT LL_NAAM, LL_VOORNAAM, LL_GESLACHT, KL_CODE, LL_GEBOORTEDATUM, LB_ANDERSTALIGENIEUWKOMER,
       LB_GEWEZENANDERSTALIG, LL_ID, LB_ID, LB_VAN, LB_TOT
FROM LOOPBAAN
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE KL_SCHOOLJAAR_FK = :SJ_ID AND KL_INSTELLING_FK = :IS_ID
  AND (LB_ANDERSTALIGENIEUWKOMER = '+' OR LB_GEWEZENANDERSTALIG = '+')
ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LB_ID
