-- What job 200 keeps beside a prepared document: the extra message chosen
-- for the print (an invoice text) and the amount still open that the print
-- mentions (none, of the account period or of the main group).
ALTER TABLE FACTAFDRUK ADD COLUMN TN_TEXTINVOICE_FK INTEGER;
ALTER TABLE FACTAFDRUK ADD COLUMN TN_OPENSTAAND CURRENCY;
