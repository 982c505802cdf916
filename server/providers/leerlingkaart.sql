-- The pupil's card (main tab), the brothers and sisters a changed item is
-- copied to, and the state of the personal data on the parents' website.

-- One pupil's own record, as the card edits it, with the NIS code of the
-- place of birth and the country it lies in. The card writes with its own
-- edit right.
-- provider: DSPLeerlingFiche
-- rights: TLeerlingFicheForm
-- params: LL_ID integer
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   owner: TLeerlingBrowseForm
-- scope: LL_ID IS NOT NULL
-- fields: GM_NISCODE varchar(5) readonly, LL_GEBOORTELAND varchar(80) readonly, IU_ID integer readonly, IS_ID integer readonly, HBI_ID integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_VOORNAAM2, LL_ROEPNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT,
       LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND, LL_GEBOORTEGEMEENTE_FK, LL_RIJKSREGISTERNR, LL_BISNUMMER,
       LL_FOTO, LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP, LL_GSM, LL_EMAIL, LL_EMAILPRIVE, LL_OVERLIJDENSDATUM,
       LL_NATIONALITEIT_FK, LL_MOEDERTAAL_FKP, LL_THUISTAAL_FKP, LL_BURGERLIJKESTAAT_FKP, LL_PARTNERNAAM,
       LL_PARTNERVOORNAAM, LL_HERKOMST_FKP, LL_LEVENSBESCHOUWING_FKP, LL_VERBLIJFBEGINDATUMAN, LL_FLAGS, LL_FLAGS2,
       LL_VERANDERDDOOR, LL_VERANDERDOP,
       GM_NISCODE, LN_NAAM AS LL_GEBOORTELAND,
       -- what an enrolment run made, for the documents printed after it
       CAST(NULL AS INTEGER) AS IU_ID, CAST(NULL AS INTEGER) AS IS_ID, CAST(NULL AS INTEGER) AS HBI_ID
FROM LEERLING
LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK
LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK
WHERE LL_ID = :LL_ID

-- The brothers and sisters that job 470 prepared for a pupil: the user
-- ticks those that get the change.
-- provider: DSPBroerZusSchool
-- params: J_JOBID integer default -1 alias JOBID, J_JOBTYPE integer alias JOBTYPE
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3, J_SHORTTEXT1,
       J_TEXT1, J_TEXT2
FROM JOBDATA
WHERE J_JOBID = :J_JOBID
  AND (:J_JOBTYPE IS NULL OR J_JOBTYPE = :J_JOBTYPE)
ORDER BY J_TEXT2, J_TEXT1, J_ID

-- How many pupils of an institution (every institution with -1) that are
-- enrolled on the date are in each state of the parents' website.
-- provider: DSPLLCountStatusPersonaliaWeb
-- params: IS_ID integer default -1, DATUM date
-- rights: *
-- fields: P_CODE varchar(10), AANTAL bigint, P_ID integer
SELECT LL_STATUSPERSONALIA AS P_CODE, COUNT(*) AS AANTAL,
       (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'STPW' AND P_CODE = LL_STATUSPERSONALIA) AS P_ID
FROM LEERLING
WHERE LL_STATUSPERSONALIA IS NOT NULL
  AND EXISTS (SELECT 1 FROM INUIT
               WHERE IU_LEERLING_FK = LL_ID
                 AND (:DATUM IS NULL OR (IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM))
                 AND (:IS_ID = -1 OR IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)))
GROUP BY LL_STATUSPERSONALIA
ORDER BY LL_STATUSPERSONALIA
