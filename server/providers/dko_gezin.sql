-- The family screen of an arts-school pupil (its family row, siblings and
-- address lists are those of the pupils' family tab, leerlinggezin.sql) and
-- the two edits of the pupil verification: the exemption of a course line
-- and the fundability of an enrolment's options.

-- The other academy of an enrolment, where the pupil follows a subject.
-- provider: DSPSelectAndereAcademie
-- params: IU_ID integer default -1
-- rights: TDKOLeerlingVerificatieForm|TDKOLeerlingCursussenForm|TDKOInschrijfWizardNDForm
SELECT DIU_ID, DIU_INUIT_FK, DIU_ANDEREACADEMIE_FK
FROM DKOINUIT
WHERE DIU_INUIT_FK = :IU_ID

-- The options of an enrolment in one domain with their fundability, the
-- reasons of change and who verified them at the two moments.
-- provider: DSPDKOVerificatieFinancierbaarheid
-- params: IU_ID integer default -1, Domein_ID integer default -1
-- table: DKOVERIFICATIE   key: DKV_ID   rights: TDKOLeerlingVerificatieForm
-- scope: DKV_INUIT_FK IS NOT NULL
-- writes: edit
-- fields: AG_OMSCHRIJVING varchar(120) readonly
SELECT DKV_ID, DKV_INUIT_FK, AG_OMSCHRIJVING, DKV_FINANCIERBAARHEID_FKP, DKV_REDENWIJZIGING1_FKP,
       DKV_REDENWIJZIGING2_FKP, DKV_VERIFICATIEDOOR1, DKV_VERIFICATIEDOOR2, DKV_VERIFICATIEOP1, DKV_VERIFICATIEOP2,
       DKV_VERANDERDDOOR, DKV_VERANDERDOP
FROM DKOVERIFICATIE
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
WHERE DKV_INUIT_FK = :IU_ID AND AG_DKODOMEIN_FKP = :Domein_ID
ORDER BY AG_OMSCHRIJVING, DKV_ID
