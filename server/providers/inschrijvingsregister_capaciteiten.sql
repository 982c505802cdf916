-- The capacity tree of the registration register: the capacities of an
-- institution in a school year, the changes of their numbers and the test
-- whether a level takes in groups of the first grade of secondary
-- education.

-- The capacities of an institution in a school year. The counts of the
-- registered pupils are the server's; the parts for the other pupils are
-- computed (null when the places are not split).
-- provider: DSPIRCapaciteiten
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- table: IRCAPACITEIT   key: IRC_ID   generator: GEN_IRCAPACITEIT   rights: TIRCapaciteitenForm
-- fields: IRC_AANTALINGESCHREVEN integer readonly, IRC_AANTALINGESCHREVENIND integer readonly, IRC_AANTALNIETIND integer readonly, IRC_AANTALZITTENDNIETIND integer readonly, IRC_AANTALINGESCHREVENNIETIND integer readonly
SELECT IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, IRC_NIVEAU_FK, IRC_AANTAL,
       IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_AANTALZITTENDINDICATOR, IRC_AANTALINGESCHREVEN,
       IRC_AANTALINGESCHREVENIND, IRC_FLAGS, IRC_VERANDERDDOOR, IRC_VERANDERDOP,
       CASE WHEN IRC_AANTALINDICATOR = 0 THEN NULL ELSE IRC_AANTAL - IRC_AANTALINDICATOR END AS IRC_AANTALNIETIND,
       CASE WHEN IRC_AANTALZITTENDINDICATOR IS NULL THEN NULL
            ELSE IRC_AANTALZITTEND - IRC_AANTALZITTENDINDICATOR END AS IRC_AANTALZITTENDNIETIND,
       IRC_AANTALINGESCHREVEN - IRC_AANTALINGESCHREVENIND AS IRC_AANTALINGESCHREVENNIETIND
FROM IRCAPACITEIT
WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID
ORDER BY IRC_ID

-- The changes of the capacities of an institution in a school year.
-- provider: DSPIRCapaciteitsverandering
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- table: IRCAPACITEITSVERANDERING   key: IRV_ID   generator: GEN_IRCAPACITEITSVERANDERING   rights: TIRCapaciteitenForm
SELECT IRV_ID, IRV_CAPACITEIT_FK, IRV_DATUM, IRV_VORIGE, IRV_VORIGEINDICATOR, IRV_VORIGEZITTEND,
       IRV_VORIGEZITTENDINDICATOR, IRV_VERANDERDDOOR, IRV_VERANDERDOP
FROM IRCAPACITEITSVERANDERING
JOIN IRCAPACITEIT ON IRC_ID = IRV_CAPACITEIT_FK
WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID
ORDER BY IRV_CAPACITEIT_FK, IRV_DATUM, IRV_ID

-- Whether a level takes in the groups of the first year A or B of
-- secondary education ("006246", "006247"), per level type: an
-- administrative group (7) is one of them; an institution (0) or a site
-- (1) has capacities of them in the school year.
-- provider: DSPCheck1GSO
-- params: SJID integer default -1, NiveauID integer default -1
-- rights: *
-- fields: TYPE integer, COUNT integer
SELECT 7 AS TYPE, COUNT(*) AS COUNT
FROM ADMGROEP
WHERE AG_ID = :NiveauID AND AG_CODE IN ('006246', '006247')
UNION ALL
SELECT 0 AS TYPE, COUNT(*) AS COUNT
FROM IRCAPACITEIT
JOIN ADMGROEP ON AG_ID = IRC_NIVEAU_FK
WHERE IRC_INSTELLING_FK = :NiveauID AND IRC_SCHOOLJAAR_FK = :SJID AND IRC_NIVEAUTYPE = 7
  AND AG_CODE IN ('006246', '006247')
UNION ALL
SELECT 1 AS TYPE, COUNT(*) AS COUNT
FROM IRCAPACITEIT C
JOIN IRCAPACITEIT B ON B.IRC_ID = C.IRC_BOVENLIGGEND_FK
JOIN ADMGROEP ON AG_ID = C.IRC_NIVEAU_FK
WHERE B.IRC_NIVEAUTYPE = 1 AND B.IRC_NIVEAU_FK = :NiveauID AND C.IRC_SCHOOLJAAR_FK = :SJID
  AND C.IRC_NIVEAUTYPE = 7 AND AG_CODE IN ('006246', '006247')
UNION ALL
SELECT 8 AS TYPE, 0 AS COUNT

-- The administrative groups an institution can give a capacity in a school
-- year: those of its main structure valid on 1 September.
-- provider: DSPIRBeschikbareAG
-- params: IS_ID integer default -1
-- rights: *
SELECT AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_GRAAD_FKP
FROM ADMGROEP
WHERE AG_HOOFDSTRUCTUUR_FKP IN (SELECT P_ID FROM PARMTAB
                                WHERE P_TYPE = 'HOOF'
                                  AND P_CODE = (SELECT IS_HOOFDSTRUCTUUR FROM INSTELLING WHERE IS_ID = :IS_ID))
ORDER BY AG_CODE
