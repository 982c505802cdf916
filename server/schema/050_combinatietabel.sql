-- Combination table A of the department's reporting rules for staff
-- assignments: the combinations of administrative state (ATO), temporarily
-- other assignment (TAO), reassignment or re-employment (RW), appointment
-- code (TADD), origin of staffing (OOM) and pool that an assignment reported
-- to the department may carry, each with the main structures it is allowed
-- in. The rows are the department's reference data; the table ships empty
-- and the school loads it. Until it holds rows, reported assignments are
-- refused because they cannot be checked.
--
-- CA_VOLGNR keeps the row's place in the department's table: the checks
-- search from the last row to the first and the first equal row counts.
-- CA_TAO is 'J' or blank, CA_RW 'R', 'W' or blank; CA_HOOFDSTRUCTUREN holds
-- the main-structure codes separated by commas ("111,121,211,221,317").

CREATE TABLE COMBINATIETABELA (
    CA_ID INTEGER PRIMARY KEY,
    CA_VOLGNR INTEGER NOT NULL,
    CA_ATO INTEGER NOT NULL,
    CA_TAO CHAR(1) NOT NULL DEFAULT ' ',
    CA_RW CHAR(1) NOT NULL DEFAULT ' ',
    CA_TADD INTEGER NOT NULL DEFAULT 0,
    CA_OOM INTEGER NOT NULL DEFAULT 0,
    CA_POOL INTEGER NOT NULL DEFAULT 0,
    CA_HOOFDSTRUCTUREN VARCHAR(400) NOT NULL,
    CA_VERANDERDDOOR VARCHAR(30),
    CA_VERANDERDOP TIMESTAMP
);
CREATE INDEX COMBINATIETABELA_VOLGNR ON COMBINATIETABELA (CA_VOLGNR);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_COMBINATIETABELA');
