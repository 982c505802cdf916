-- Collecting grades: a class's grade matrix remembers the points model it
-- was built with and the last change of the entered grades it holds, so
-- the next collection can tell why the class needs collecting again.
ALTER TABLE KLASPUNTEN ADD COLUMN KP_PUNTENMODEL_FK INTEGER REFERENCES PUNTENMODEL (MU_ID);
ALTER TABLE KLASPUNTEN ADD COLUMN KP_BRONDATUM TIMESTAMP;
