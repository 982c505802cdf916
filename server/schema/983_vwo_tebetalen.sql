-- What an adult-education enrolment has to pay: the amounts due per
-- enrolment (fees of its careers, materials bought, refunds, discounts and
-- costs), each with the accounting reference it is paid under, and the
-- detail lines of an organised module variant (its materials "M", the
-- competences it requires "C" and its end terms "E").
--
-- VTB_TYPE: 0 fee, 1 materials bought, 2 extra fee, 3 fee refund,
-- 4 material refund, 5 extra fee refund, 6 fee discount, 7 administrative
-- cost on leaving, 8 discount for the ceiling, 9 other.
-- VTB_SOURCE_FK: the material (IMD_ID) for types 1 and 4, the career for
-- types 7 and 9. VTB_FLAGS bit 0: material not yet received.
-- VTB_EXPORTFLAG bit 1: locked by the accounting export.
-- VTB_REFERENTIETALLIX: the accounting reference; -1 or 0 when none.
CREATE TABLE VWOTEBETALEN (
    VTB_ID INTEGER PRIMARY KEY,
    VTB_VWOINSCHRIJVING_FK INTEGER NOT NULL REFERENCES VWOINSCHRIJVING (VWI_ID),
    VTB_VWOLOOPBAAN_FK INTEGER REFERENCES VWOLOOPBAAN (VL_ID),
    VTB_TYPE SMALLINT NOT NULL,
    VTB_BEDRAG NUMERIC(18, 2) NOT NULL,
    VTB_FLAGS INTEGER NOT NULL DEFAULT 0,
    VTB_SOURCE_FK INTEGER,
    VTB_BETAALDOP TIMESTAMP,
    VTB_EXPORTFLAG INTEGER NOT NULL DEFAULT 0,
    VTB_REFERENTIETALLIX INTEGER NOT NULL DEFAULT -1,
    VTB_VERANDERDDOOR VARCHAR(30),
    VTB_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOTEBETALEN_INSCHRIJVING ON VWOTEBETALEN (VTB_VWOINSCHRIJVING_FK, VTB_REFERENTIETALLIX);
CREATE INDEX VWOTEBETALEN_LOOPBAAN ON VWOTEBETALEN (VTB_VWOLOOPBAAN_FK);

-- IMD_FLAGS (materials): bit 0 purchase required, bit 1 not assigned
-- automatically. IMD_MATERIAAL_FK: the institution's material list (no
-- table yet); IMD_MATERIAALGROEP_FKP: payment group, code type "OEMG".
CREATE TABLE VWOINGMODULEVARIANTDETAIL (
    IMD_ID INTEGER PRIMARY KEY,
    IMD_INGMODULEVARIANT_FK INTEGER NOT NULL REFERENCES VWOINGMODULEVARIANT (IMV_ID),
    IMD_RECORDTYPE CHAR(1) NOT NULL,
    IMD_OMSCHRIJVING VARCHAR(80),
    IMD_AANTAL INTEGER,
    IMD_KOSTPRIJS NUMERIC(18, 2),
    IMD_MATERIAAL_FK INTEGER,
    IMD_MATERIAALGROEP_FKP INTEGER REFERENCES VWOPARAMS (VWA_ID),
    IMD_FLAGS INTEGER NOT NULL DEFAULT 0,
    IMD_VERANDERDDOOR VARCHAR(30),
    IMD_VERANDERDOP TIMESTAMP
);
CREATE INDEX VWOINGMODULEVARIANTDETAIL_IMV ON VWOINGMODULEVARIANTDETAIL (IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VWOTEBETALEN', 0), ('GEN_VWOINGMODULEVARIANTDETAIL', 0);
