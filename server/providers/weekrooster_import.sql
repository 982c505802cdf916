-- What the weekly timetable import reads of a teaching-load distribution
-- (LT_ID) and the school around it: the institutions that take part in it
-- (its own and those of LESVERDELINGSCHOOL), their staff, subjects, rooms,
-- classes, class groups, lesson units and lesson groups, the distribution's
-- lines with their substitutions, its lesson data and agenda points, and the
-- staff groups. Every read needs the rights of the import screen.

-- The staff of the distribution's institutions on a work date (a service
-- contract there), and everyone who teaches or substitutes on its lines.
-- provider: DSPiEDTpersoneel
-- params: werkdatum date, LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT PS_ID, PS_VOORNAAM, PS_NAAM, PS_ROEPNAAM, PS_CODE, PS_AGENDA_FK
FROM PERSONEEL
WHERE PS_ID IN (SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND
                JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK OR (DV_INSTELLING_FK IS NULL AND IS_SCHOOL_FK = DV_SCHOOL_FK)
                WHERE (DV_VAN IS NULL OR DV_VAN <= :werkdatum) AND (DV_TOT IS NULL OR DV_TOT >= :werkdatum)
                  AND IS_ID IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                                UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID))
   OR PS_ID IN (SELECT LTD_PERSONEEL_FK FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)
   OR PS_ID IN (SELECT LTV_VERVANGER_FK FROM LESVERDELINGVERVANGING
                JOIN LESVERDELINGDETAIL ON LTD_ID = LTV_LESVERDELINGDETAIL_FK
                WHERE LTD_LESVERDELING_FK = :LT_ID)
ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID

-- The agendas of the staff members.
-- provider: DSPAgendaPS
-- rights: TImportLesverdelingTijdenForm
SELECT A_ID, PS_ID
FROM PERSONEEL
JOIN AGENDA ON A_ID = PS_AGENDA_FK
ORDER BY PS_ID

-- The subjects the distribution's institutions organise.
-- provider: DSPiEDTvakken
-- params: werkdatum date, LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT IV_ID, IV_CODE, IS_ID, IS_CODE, IV_NAAMGEBRUIKER
FROM INGERICHTVAK
JOIN INSTELLING ON IS_ID = IV_INSTELLING_FK
WHERE IS_ID IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
ORDER BY IS_CODE, IV_CODE, IV_ID

-- The rooms of the locations of the distribution's institutions.
-- provider: DSPiEDTlokalen
-- params: werkdatum date, LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT IS_ID, IS_CODE, LK_ID, LK_CODE, LK_AGENDA_FK, LK_OMSCHRIJVING
FROM LOKAAL
JOIN VESTIGINGSPLAATS ON VP_ID = LK_VESTIGINGSPLAATS_FK
JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK
WHERE IS_ID IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
ORDER BY IS_CODE, LK_CODE, LK_ID

-- The classes of the distribution's institutions in its school year.
-- provider: DSPiEDTklassen
-- params: LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT IS_ID, IS_CODE, KL_ID, KL_CODE, KL_AGENDA_FK
FROM LESVERDELING
JOIN KLAS ON KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
WHERE LT_ID = :LT_ID
  AND KL_INSTELLING_FK IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                           UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
ORDER BY IS_CODE, KL_CODE, KL_ID

-- The class groups of those classes.
-- provider: DSPiEDTklasgroepen
-- params: LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT KL_ID, KG_ID, KG_CODE, KG_AGENDA_FK, KL_INSTELLING_FK AS IS_ID
FROM LESVERDELING
JOIN KLAS ON KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN KLASGROEP ON KG_KLAS_FK = KL_ID
WHERE LT_ID = :LT_ID
  AND KL_INSTELLING_FK IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                           UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
ORDER BY KL_ID, KG_CODE, KG_ID

-- The lesson units of those classes with the code of their partition.
-- provider: DSPiEDTleseenheden
-- params: LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
SELECT KL_ID, KR_CODE, LE_CODE, LE_ID, LE_AGENDA_FK, KL_INSTELLING_FK AS IS_ID
FROM LESVERDELING
JOIN KLAS ON KL_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK
JOIN LESEENHEID ON LE_KLAS_FK = KL_ID
JOIN KLASPARTITIE ON KR_ID = LE_KLASPARTITIE_FK
WHERE LT_ID = :LT_ID
  AND KL_INSTELLING_FK IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                           UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
ORDER BY KL_ID, KR_CODE, LE_CODE, LE_ID

-- The lesson groups of the distribution's institutions in its school year,
-- one row per part: its class, the code of its class group or lesson unit
-- (CODE), the partition of a lesson unit (KR_CODE) and the agendas of each.
-- provider: DSPiEDTlesgroepen
-- params: LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
-- fields: KL_ID integer, CODE varchar(10), KL_CODE varchar(10), KL_AGENDA_FK bigint
SELECT LG_ID, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK,
       COALESCE(KL0.KL_ID, KL1.KL_ID, KL2.KL_ID) AS KL_ID,
       KR_CODE,
       CASE LSD_TYPEGROEPDEEL WHEN 1 THEN KG_CODE WHEN 2 THEN LE_CODE ELSE NULL END AS CODE,
       COALESCE(KL0.KL_CODE, KL1.KL_CODE, KL2.KL_CODE) AS KL_CODE,
       COALESCE(KL0.KL_AGENDA_FK, KL1.KL_AGENDA_FK, KL2.KL_AGENDA_FK) AS KL_AGENDA_FK,
       KG_AGENDA_FK, LE_AGENDA_FK, LG_OMSCHRIJVING, LG_INSTELLING_FK AS IS_ID
FROM LESVERDELING
JOIN LESGROEP ON LG_INSTELLING_FK IN (SELECT LT_INSTELLING_FK FROM LESVERDELING WHERE LT_ID = :LT_ID
                                      UNION SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = :LT_ID)
             AND (LG_SCHOOLJAAR_FK IS NULL OR LG_SCHOOLJAAR_FK = LT_SCHOOLJAAR_FK)
JOIN LESGROEPDETAIL ON LSD_LESGROEP_FK = LG_ID
LEFT JOIN KLAS KL0 ON LSD_TYPEGROEPDEEL = 0 AND KL0.KL_ID = LSD_GROEPDEEL_FK
LEFT JOIN KLASGROEP ON LSD_TYPEGROEPDEEL = 1 AND KG_ID = LSD_GROEPDEEL_FK
LEFT JOIN KLAS KL1 ON KL1.KL_ID = KG_KLAS_FK
LEFT JOIN LESEENHEID ON LSD_TYPEGROEPDEEL = 2 AND LE_ID = LSD_GROEPDEEL_FK
LEFT JOIN KLAS KL2 ON KL2.KL_ID = LE_KLAS_FK
LEFT JOIN KLASPARTITIE ON KR_ID = LE_KLASPARTITIE_FK
WHERE LT_ID = :LT_ID
ORDER BY LG_ID, LSD_ID

-- The lesson data of the distribution's agenda points; a new record gets
-- its id from the server and is committed at once.
-- provider: DSPiEDTAgendaLesdata
-- params: LT_ID integer default -1
-- table: AGENDALESDATA   key: ALD_ID   generator: GEN_AGENDALESDATA   rights: TImportLesverdelingTijdenForm
SELECT ALD_ID, ALD_LESVERDELING_FK, ALD_FLAGS, ALD_GROEP, ALD_GROEP_FK, ALD_GROEPTYPE, ALD_PERSONEEL,
       ALD_PERSONEELTYPE, ALD_PERSONEEL_FK, ALD_VAK_FK, ALD_VAK, ALD_LOKAAL, ALD_LOKAAL_FK,
       ALD_VERANDERDDOOR, ALD_VERANDERDOP
FROM AGENDALESDATA
WHERE ALD_LESVERDELING_FK = :LT_ID
ORDER BY ALD_ID

-- The distribution's lines with a titular, each with its substitutions on
-- the work date (one row per substitute, none without): COOPDRACHT "+" for
-- a co-assignment, the line's hours and those the substitute takes over.
-- The subject is the line's organised subject, or where the line names only
-- the official subject, the institution's first subject on it.
-- provider: DSPiEDTLesverdelingVervanging
-- params: werkdatum date, LT_ID integer default -1
-- rights: TImportLesverdelingTijdenForm
-- fields: COOPDRACHT char(1)
SELECT CASE WHEN LTD_COOPDRACHT_FK IS NULL THEN '-' ELSE '+' END AS COOPDRACHT,
       LTD_PERSONEEL_FK AS PS_ID, LTV_VERVANGER_FK AS VERV_ID, IV_ID, IV_CODE,
       LTD_GROEPTYPE, LTD_GROEP_FK, LTD_UREN, LTV_UREN AS LTV_AANTALUREN, LTD_ID,
       LTD_INSTELLING_FK AS IS_ID
FROM LESVERDELINGDETAIL
LEFT JOIN INGERICHTVAK ON IV_ID = COALESCE(LTD_VAK_FK,
     (SELECT MIN(I.IV_ID) FROM INGERICHTVAK I
      WHERE I.IV_OFFICIEELVAK_FK = LTD_OFFICIEELVAK_FK AND I.IV_INSTELLING_FK = LTD_INSTELLING_FK))
LEFT JOIN LESVERDELINGVERVANGING ON LTV_LESVERDELINGDETAIL_FK = LTD_ID
     AND (LTV_VAN IS NULL OR LTV_VAN <= :werkdatum) AND (LTV_TOT IS NULL OR LTV_TOT >= :werkdatum)
WHERE LTD_LESVERDELING_FK = :LT_ID AND LTD_PERSONEEL_FK IS NOT NULL
ORDER BY LTD_ID, LTV_ID

-- The distribution's agenda points that still run on the work date (the
-- import date and a week after it): the points of its lesson data in its
-- agenda. A new point gets its id from the server and is committed at once.
-- provider: DSPiEDTAgendaPunten
-- params: LT_ID integer default -1, werkdatum date
-- table: AGENDAPUNT   key: APU_ID   generator: GEN_AGENDAPUNT   rights: TImportLesverdelingTijdenForm
SELECT APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_GELDIGVAN,
       APU_GELDIGTOT, APU_KLEUR, APU_ORIGINEELPUNT_FK, APU_RECURRING, APU_RECURRINGDUUR,
       APU_RECURRINGEXCEPTIONS, APU_TOT, APU_TYPEPUNT, APU_VAN, APU_VERANDERDDOOR, APU_VERANDERDOP
FROM AGENDAPUNT
JOIN AGENDALESDATA ON ALD_ID = APU_AGENDALESDATA_FK
WHERE ALD_LESVERDELING_FK = :LT_ID
  AND APU_AGENDA_FK = (SELECT LT_AGENDA_FK FROM LESVERDELING WHERE LT_ID = :LT_ID)
  AND (APU_GELDIGTOT IS NULL OR APU_GELDIGTOT >= :werkdatum)
ORDER BY APU_ID

-- Staff groups: one group (PGR_ID) or the groups of one staff member
-- (PS_ID); -1 leaves that condition out, both -1 read none (a dataset that
-- starts empty for new groups).
-- provider: DSPiEDTPersoneelGroepen
-- params: PS_ID integer default -1, PGR_ID integer default -1
-- table: PERSONEELGROEP   key: PGR_ID   generator: GEN_PERSONEELGROEP   rights: TImportLesverdelingTijdenForm
SELECT PGR_ID, PGR_OMSCHRIJVING, PGR_VERANDERDDOOR, PGR_VERANDERDOP
FROM PERSONEELGROEP
WHERE NOT (:PS_ID = -1 AND :PGR_ID = -1)
  AND (:PGR_ID = -1 OR PGR_ID = :PGR_ID)
  AND (:PS_ID = -1 OR PGR_ID IN (SELECT PGD_PERSONEELGROEP_FK FROM PERSONEELGROEPDETAIL WHERE PGD_PERSONEEL_FK = :PS_ID))
ORDER BY PGR_ID

-- The members of those staff groups, sorted on their group.
-- provider: DSPiEDTPersoneelGroepDetails
-- params: PS_ID integer default -1, PGR_ID integer default -1
-- table: PERSONEELGROEPDETAIL   key: PGD_ID   generator: GEN_PERSONEELGROEPDETAIL   rights: TImportLesverdelingTijdenForm
SELECT PGD_ID, PGD_PERSONEEL_FK, PGD_PERSONEELGROEP_FK, PGD_VERANDERDDOOR, PGD_VERANDERDOP
FROM PERSONEELGROEPDETAIL
WHERE NOT (:PS_ID = -1 AND :PGR_ID = -1)
  AND (:PGR_ID = -1 OR PGD_PERSONEELGROEP_FK = :PGR_ID)
  AND (:PS_ID = -1 OR PGD_PERSONEELGROEP_FK IN (SELECT PGD_PERSONEELGROEP_FK FROM PERSONEELGROEPDETAIL
                                                  WHERE PGD_PERSONEEL_FK = :PS_ID))
ORDER BY PGD_PERSONEELGROEP_FK, PGD_ID
