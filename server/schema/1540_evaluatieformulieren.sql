-- The evaluation forms of a governing body: a test or questionnaire
-- definition that belongs to a governing body (the staff evaluation) holds
-- it in VD_INRICHTENDEMACHT_FK; the definitions kept per institution for
-- persons leave it empty.
ALTER TABLE EVALUATIEDEFINITIE ADD COLUMN VD_INRICHTENDEMACHT_FK INTEGER REFERENCES INRICHTENDEMACHT (IM_ID);

CREATE INDEX EVALUATIEDEFINITIE_IM ON EVALUATIEDEFINITIE (VD_INRICHTENDEMACHT_FK);
