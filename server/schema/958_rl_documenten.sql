-- What the RL documents of a staff member need besides what the service-
-- interruption tab stored: the shipment status letter and the shipment and
-- return-shipment references, the destination and the flags, the document
-- row that describes the RL (and carries whether it was signed), and the
-- detail rows each RL type reports.
--
-- RL_STATUSVERZENDING: "P" made with preparing on (until the preview is
-- accepted), "O" being made, "X" to be shipped, "Z" shipment made, "V"
-- shipped, "B" confirmed, "F" refused by the department. RL_STATUS keeps
-- the number the staff tab reads in step with it: 0 for "P", "O" and "X"
-- (not shipped yet), 1 "Z", 2 "V", 3 "B", 4 "F".
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_STATUSVERZENDING CHAR(1) NOT NULL DEFAULT 'X';
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_DATUMVERZENDING TIMESTAMP;
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_ZENDING VARCHAR(30);
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_DATUMTERUGZENDING DATE;
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_TERUGZENDING VARCHAR(30);
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_BESTEMMING VARCHAR(7);
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_FLAGS INTEGER NOT NULL DEFAULT 0;
CREATE INDEX RLPERPERSONEEL_INSTELLING ON RLPERPERSONEEL (RL_INSTELLING_FK, RL_TYPE, RL_GELDIGHEIDSDATUM);

-- The document row of an RL: its description, and bit 0 of DC_FLAGS set
-- once it was signed digitally. It goes with the RL.
ALTER TABLE INSTELLINGDOCUMENT ADD COLUMN DC_FLAGS INTEGER NOT NULL DEFAULT 0;
ALTER TABLE INSTELLINGDOCUMENT ADD COLUMN DC_RL_FK INTEGER REFERENCES RLPERPERSONEEL (RL_ID) ON DELETE CASCADE;
CREATE INDEX INSTELLINGDOCUMENT_RL ON INSTELLINGDOCUMENT (DC_RL_FK);

-- What an RL reports, one row per reported item: the assignments of an
-- RL 1 (RLD_OPDRACHT_FK, their period, hours and administrative status),
-- the interruption of an RL 2, the dismissal code and the break-off
-- choices of an RL 4 (RLD_VLAGGEN: "O" assignments, "D" service relation,
-- "4" code 04), the plage hours of an RL 10 (RLD_AANTAL), the out-of-
-- service date of an RL 11 (RLD_EINDDATUM), the amount of an RL 13
-- (RLD_BEDRAG), the reason of an RL 18 (RLD_CODE) and, for a cancellation,
-- the RL it cancels (RLD_GEANNULEERDRL_FK).
CREATE TABLE RLDETAIL (
    RLD_ID INTEGER PRIMARY KEY,
    RLD_RL_FK INTEGER NOT NULL REFERENCES RLPERPERSONEEL (RL_ID) ON DELETE CASCADE,
    RLD_VOLGNUMMER INTEGER NOT NULL DEFAULT 0,
    RLD_OPDRACHT_FK INTEGER,
    RLD_DIENSTONDERBREKING_FK INTEGER,
    RLD_GEANNULEERDRL_FK INTEGER,
    RLD_BEGINDATUM DATE,
    RLD_EINDDATUM DATE,
    RLD_UREN CURRENCY,
    RLD_AANTAL INTEGER,
    RLD_BEDRAG CURRENCY,
    RLD_CODE VARCHAR(20),
    RLD_OMSCHRIJVING VARCHAR(255),
    RLD_VLAGGEN VARCHAR(10),
    RLD_VERANDERDDOOR VARCHAR(30),
    RLD_VERANDERDOP TIMESTAMP
);
CREATE INDEX RLDETAIL_RL ON RLDETAIL (RLD_RL_FK, RLD_VOLGNUMMER);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_RLDETAIL', 0);
