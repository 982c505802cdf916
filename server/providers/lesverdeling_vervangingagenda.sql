-- The recurring lesson points that a substitution cuts: the points of a
-- distribution's lesson data in its agenda that an absent staff member
-- teaches (himself, or in a staff group he belongs to) and that still run
-- on the first day of the substitution. Reading needs the substitution
-- overview's rights; the points belong to the weekly timetable, so writing
-- them needs the import screen's.
-- provider: DSPVervangingAgendapunten
-- params: LT_ID integer default -1, werkdatum date, PS_ID integer default -1
-- table: AGENDAPUNT   key: APU_ID   generator: GEN_AGENDAPUNT   rights: TLesverdelingOverzichtForm   owner: TImportLesverdelingTijdenForm
SELECT APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_VAN, APU_TOT,
       APU_GELDIGVAN, APU_GELDIGTOT, APU_KLEUR, APU_ORIGINEELPUNT_FK, APU_RECURRING, APU_RECURRINGDUUR,
       APU_RECURRINGEXCEPTIONS, APU_TYPEPUNT, APU_VERANDERDDOOR, APU_VERANDERDOP
FROM AGENDAPUNT
JOIN AGENDALESDATA ON ALD_ID = APU_AGENDALESDATA_FK
WHERE ALD_LESVERDELING_FK = :LT_ID
  AND APU_AGENDA_FK = (SELECT LT_AGENDA_FK FROM LESVERDELING WHERE LT_ID = :LT_ID)
  AND (APU_GELDIGTOT IS NULL OR APU_GELDIGTOT >= :werkdatum)
  AND ((ALD_PERSONEELTYPE = 0 AND ALD_PERSONEEL_FK = :PS_ID)
       OR (ALD_PERSONEELTYPE <> 0 AND ALD_PERSONEEL_FK IN (SELECT PGD_PERSONEELGROEP_FK FROM PERSONEELGROEPDETAIL
                                                           WHERE PGD_PERSONEEL_FK = :PS_ID)))
ORDER BY APU_ID
