-- The lines of a teaching-load simulation as its teacher view reads and
-- writes them, with their remarks and whether a grade sheet already exists.

-- The lines of one simulation. A new line takes its simulation from the
-- parameter (LTD_LESVERDELING_FK=LT_ID); the official subject it must name
-- follows from its organised subject.
-- provider: DSPLesverdelingDetails
-- params: LT_ID integer default -1
-- table: LESVERDELINGDETAIL   key: LTD_ID   generator: GEN_LESVERDELINGDETAIL   rights: TLesverdelingSimulatieForm
SELECT LTD_ID, LTD_LESVERDELING_FK, LTD_FLAGS, LTD_INSTELLING_FK, LTD_VESTIGINGSPLAATS_FK, LTD_PERSONEEL_FK,
       LTD_TITULARIS_FK, LTD_VAK_FK, LTD_OFFICIEELVAK_FK, LTD_RUBRICERING_FKP, LTD_GRAAD_FKP, LTD_LEERJAAR_FKP,
       LTD_ONDERWIJSVORM_FKP, LTD_SOORTUUR_FKP, LTD_LOKAAL_FK, LTD_ADMTOESTAND, LTD_UREN, LTD_NOEMER, LTD_URENEXTRA,
       LTD_URENPLAGE, LTD_DAG, LTD_VANUUR, LTD_TOTUUR, LTD_VAN, LTD_TOT, LTD_COOPDRACHT_FK, LTD_GROEP_FK,
       LTD_GROEPTYPE, LTD_GROEPNAAM, LTD_ADMGROEP_FK, LTD_EENHEID_FK, LTD_RICHTGRAAD_FKP, LTD_STUDIEGEBIED_FKP,
       LTD_INAGENDA, LTD_PLAGE, LTD_VERANDERDDOOR, LTD_VERANDERDOP
FROM LESVERDELINGDETAIL
WHERE LTD_LESVERDELING_FK = :LT_ID
ORDER BY LTD_ID

-- The remarks of the lines of one simulation (at most one per line).
-- provider: DSPLesverdelingOpmerkingen
-- params: LT_ID integer default -1
-- table: LESVERDELINGOPMERKING   key: LVM_ID   generator: GEN_LESVERDELINGOPMERKING   rights: TLesverdelingSimulatieForm
SELECT LVM_ID, LVM_LESVERDELINGDETAIL_FK, LVM_MEMO, LVM_VERANDERDDOOR, LVM_VERANDERDOP
FROM LESVERDELINGOPMERKING
WHERE LVM_LESVERDELINGDETAIL_FK IN (SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)
ORDER BY LVM_LESVERDELINGDETAIL_FK

-- Per line of one simulation whether a grade sheet exists for it. A line
-- has a grade sheet when its pupil group is a class (group kind 0) and some
-- pupil of that class has grades (LEERLINGPUNT) in a subject part that the
-- class's report card gives to the line's organised subject
-- (KLASVAKONDERDEEL: class, organised subject and subject part).
-- provider: DSPCheckExistingPuntenblad
-- params: LT_ID integer default -1 alias lt_id
-- rights: TLesverdelingSimulatieForm
-- fields: PUNTENBLADEXISTS integer readonly
SELECT LTD_ID, LTD_LESVERDELING_FK,
       CASE WHEN LTD_GROEPTYPE = 0 AND EXISTS (
                SELECT 1 FROM KLASVAKONDERDEEL
                JOIN LEERLINGPUNT ON LP_KLAS_FK = KV_KLAS_FK AND LP_VAKONDERDEEL_FK = KV_VAKONDERDEEL_ID
                WHERE KV_KLAS_FK = LTD_GROEP_FK AND KV_INGERICHTVAK_ID = LTD_VAK_FK)
            THEN 1 ELSE 0 END AS PUNTENBLADEXISTS
FROM LESVERDELINGDETAIL
WHERE LTD_LESVERDELING_FK = :LT_ID
ORDER BY LTD_ID
