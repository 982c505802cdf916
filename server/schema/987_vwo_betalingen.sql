-- The payments of an adult-education enrolment, written by the enrolment
-- wizard and the payments tab, and what the payments tab books on careers.
-- A payment of an enrolment: positive for money received, negative for
-- money paid back. VWB_BETAALWIJZE_FKP: a "BETW" code of PARMTAB;
-- VWB_INGOPLEIDINGSVARIANT_FK: the organised training variant it pays;
-- VWB_BETAALDOP: received on; VWB_REFERENTIETALLIX: the accounting reference
-- it pays (-1 or 0 none); VWB_EXPORTFLAG bit 1: locked by the accounting
-- export; VWB_FLAGS bit 0 still to be received, bit 2 training vouchers
-- processed; VWB_ONTVANGENDOOR: the user id who received it; VWB_INCODAOP,
-- VWB_INCODADOOR: when and by whom a refund was put in a payment-order file.
CREATE TABLE VWOBETALING (
    VWB_ID INTEGER PRIMARY KEY,
    VWB_VWOINSCHRIJVING_FK INTEGER NOT NULL REFERENCES VWOINSCHRIJVING (VWI_ID),
    VWB_INGOPLEIDINGSVARIANT_FK INTEGER REFERENCES VWOINGOPLEIDINGSVARIANT (CIO_ID),
    VWB_BETAALWIJZE_FKP INTEGER,
    VWB_BEDRAG NUMERIC(18, 2) NOT NULL,
    VWB_BETAALDOP TIMESTAMP,
    VWB_VESTIGING_FK INTEGER,
    VWB_AANTALCHEQUES INTEGER,
    VWB_NUMMERCHEQUE VARCHAR(255),
    VWB_REFERENTIETALLIX INTEGER NOT NULL DEFAULT -1,
    VWB_EXPORTFLAG INTEGER NOT NULL DEFAULT 0,
    VWB_FLAGS INTEGER NOT NULL DEFAULT 0,
    VWB_ONTVANGENDOOR INTEGER,
    VWB_INFO VARCHAR(255),
    VWB_INCODAOP TIMESTAMP,
    VWB_INCODADOOR INTEGER,
    VWB_VERANDERDDOOR VARCHAR(30),
    VWB_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOBETALING_INSCHRIJVING ON VWOBETALING (VWB_VWOINSCHRIJVING_FK);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VWOBETALING', 0);

-- The part of a career's enrolment fee that other payers paid
-- (VL_BETAALDVIADERDEPARTIJ) and the codes of the payer arrangements ("VWDB"
-- codes of VWOPARAMS) that paid it, separated by ", ".
ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_BETAALDVIADERDEPARTIJ CURRENCY;
ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_DERDEBETALERREGELINGEN VARCHAR(50);
