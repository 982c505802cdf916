-- The signed documents of the signing packages: which document of the
-- cabinet "DOCSI" holds the signed PDF of a package (DSD_DOCUMENT_FK, the
-- cabinet's D_ID; NULL once deleted), its name there, what was sent
-- (DSD_FLAGS: 2 signed document in the cabinet, 4 sent to the signers, 8
-- sent to the stakeholders) and when its copy was deleted. A package
-- belongs to a batch of the signing service (DSP_DOCSIGNBATCH_FK).

ALTER TABLE DOCSIGNPAKKET ADD COLUMN DSP_DOCSIGNBATCH_FK INTEGER NOT NULL DEFAULT 0;

CREATE TABLE DOCSIGNDOCUMENT (
    DSD_ID INTEGER PRIMARY KEY,
    DSD_DOCSIGNPAKKET_FK INTEGER NOT NULL REFERENCES DOCSIGNPAKKET (DSP_ID) ON DELETE CASCADE,
    DSD_DOCUMENT_FK INTEGER,
    DSD_NAAM VARCHAR(255),
    DSD_FLAGS INTEGER NOT NULL DEFAULT 0,
    DSD_VERWIJDERDOP TIMESTAMP,
    DSD_VERANDERDDOOR VARCHAR(30),
    DSD_VERANDERDOP TIMESTAMP
);
CREATE INDEX DOCSIGNDOCUMENT_DSP ON DOCSIGNDOCUMENT (DSD_DOCSIGNPAKKET_FK);

INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_DOCSIGNDOCUMENT');
