-- The replacements and the assignment-bound service interruptions of the
-- assignments tab of the staff file.

-- The staff members (one row per service relation) with a service
-- interruption in the period, the member of the tab excepted: the members an
-- assignment can replace.
-- provider: DSPSelectPersoneelMetDO
-- params: PS_ID integer default -1, BeginDatum date default '1900-01-01', EindDatum date default '2999-12-31'
-- rights: TPersoneelOpdrachtenForm
SELECT DISTINCT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_VOORNAAM, PS_NAAM, IS_ID, IS_CODE, SC_ID, SC_INSTELLINGSNUMMER,
       IS_NAAMGEBRUIKER
FROM PERSONEEL
JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = PS_ID
LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK, IS_SCHOOL_FK)
WHERE PS_ID <> :PS_ID
  AND EXISTS (SELECT 1 FROM DIENSTONDERBREKING
               WHERE DO_PERSONEEL_FK = PS_ID AND DO_BEGINDATUM <= :EindDatum AND DO_EINDDATUM >= :BeginDatum)
ORDER BY PS_CODE, PS_ID, SC_ID

-- The interruptions bound to one assignment, with the interruption's period
-- and code. Only an interruption of the assignment's own staff member can
-- be bound to it.
-- provider: DSPDOBijOpdracht
-- params: OP_ID integer default -1
-- table: OPDRACHTBIJDO   key: OD_ID   generator: GEN_OPDRACHTBIJDO   rights: TPersoneelOpdrachtenForm
-- fields: DO_BEGINDATUM date readonly, DO_EINDDATUM date readonly, DO_CODE_FKP integer readonly
-- scope: EXISTS (SELECT 1 FROM OPDRACHT JOIN DIENSTONDERBREKING ON DO_PERSONEEL_FK = OP_PERSONEEL_FK WHERE OP_ID = OD_OPDRACHT_FK AND DO_ID = OD_DIENSTONDERBREKING_FK)
SELECT OD_ID, OD_OPDRACHT_FK, OD_DIENSTONDERBREKING_FK, OD_UREN, OD_EINDDATUM, OD_VERANDERDDOOR, OD_VERANDERDOP,
       DO_BEGINDATUM, DO_EINDDATUM, DO_CODE_FKP
FROM OPDRACHTBIJDO
LEFT JOIN DIENSTONDERBREKING ON DO_ID = OD_DIENSTONDERBREKING_FK
WHERE OD_OPDRACHT_FK = :OP_ID
ORDER BY DO_BEGINDATUM, OD_ID

-- The interruptions of a staff member in the period that an assignment of
-- the member can be bound to, with their code (its kind in P_EXTRA).
-- provider: DSPSelectOpdrachtDO
-- params: PS_ID integer default -1, BeginDatum date default '1900-01-01', EindDatum date default '2999-12-31'
-- rights: TPersoneelOpdrachtenForm
SELECT DO_ID, DO_BEGINDATUM, DO_EINDDATUM, DO_CODE_FKP, P_CODE, P_OMSCHRIJVING, P_EXTRA
FROM DIENSTONDERBREKING
LEFT JOIN PARMTAB ON P_ID = DO_CODE_FKP
WHERE DO_PERSONEEL_FK = :PS_ID AND DO_BEGINDATUM <= :EindDatum AND DO_EINDDATUM >= :BeginDatum
ORDER BY DO_BEGINDATUM DESC, DO_ID DESC
