-- The codes by which the EDT timetabling program knows Sint-Michiels' staff
-- (Ann Smets's differs from Pieter Coppens's only in case, which the export
-- reports).
UPDATE PERSONEEL SET PS_EDTCODE = 'KVA' WHERE PS_ID = 1;
UPDATE PERSONEEL SET PS_EDTCODE = 'SMA' WHERE PS_ID = 3;
UPDATE PERSONEEL SET PS_EDTCODE = 'PCO' WHERE PS_ID = 4;
UPDATE PERSONEEL SET PS_EDTCODE = 'pco' WHERE PS_ID = 5;
