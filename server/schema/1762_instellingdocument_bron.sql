-- The text a document of an institution was read in under, whole: the
-- reference of an uploaded shipment or the file name of a return file
-- (DC_REFERENTIE holds at most 20 characters), so a file read again
-- finds its document.
ALTER TABLE INSTELLINGDOCUMENT ADD COLUMN DC_BRON VARCHAR(255);
