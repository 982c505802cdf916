-- The career lines on the waiting list (bit 0 of VL_FLAGS) of the
-- institutions of one school whose period meets startdatum..Einddatum, with
-- the class, the module and the free places of the organised module variant.
-- provider: DSPBrowseVWOWachtlijst
-- params: SC_ID integer default -1, startdatum date, Einddatum date
-- rights: TVWOVerwerkWachtlijstForm
-- fields: IMV_AANTALLEERLINGEN integer readonly, VrijePlaatsen integer readonly
SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, VWK_CODE, VWK_OMSCHRIJVING, VL_VAN, VL_TOT,
       COALESCE(IMV_MAXLEERLINGEN, 0)
           - (SELECT COUNT(*) FROM VWOLOOPBAAN B WHERE B.VL_INGMODULEVARIANT_FK = IMV_ID AND (B.VL_FLAGS & 1) = 0
                 AND B.VL_STOPZETTINGSDATUM IS NULL) AS VrijePlaatsen,
       VOM_CODE, VOM_OMSCHRIJVING,
       (SELECT COUNT(*) FROM VWOLOOPBAAN B WHERE B.VL_INGMODULEVARIANT_FK = IMV_ID AND (B.VL_FLAGS & 1) = 0
           AND B.VL_STOPZETTINGSDATUM IS NULL) AS IMV_AANTALLEERLINGEN,
       IMV_MAXLEERLINGEN,
       VWI_INUIT_FK AS IU_ID, LL_ID, LL_NAAMSORT, LL_VOORNAAMSORT, VL_ID, VL_FLAGS,
       VL_INGMODULEVARIANT_FK AS VL_INGVWOMODULEVARIANT_FK,
       IMV_INGOPLEIDINGSVARIANT_FK AS VL_INGVWOOPLEIDINGSVARIANT_FK, VL_VWOTARIEF_FK, VL_TOELATINGSVOORWAARDE_FK,
       VL_VWOINSCHRIJVING_FK, VWK_ID, IMV_LESVAN, IMV_LESTOT
FROM VWOLOOPBAAN
JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE IS_SCHOOL_FK = :SC_ID AND (VL_FLAGS & 1) <> 0 AND VL_STOPZETTINGSDATUM IS NULL
  AND VL_VAN <= :Einddatum AND VL_TOT >= :startdatum
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_VAN, VL_ID

-- Moves the start of a waiting career line to the enrolment date chosen on
-- the waiting-list screen; an earlier date leaves the line as it is.
-- command: VWOWachtlijstVerschuifVan
-- params: VL_ID integer, DATUM date
-- rights: TVWOVerwerkWachtlijstForm edit
UPDATE VWOLOOPBAAN
   SET VL_VAN = :DATUM, VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW
 WHERE VL_ID = :VL_ID AND (VL_FLAGS & 1) <> 0 AND VL_VAN < :DATUM

-- Takes the career lines of a job's course rows (job 347, record type 1,
-- J_INTEGER17) off the waiting list once the wizard enrolled them.
-- command: VWOWachtlijstIngeschreven
-- params: J_JOBID integer
-- rights: TVWOVerwerkWachtlijstForm edit
UPDATE VWOLOOPBAAN
   SET VL_FLAGS = VL_FLAGS - 1, VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW
 WHERE (VL_FLAGS & 1) <> 0
   AND VL_ID IN (SELECT J_INTEGER17 FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 347 AND J_TYPERECORD = 1)
