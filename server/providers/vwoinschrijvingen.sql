-- The adult-education enrolments of a participant (the tab "Inschrijfmomenten"
-- of the participant lists) and what that screen reads beside them.

-- The enrolments of one participant, in one school (SC_ID) or in all (-1),
-- with their training variant, its Davinci location and training. A row
-- belongs to the participant and to the institution of its school
-- enrolment; the edit rule holds it to the user's institutions. Deleting an
-- enrolment deletes its career lines, amounts due and payments (the
-- server's delete rule of VWOINSCHRIJVING).
-- provider: DSPVWOInschrijvingen
-- params: LL_ID integer default -1, SC_ID integer default -1
-- table: VWOINSCHRIJVING   key: VWI_ID   generator: GEN_VWOINSCHRIJVING   rights: TVWOCursistVWOInschrijvingenForm
-- scope: VWI_LEERLING_FK = :LL_ID AND EXISTS (SELECT 1 FROM INUIT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK WHERE IU_ID = VWI_INUIT_FK AND IU_LEERLING_FK = VWI_LEERLING_FK AND IS_ID = VWI_INSTELLING_FK)
-- fields: VWI_TEBETALEN currency readonly, VWI_BETAALD currency readonly, VWI_CORRECTIEPLAFONDBEDRAG currency
-- fields: VOO_CODE varchar(8) readonly, VOO_OMSCHRIJVING varchar(128) readonly, VOO_VWOOPLEIDING_FK integer readonly
-- fields: VVP_CODE varchar(4) readonly, VVP_GEOGRAFIE varchar(150) readonly, VO_ORGANISATIEVORM varchar(50) readonly
-- fields: VO_CODE varchar(20) readonly, LL_ID integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly
-- fields: LL_EMAIL varchar(100) readonly, VWI_INSCHRIJFWIJZE varchar(10) readonly, GB_NAAM varchar(30) readonly
-- fields: IU_SCHOOL_FK integer readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, SC_NAAM varchar(120) readonly
SELECT VWI_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VWI_INSTELLING_FK, VWI_VWOINGOPLEIDINGVARIANT_FK, VWI_INSCHRIJVINGOP,
       VWI_INSCHRIJVINGDOOR, VWI_INSCHRIJFWIJZE_FKP, VWI_TEBETALEN, VWI_BETAALD, VWI_CORRECTIEPLAFONDBEDRAG, VWI_FLAGS,
       VWI_VRIJVELD1, VWI_VRIJVELD2, VWI_VRIJVELD3, VWI_VRIJVELD4, VWI_VRIJVELD5, VWI_VERANDERDDOOR, VWI_VERANDERDOP,
       VOO_CODE, VOO_OMSCHRIJVING, VOO_VWOOPLEIDING_FK, VVP_CODE, VVP_GEOGRAFIE, OV.VWA_CODE AS VO_ORGANISATIEVORM,
       VO_CODE, LL_ID, LL_NAAM, LL_VOORNAAM, LL_EMAIL,
       (SELECT P_CODE FROM PARMTAB WHERE P_ID = VWI_INSCHRIJFWIJZE_FKP) AS VWI_INSCHRIJFWIJZE,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = VWI_INSCHRIJVINGDOOR) AS GB_NAAM,
       IU_SCHOOL_FK, SC_INSTELLINGSNUMMER, SC_NAAM
FROM VWOINSCHRIJVING
JOIN INUIT ON IU_ID = VWI_INUIT_FK
LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
JOIN LEERLING ON LL_ID = VWI_LEERLING_FK
LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VWI_VWOINGOPLEIDINGVARIANT_FK
LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK
LEFT JOIN VWOVESTIGINGSPLAATS ON VVP_ID = CIO_VWOVESTIGINGSPLAATS_FK
LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK
LEFT JOIN VWOPARAMS OV ON OV.VWA_ID = VO_ORGANISATIEVORM_FK
WHERE VWI_LEERLING_FK = :LL_ID AND (:SC_ID = -1 OR IU_SCHOOL_FK = :SC_ID)
ORDER BY VWI_INSCHRIJVINGOP, VOO_CODE, VOO_OMSCHRIJVING, VVP_CODE, VWI_ID

-- The participant's enrolments in schools, each with the institution of the
-- school.
-- provider: DSPSelectVWOInuit
-- params: LL_ID integer default -1
-- rights: TVWOCursistVWOInschrijvingenForm
-- fields: IS_ID integer readonly
SELECT IU_ID, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, SC_INSTELLINGSNUMMER, SC_NAAM, SC_ID,
       (SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = SC_ID) AS IS_ID
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, SC_INSTELLINGSNUMMER, IU_ID

-- How many career lines of an enrolment were withdrawn (have a stop date).
-- provider: DSPVWOAantalUitgeschrevenLoopbanen
-- params: vwi_id integer default -1
-- rights: TVWOCursistVWOInschrijvingenForm
-- fields: AANTAL integer readonly
SELECT COUNT(*) AS AANTAL
FROM VWOLOOPBAAN
WHERE VL_VWOINSCHRIJVING_FK = :vwi_id AND VL_STOPZETTINGSDATUM IS NOT NULL

-- The attendance rows of an enrolment: those of its participant on the
-- lessons of the organised module variants of its career lines.
-- provider: DSPVWOinschrijvingParticipatie
-- params: vwi_id integer default -1
-- rights: TVWOCursistVWOInschrijvingenForm
SELECT VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK
FROM VWOPARTICIPATIE
JOIN VWOLESMOMENT ON VWL_ID = VWP_LES_FK
WHERE EXISTS (SELECT 1 FROM VWOLOOPBAAN
              JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
              WHERE VL_VWOINSCHRIJVING_FK = :vwi_id AND VL_INGMODULEVARIANT_FK = VWL_INGMODULEVARIANT_FK
                AND VWI_LEERLING_FK = VWP_LEERLING_FK)
ORDER BY VWP_ID
