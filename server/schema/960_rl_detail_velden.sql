-- What the details screen of an RL document shows besides the columns the
-- first detail rows had: a second and third code with its description
-- (the administrative state and the kind of use of an RL 17, the marital
-- status of an RL 7 stays in RLD_CODE), two further amounts (the own and
-- the solidarity contribution of an RL 17), five further counts (the
-- dependants of an RL 7: RLD_AANTAL the children, RLD_AANTAL2 the other
-- persons, RLD_AANTAL3 the invalid children, RLD_AANTAL4 the invalid other
-- persons, RLD_AANTAL5 and RLD_AANTAL6 the relatives of 65 and over and
-- the invalid ones among them; the old form leaves RLD_AANTAL2 NULL and
-- counts valid persons in RLD_AANTAL5, invalid ones in RLD_AANTAL4) and a
-- short text (the number plate of an RL 17, the remark of an RL 4, the NIS
-- country code of an address).
ALTER TABLE RLDETAIL ADD COLUMN RLD_CODE2 VARCHAR(20);
ALTER TABLE RLDETAIL ADD COLUMN RLD_OMSCHRIJVING2 VARCHAR(255);
ALTER TABLE RLDETAIL ADD COLUMN RLD_CODE3 VARCHAR(20);
ALTER TABLE RLDETAIL ADD COLUMN RLD_OMSCHRIJVING3 VARCHAR(255);
ALTER TABLE RLDETAIL ADD COLUMN RLD_BEDRAG2 CURRENCY;
ALTER TABLE RLDETAIL ADD COLUMN RLD_BEDRAG3 CURRENCY;
ALTER TABLE RLDETAIL ADD COLUMN RLD_AANTAL2 INTEGER;
ALTER TABLE RLDETAIL ADD COLUMN RLD_AANTAL3 INTEGER;
ALTER TABLE RLDETAIL ADD COLUMN RLD_AANTAL4 INTEGER;
ALTER TABLE RLDETAIL ADD COLUMN RLD_AANTAL5 INTEGER;
ALTER TABLE RLDETAIL ADD COLUMN RLD_AANTAL6 INTEGER;
ALTER TABLE RLDETAIL ADD COLUMN RLD_TEKST VARCHAR(40);
