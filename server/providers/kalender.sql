-- Dated items of a record and the pictures of an owner.

-- The items of one owner and calendar type that touch the shown period:
-- from BeginDatum (the first day's start) to EindDatum (the last day's
-- end), each open when not given.
-- provider: DSPKalender
-- rights: *
-- params: TypeID integer default -1, SourceID integer default -1, BeginDatum datetime, EindDatum datetime
-- table: KALENDER   key: KA_ID   generator: GEN_KALENDER   owner: TKalenderFrame
SELECT KA_ID, KA_VAN, KA_TOT, KA_OPMERKING, KA_OPMERKING2, KA_EENHEDEN, KA_SOURCE_FK, KA_TYPE_FKP,
       KA_VERANDERDDOOR, KA_VERANDERDOP
FROM KALENDER
WHERE KA_TYPE_FKP = :TypeID AND KA_SOURCE_FK = :SourceID
  AND (:EindDatum IS NULL OR KA_VAN <= :EindDatum)
  AND (:BeginDatum IS NULL OR KA_TOT >= :BeginDatum)
ORDER BY KA_VAN, KA_TOT

-- The picture of one owner of one kind (a stamp or a logo).
-- provider: DSPImage
-- rights: *
-- params: SourceID integer default -1, SourceType integer default -1, ImageType integer default -1
-- table: AFBEELDING   key: IM_ID   generator: GEN_AFBEELDING   owner: TInstellingForm
SELECT IM_ID, IM_IMAGE, IM_SOURCE_FK, IM_SOURCETYPE, IM_IMAGETYPE, IM_VERANDERDOP, IM_VERRANDERDDOOR
FROM AFBEELDING
WHERE IM_SOURCE_FK = :SourceID AND IM_SOURCETYPE = :SourceType AND IM_IMAGETYPE = :ImageType
ORDER BY IM_ID
