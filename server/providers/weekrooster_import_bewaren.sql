-- What saving a weekly timetable import writes beside the agenda points and
-- lesson data: the agenda items of one point (the agendas it shows in) and
-- the points users derived from one point. Every read and write needs the
-- rights of the import screen.

-- The agenda items of one agenda point; a new item takes the point from the
-- parameter.
-- provider: DSPiEDTAgendaItem
-- params: APU_ID integer default -1
-- table: AGENDAITEM   key: AIT_ID   generator: GEN_AGENDAITEM   rights: TImportLesverdelingTijdenForm
SELECT AIT_ID, AIT_AGENDA_FK, AIT_AGENDAPUNT_FK, AIT_RECHTEN, AIT_VERANDERDDOOR, AIT_VERANDERDOP
FROM AGENDAITEM
WHERE AIT_AGENDAPUNT_FK = :APU_ID
ORDER BY AIT_ID

-- The points derived from one agenda point (APU_ORIGINEELPUNT_FK) that
-- begin on or after a date.
-- provider: DSPiEDTAgendaPuntAanPunt
-- params: APU_ID integer default -1, vanaf date
-- table: AGENDAPUNT   key: APU_ID   generator: GEN_AGENDAPUNT   rights: TImportLesverdelingTijdenForm
SELECT APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_GELDIGVAN,
       APU_GELDIGTOT, APU_KLEUR, APU_ORIGINEELPUNT_FK, APU_RECURRING, APU_RECURRINGDUUR,
       APU_RECURRINGEXCEPTIONS, APU_TOT, APU_TYPEPUNT, APU_VAN, APU_VERANDERDDOOR, APU_VERANDERDOP
FROM AGENDAPUNT
WHERE APU_ORIGINEELPUNT_FK = :APU_ID
  AND APU_VAN >= :vanaf
ORDER BY APU_ID
