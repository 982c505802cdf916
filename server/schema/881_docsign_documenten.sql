-- The documents signed through the signing service. The signed file is a
-- document of cabinet "DOCSI" whose record (D_BRON_FK) is the row here;
-- DSD_DOCUMENT_FK names that document (NULL once the school's copy was
-- deleted) and DSD_NAAM its name there.
-- A signed study certificate belongs to its signing package
-- (DSD_DOCSIGNPAKKET_FK) and carries what was sent (DSD_FLAGS: 2 signed
-- document in the cabinet, 4 sent to the signers, 8 sent to the
-- stakeholders); a document signed for a person names that person
-- (DSD_PERSONSOURCE_FK, DSD_PERSONSOURCETYPE 1 a pupil, 2 a staff member).
CREATE TABLE DOCSIGNDOCUMENT (
    DSD_ID INTEGER PRIMARY KEY,
    DSD_DOCSIGNPAKKET_FK INTEGER REFERENCES DOCSIGNPAKKET (DSP_ID) ON DELETE CASCADE,
    DSD_PERSONSOURCE_FK INTEGER,
    DSD_PERSONSOURCETYPE SMALLINT,
    DSD_DOCUMENT_FK INTEGER,
    DSD_NAAM VARCHAR(255),
    DSD_OMSCHRIJVING VARCHAR(80),
    DSD_FLAGS INTEGER NOT NULL DEFAULT 0,
    DSD_VERWIJDERDOP TIMESTAMP,
    DSD_VERANDERDDOOR VARCHAR(30),
    DSD_VERANDERDOP TIMESTAMP
);
CREATE INDEX DOCSIGNDOCUMENT_DSP ON DOCSIGNDOCUMENT (DSD_DOCSIGNPAKKET_FK);
CREATE INDEX DOCSIGNDOCUMENT_PERSOON ON DOCSIGNDOCUMENT (DSD_PERSONSOURCE_FK, DSD_PERSONSOURCETYPE);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_DOCSIGNDOCUMENT', 0);
