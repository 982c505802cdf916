-- What the enrolment wizard's confirmation and execution pages of adult
-- education need at the centre "CVO Zonnedal": the kind of leave of a civil
-- servant ("VORM") beside the educational leave.
INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES
    (98250, 'VERL', 'VORM', 'Vormingsverlof ambtenaar');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VWA_ID) FROM VWOPARAMS)
 WHERE GEN_NAAM = 'GEN_VWOPARAMS' AND GEN_WAARDE < (SELECT MAX(VWA_ID) FROM VWOPARAMS);
