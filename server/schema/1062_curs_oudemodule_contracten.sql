-- The contracts of the older course-participant module name the
-- administrative group the contract belongs to (the Zerozu declaration
-- needs it); the other contract screens leave it empty.
ALTER TABLE LEERLINGCONTRACT ADD COLUMN LC_ADMGROEP_FK INTEGER REFERENCES ADMGROEP (AG_ID);
