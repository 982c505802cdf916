-- Providers of the mail templates.

-- The mail templates of one institution, of every memo type (the mail
-- editor shows those of its own type).
-- provider: DSPInstellingMemo
-- rights: *
-- params: IS_ID integer default -1
-- table: INSTELLINGMEMO   key: IE_ID   generator: GEN_INSTELLINGMEMO   owner: TMailEditorSettingsFrame
SELECT IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_SCHOOLJAAR_FK, IE_TYPE_FKP,
       IE_VERANDERDDOOR, IE_VERANDERDOP, IE_TYPE
FROM INSTELLINGMEMO
WHERE IE_INSTELLING_FK = :IS_ID
ORDER BY IE_OMSCHRIJVING, IE_ID
