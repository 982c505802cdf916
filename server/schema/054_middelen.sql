-- The department's tables of allowed combinations for the shipments of
-- teaching resources used and transferred (records 0310 and 0320). The
-- department publishes them per school year; a school loads them before it
-- sends these shipments. They ship empty: without their rows every resource
-- and transfer line is refused with a message that asks for them.

-- An application ("toepassing") and kind of resources allowed from the first
-- to the last school year (each the calendar year of its 1 September).
CREATE TABLE MIDDELENCOMBINATIE (
    MC_ID INTEGER PRIMARY KEY,
    MC_TOEPASSING INTEGER NOT NULL,
    MC_SOORT INTEGER NOT NULL,
    MC_VANSCHOOLJAAR INTEGER NOT NULL,
    MC_TOTSCHOOLJAAR INTEGER NOT NULL,
    MC_VERANDERDDOOR VARCHAR(30),
    MC_VERANDERDOP TIMESTAMP
);
CREATE INDEX MIDDELENCOMBINATIE_SOORT ON MIDDELENCOMBINATIE (MC_TOEPASSING, MC_SOORT);

-- A transfer allowed in a school year from an application and kind to an
-- application and kind; OC_VOLGENDJAAR "+" when it goes to the next school
-- year, whose number OC_NAARSCHOOLJAAR then holds.
CREATE TABLE OVERDRACHTCOMBINATIE (
    OC_ID INTEGER PRIMARY KEY,
    OC_TOEPASSING INTEGER NOT NULL,
    OC_SOORT INTEGER NOT NULL,
    OC_NAARTOEPASSING INTEGER NOT NULL,
    OC_NAARSOORT INTEGER NOT NULL,
    OC_VOLGENDJAAR CHAR(1) NOT NULL DEFAULT '-',
    OC_SCHOOLJAAR INTEGER NOT NULL,
    OC_NAARSCHOOLJAAR INTEGER NOT NULL,
    OC_VERANDERDDOOR VARCHAR(30),
    OC_VERANDERDOP TIMESTAMP
);
CREATE INDEX OVERDRACHTCOMBINATIE_SOORT ON OVERDRACHTCOMBINATIE (OC_TOEPASSING, OC_SOORT, OC_SCHOOLJAAR);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_MIDDELENCOMBINATIE'), ('GEN_OVERDRACHTCOMBINATIE');
