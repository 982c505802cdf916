-- The payments tab of an adult-education enrolment: its payments, balance,
-- amounts due per accounting reference, the careers its training vouchers
-- are spread over and the sums that taking vouchers back needs; and the
-- exemption tariffs with the careers whose fee an exemption corrects.

-- Every tariff that can be chosen as the reason of a fee exemption, each
-- version with its validity (open bounds as far dates).
-- provider: DSPSelectVWOVrijstellingIG
-- rights: *
-- fields: VTA_AANVANGSDATUM date readonly, VTA_EINDDATUM date readonly
SELECT VTA_ID, VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN, VTA_BEDRAGUITFONDS,
       COALESCE(VTA_AANVANGSDATUM, '1900-01-01') AS VTA_AANVANGSDATUM,
       COALESCE(VTA_EINDDATUM, '2999-12-31') AS VTA_EINDDATUM
FROM VWOTARIEF
WHERE COALESCE(VTA_GEANNULEERD, '-') <> '+'
ORDER BY VTA_CODE, VTA_AANVANGSDATUM, VTA_ID

-- The careers of an enrolment with what a fee correction reads; it writes
-- the tariff, fee, ceiling type and flags of a career of that enrolment.
-- provider: DSPVWOUpdateVrijstellingIG
-- params: VWI_ID integer default -1
-- table: VWOLOOPBAAN   key: VL_ID   rights: TVWOBetalingenForm|TVWOCursistVWOInschrijvingenForm
-- scope: VL_VWOINSCHRIJVING_FK = :VWI_ID
-- fields: VL_VWOINSCHRIJVING_FK integer readonly, IMV_VAN date readonly, VL_STOPZETTINGSDATUM date readonly, VMV_LESTIJDENINSCHRIJVINGSGELD integer readonly
SELECT VL_ID, VL_VWOINSCHRIJVING_FK, IMV_VAN, VL_VWOTARIEF_FK, VL_STOPZETTINGSDATUM, VMV_LESTIJDENINSCHRIJVINGSGELD,
       VL_INSCHRIJVINGSGELD, VL_PLAFONDOVERSCHREDEN_FK, VL_FLAGS, VL_VERANDERDDOOR, VL_VERANDERDOP
FROM VWOLOOPBAAN
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
WHERE VL_VWOINSCHRIJVING_FK = :VWI_ID
ORDER BY IMV_VAN, VL_ID

-- The payments of an enrolment. A payment the accounting export locked
-- (bit 1 of VWB_EXPORTFLAG) is written by no one through this provider.
-- provider: DSPVWOBetalingen
-- params: VWI_ID integer default -1
-- table: VWOBETALING   key: VWB_ID   generator: GEN_VWOBETALING   rights: TVWOBetalingenForm
-- scope: (VWB_EXPORTFLAG & 2) = 0
-- fields: VWB_BETALINGSWIJZE_FKP integer column VWB_BETAALWIJZE_FKP, VWB_ONTVANGENOP datetime column VWB_BETAALDOP, VWB_AANTAL integer column VWB_AANTALCHEQUES, VWB_NUMMER varchar(255) column VWB_NUMMERCHEQUE, VWB_VESTIGINGSPLAATS_FK integer column VWB_VESTIGING_FK, VWB_BEDRAG float, ONTVANGENDOORNAAM varchar(120) readonly, INCODADOORNAAM varchar(120) readonly
SELECT VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_BEDRAG, VWB_BETAALWIJZE_FKP AS VWB_BETALINGSWIJZE_FKP, VWB_FLAGS,
       VWB_AANTALCHEQUES AS VWB_AANTAL, VWB_NUMMERCHEQUE AS VWB_NUMMER, VWB_BETAALDOP AS VWB_ONTVANGENOP,
       VWB_ONTVANGENDOOR, VWB_VESTIGING_FK AS VWB_VESTIGINGSPLAATS_FK, VWB_INFO, VWB_REFERENTIETALLIX,
       VWB_EXPORTFLAG, VWB_INCODAOP, VWB_INCODADOOR, VWB_VERANDERDDOOR, VWB_VERANDERDOP,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = VWB_ONTVANGENDOOR) AS ONTVANGENDOORNAAM,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = VWB_INCODADOOR) AS INCODADOORNAAM
FROM VWOBETALING
WHERE VWB_VWOINSCHRIJVING_FK = :VWI_ID
ORDER BY VWB_BETAALDOP, VWB_ID

-- What an enrolment has to pay and what it paid.
-- provider: DSPVWOInschrijvingSaldo
-- params: VWI_ID integer default -1
-- rights: *
-- fields: VWI_TEBETALEN float, VWI_BETAALD float
SELECT VWI_ID,
       (SELECT COALESCE(SUM(VTB_BEDRAG), 0) FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_TEBETALEN,
       (SELECT COALESCE(SUM(VWB_BEDRAG), 0) FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = VWI_ID) AS VWI_BETAALD
FROM VWOINSCHRIJVING
WHERE VWI_ID = :VWI_ID

-- The careers of an enrolment that training vouchers may pay, with what
-- other payers paid of their fee; spreading writes those two columns.
-- provider: DSPVWOLBperInschrOPLCHK
-- params: VWI_ID integer default -1
-- table: VWOLOOPBAAN   key: VL_ID   rights: TVWOBetalingenForm
-- scope: VL_VWOINSCHRIJVING_FK = :VWI_ID
-- fields: VL_VWOINSCHRIJVING_FK integer readonly, VL_INSCHRIJVINGSGELD currency readonly, IMV_ID integer readonly, IMV_LESTIJDENWERKPLEKLEREN integer readonly, VOM_DERDEBETALERREGELINGEN varchar(250) readonly, VMV_LESTIJDENORGANISATIE integer readonly, VL_BETAALDVIADERDEPARTIJ currency
SELECT VL_ID, VL_VWOINSCHRIJVING_FK, VL_INSCHRIJVINGSGELD, VL_BETAALDVIADERDEPARTIJ, VL_DERDEBETALERREGELINGEN, IMV_ID,
       IMV_LESTIJDENWERKPLEKLEREN, SUBSTR(COALESCE(VOM_DERDEBETALERREGELINGEN, ''), 1, 250) AS VOM_DERDEBETALERREGELINGEN,
       VMV_LESTIJDENORGANISATIE, VL_VERANDERDDOOR, VL_VERANDERDOP
FROM VWOLOOPBAAN
JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
WHERE VL_VWOINSCHRIJVING_FK = :VWI_ID
ORDER BY IMV_VAN, VL_ID

-- The enrolment fees of an enrolment's careers.
-- provider: DSPVWOSomInschrijfgelden
-- params: VWI_ID integer default -1
-- rights: *
-- fields: TOTAAL currency
SELECT COALESCE(SUM(VL_INSCHRIJVINGSGELD), 0) AS TOTAAL
FROM VWOLOOPBAAN
WHERE VL_VWOINSCHRIJVING_FK = :VWI_ID

-- What an enrolment paid by training vouchers: its payments by a method
-- "OPLCHK", "OPLCHK_E" or one whose code begins with "OPL.CHEQ".
-- provider: DSPVWOBetaaldOPLCHK
-- params: VWI_ID integer default -1
-- rights: *
-- fields: TOTAAL float
SELECT COALESCE(SUM(VWB_BEDRAG), 0) AS TOTAAL
FROM VWOBETALING
JOIN PARMTAB ON P_ID = VWB_BETAALWIJZE_FKP
WHERE VWB_VWOINSCHRIJVING_FK = :VWI_ID
  AND (P_CODE = 'OPLCHK' OR P_CODE = 'OPLCHK_E' OR SUBSTR(P_CODE, 1, 8) = 'OPL.CHEQ')

-- The accounting references an enrolment's amounts due are paid under.
-- provider: DSPVWOTeBetalenPerRefTX
-- params: VWI_ID integer default -1
-- rights: *
-- fields: VTB_BEDRAG float
SELECT VTB_REFERENTIETALLIX, SUM(VTB_BEDRAG) AS VTB_BEDRAG
FROM VWOTEBETALEN
WHERE VTB_VWOINSCHRIJVING_FK = :VWI_ID AND VTB_REFERENTIETALLIX > 0
GROUP BY VTB_REFERENTIETALLIX
ORDER BY VTB_REFERENTIETALLIX
