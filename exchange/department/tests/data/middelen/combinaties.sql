-- A few entries of the department's tables of allowed combinations, enough
-- to show the check: the first and last year blocks of the resources table
-- and transfers within a year and towards the next one.
INSERT INTO MIDDELENCOMBINATIE (MC_ID, MC_TOEPASSING, MC_SOORT, MC_VANSCHOOLJAAR, MC_TOTSCHOOLJAAR)
VALUES (1, 3, 170, 2009, 2009), (2, 4, 224, 2009, 2009), (3, 11, 581, 2009, 2010), (4, 4, 542, 2024, 2999);
INSERT INTO OVERDRACHTCOMBINATIE (OC_ID, OC_TOEPASSING, OC_SOORT, OC_NAARTOEPASSING, OC_NAARSOORT, OC_VOLGENDJAAR,
                                  OC_SCHOOLJAAR, OC_NAARSCHOOLJAAR)
VALUES (1, 3, 177, 3, 177, '-', 2009, 2009), (2, 3, 177, 3, 177, '+', 2009, 2010), (3, 4, 917, 3, 919, '-', 2024, 2024),
       (4, 4, 542, 10, 558, '-', 2024, 2024);
