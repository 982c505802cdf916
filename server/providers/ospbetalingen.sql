-- What an enrolment moment of the older course-participant module owes and
-- what was paid for it, with the balance of the two.

-- The amounts to pay of one moment (UB_TYPE 0 official enrolment fee, 1
-- material, 2 extra enrolment fee, 3 refund of the enrolment fee),
-- smallest first. The to-pay screen adds material purchases; the class
-- change and the early withdrawal read them.
-- provider: DSPOSPTebetalen
-- params: OI_ID integer default -1
-- table: CURRICULUMTEBETALEN   key: UB_ID   generator: GEN_CURRICULUMTEBETALEN   owner: TOSPTeBetalenForm
-- rights: TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm|TOSPTeBetalenForm
-- fields: UB_BEDRAG float, UB_SELECTED char(1) readonly
SELECT UB_ID, UB_OSPINSCHRIJVING_FK, UB_BEDRAG, UB_TYPE, UB_CURRICULUM_FK, UB_SOURCE_FK, UB_FLAGS, UB_COPYVWO_FK,
       UB_VERANDERDDOOR, UB_VERANDERDOP, '-' AS UB_SELECTED
FROM CURRICULUMTEBETALEN
WHERE UB_OSPINSCHRIJVING_FK = :OI_ID
ORDER BY UB_BEDRAG, UB_ID

-- The payments of one moment, in the order they were received. The method
-- is a code of "BETW"; ONTVANGENDOORNAAM is the name of the user who
-- received the payment.
-- provider: DSPOSPBetalingen
-- params: OI_ID integer default -1
-- table: OSPBETALINGEN   key: OB_ID   generator: GEN_OSPBETALINGEN   rights: TOSPBetalingenForm
-- fields: OB_BEDRAG float, OB_BETALINGSWIJZE_FKP integer column OB_BETAALWIJZE_FKP
-- fields: OB_ONTVANGENOP datetime, ONTVANGENDOORNAAM varchar(30) readonly
SELECT OB_ID, OB_OSPINSCHRIJVING_FK, OB_BEDRAG, OB_BETAALWIJZE_FKP AS OB_BETALINGSWIJZE_FKP, OB_FLAGS,
       OB_ONTVANGENOP, OB_ONTVANGENDOOR, OB_AANTAL, OB_NUMMER, OB_VESTIGINGSPLAATS_FK, OB_COPYVWO_FK,
       OB_VERANDERDDOOR, OB_VERANDERDOP,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = OB_ONTVANGENDOOR) AS ONTVANGENDOORNAAM
FROM OSPBETALINGEN
WHERE OB_OSPINSCHRIJVING_FK = :OI_ID
ORDER BY OB_ONTVANGENOP, OB_ID

-- The balance of one moment: what its amounts to pay and its payments add
-- up to now.
-- provider: DSPOSPInschrijvingSaldo
-- params: OI_ID integer default -1
-- rights: TOSPTeBetalenForm|TOSPBetalingenForm
-- fields: OI_TEBETALEN float, OI_BETAALD float
SELECT OI_ID,
       (SELECT COALESCE(SUM(UB_BEDRAG), 0) FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = OI_ID) AS OI_TEBETALEN,
       (SELECT COALESCE(SUM(OB_BEDRAG), 0) FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = OI_ID) AS OI_BETAALD
FROM OSPINSCHRIJVING
WHERE OI_ID = :OI_ID

-- The totals a moment keeps of its amounts to pay and its payments, counted
-- again after the to-pay or payments screen saved its rows.
-- command: OSPHerberekenTotalen
-- params: OI_ID integer
-- rights: TOSPTeBetalenForm|TOSPBetalingenForm edit
UPDATE OSPINSCHRIJVING
   SET OI_TEBETALEN = (SELECT COALESCE(SUM(UB_BEDRAG), 0) FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = :OI_ID),
       OI_BETAALD = (SELECT COALESCE(SUM(OB_BEDRAG), 0) FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = :OI_ID)
 WHERE OI_ID = :OI_ID
