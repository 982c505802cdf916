-- Whether the register of an institution's school year refuses a
-- registration that does not fit a capacity ("+"/"-"); the register card
-- shows it, read-only, as IRO_WeigerenOBVCapaciteit.
ALTER TABLE IROPTIES ADD COLUMN IRO_WEIGERENOBVCAPACITEIT CHAR(1) DEFAULT '-' NOT NULL;
