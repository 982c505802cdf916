-- Sessions of the network server. A node keeps no session of its own: a
-- client sends its token with every call, and any node behind the same
-- database finds the user here. Only a hash of the token is stored, so the
-- table gives nobody a token that works. A session expires when it has not
-- been used for the server's session time (SS_VERLOOPT moves on with each
-- call).
CREATE TABLE SERVERSESSIE (
    SS_TOKENHASH VARCHAR(64) NOT NULL PRIMARY KEY,
    SS_GB_FK INTEGER NOT NULL REFERENCES GEBRUIKER (GB_ID) ON DELETE CASCADE,
    SS_BEGIN TIMESTAMP NOT NULL,
    SS_VERLOOPT TIMESTAMP NOT NULL
);
CREATE INDEX SERVERSESSIE_VERLOOPT ON SERVERSESSIE (SS_VERLOOPT);
