-- The pupil groups of an institution, to keep; a new group belongs to the
-- institution of the list.
-- provider: DSPLeerlingGroepen
-- params: IS_ID integer default -1
-- table: LEERLINGGROEP   key: LLG_ID   generator: GEN_LEERLINGGROEP   rights: TLeerlingGroepenForm   owner: TBrowseLeerlingGroepenForm
SELECT LLG_ID, LLG_INSTELLING_FK, LLG_CODE, LLG_OMSCHRIJVING, LLG_VRIJVELD1, LLG_VRIJVELD2, LLG_VRIJVELD3,
       LLG_VERANDERDDOOR, LLG_VERANDERDOP
FROM LEERLINGGROEP
WHERE LLG_INSTELLING_FK = :IS_ID
ORDER BY LLG_CODE, LLG_ID
