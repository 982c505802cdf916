-- The stored statistics queries of the demo school, shown as a cube: the
-- pupils of an institution per class and sex on the work date, the staff
-- of the institution's school per post with their hours in the school year,
-- and the pupils per grade and class, whose markers are written in capitals.

INSERT INTO OLAPQUERY (L_ID, L_CODE, L_OMSCHRIJVING, L_FLAGS, L_DEFINITIE, L_UITLEG, Q_SQL, L_VERANDERDDOOR) VALUES
    (1, 'LLKLAS', 'Leerlingen per klas en geslacht', 0,
     '{"formaat":"OLAP1","rijen":["KL_CODE"],"kolommen":["GESLACHT"],"filters":[],"maten":[{"soort":"aantal"}]}',
     'De leerlingen die op de werkdatum in een klas van de instelling zitten, per klas en per geslacht.',
     'SELECT KL_CODE, CASE WHEN LL_GESLACHT = ''M'' THEN ''Jongen'' WHEN LL_GESLACHT = ''V'' THEN ''Meisje'' ELSE ''Onbekend'' END AS GESLACHT
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE KL_INSTELLING_FK = :is_id AND KL_SCHOOLJAAR_FK = :sj_id
  AND LB_VAN <= :werkdatum AND LB_TOT >= :werkdatum', 'demo'),
    (2, 'PSAMBT', 'Personeel per ambt', 0,
     '{"formaat":"OLAP1","rijen":["AM_OMSCHRIJVING"],"kolommen":[],"filters":[{"veld":"PS_GESLACHT","waarden":[]}],"maten":[{"soort":"aantal"},{"soort":"som","veld":"UREN"}]}',
     'De personeelsleden met een opdracht in de school van de instelling tijdens het schooljaar van de werkdatum, per ambt, met hun uren.',
     'SELECT AM_OMSCHRIJVING, PS_GESLACHT, PS_NAAM, SUM(OP_AANTALUREN) / 10000.0 AS UREN
FROM OPDRACHT
JOIN AMBT ON AM_ID = OP_AMBT_FK
JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK
WHERE OP_SCHOOL_FK = :sc_id
  AND OP_BEGINDATUM <= :einddatum AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :begindatum)
GROUP BY AM_OMSCHRIJVING, PS_GESLACHT, PS_NAAM, PS_ID', 'demo'),
    (3, 'LLGRAAD', 'Leerlingen per graad en klas', 0,
     '{"formaat":"OLAP1","rijen":["GRAAD","KL_CODE"],"kolommen":["LL_GESLACHT"],"filters":[],"maten":[{"soort":"aantal"}]}',
     'De leerlingen van de instelling in het schooljaar van de werkdatum, per graad en klas; een graad klapt dicht tot zijn totaal.',
     'SELECT COALESCE(LB_GRAADCODE, ''?'') AS GRAAD, KL_CODE, LL_GESLACHT
FROM LOOPBAAN
JOIN INUIT ON IU_ID = LB_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
JOIN KLAS ON KL_ID = KG_KLAS_FK
WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID', 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 3 WHERE GEN_NAAM = 'GEN_OLAPQUERY' AND GEN_WAARDE < 3;
