-- The payment references of the export to the accounting package: one per
-- payer, handed out by the named server operation "DSPGetExportTallixRefID".
INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_EXPORTTALLIXREF', 0);
