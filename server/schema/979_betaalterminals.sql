-- The card terminals at the desks of an adult-education centre: each is
-- driven by a payment-terminal bridge on the school network at host PT_IP
-- and port PT_PORT, and knows itself by PT_IDENTIFIER. PT_PRINTTICKET "-":
-- the terminal prints no ticket. PT_TERMINALTYPE_FKP: code type "PTTY".
-- GEN_SAIP numbers the sales sent to a terminal (the sale system action
-- identifier).
CREATE TABLE PAYMENTTERMINAL (
    PT_ID INTEGER PRIMARY KEY,
    PT_CODE VARCHAR(10) NOT NULL,
    PT_DESCRIPTION VARCHAR(50),
    PT_IDENTIFIER VARCHAR(50),
    PT_TERMINALTYPE_FKP INTEGER,
    PT_PRINTTICKET CHAR(1),
    PT_IP VARCHAR(50),
    PT_PORT VARCHAR(10),
    PT_CHANGEDBY VARCHAR(30),
    PT_CHANGEDON TIMESTAMP
);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_PAYMENTTERMINAL', 0), ('GEN_SAIP', 0);
