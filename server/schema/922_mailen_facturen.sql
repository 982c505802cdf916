-- Mailing a book's documents and sending them through POM: the state of a
-- mandate that the sending run reads (whether it is active, whether the
-- next collection is the first, whether a Dom'80 migration is to be
-- reported), and the one row of POM's connection settings.
ALTER TABLE MANDAAT ADD COLUMN MD_ACTIVE CHAR(1) NOT NULL DEFAULT '+';
ALTER TABLE MANDAAT ADD COLUMN MD_EERSTE CHAR(1) NOT NULL DEFAULT '+';
ALTER TABLE MANDAAT ADD COLUMN MD_MIGRATIEDOM80 CHAR(1) NOT NULL DEFAULT '-';

CREATE TABLE POMPARENTSENDER (
    PPS_ID INTEGER PRIMARY KEY,
    PPS_APIURL VARCHAR(80),
    PPS_AUTHTOKENEXPIRESIN SMALLINT,
    PPS_PLATFORM VARCHAR(50),
    PPS_APPNAME VARCHAR(50),
    PPS_ENVIRONMENTID VARCHAR(50),
    PPS_SENDERID INTEGER
);
INSERT INTO POMPARENTSENDER (PPS_ID, PPS_AUTHTOKENEXPIRESIN) VALUES (1, 0);
