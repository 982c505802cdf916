-- The absence codes of an institution: whether a code counts in the
-- verification register, whether it is one of the official codes every
-- institution has ("O", which keeps its ties to the official codes) or one
-- the institution added ("U"), and who changed it last.
ALTER TABLE ABSENTIECODE ADD COLUMN AC_VERIFICATIEREGISTER CHAR(1) DEFAULT '-' NOT NULL;
ALTER TABLE ABSENTIECODE ADD COLUMN AC_RECORDTYPE CHAR(1) DEFAULT 'U' NOT NULL;
ALTER TABLE ABSENTIECODE ADD COLUMN AC_VERANDERDDOOR VARCHAR(30);
ALTER TABLE ABSENTIECODE ADD COLUMN AC_VERANDERDOP TIMESTAMP;
