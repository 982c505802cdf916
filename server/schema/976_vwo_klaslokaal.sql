-- The room an adult-education class meets in, which the class list shows.
ALTER TABLE VWOKLAS ADD COLUMN VWK_LOKAAL_FK INTEGER REFERENCES LOKAAL (LK_ID);
