-- The delivery overviews per account period on the demo school: the
-- deliveries of the general book A3 may go out electronically,
-- and Wout Janssens' overview goes to his mother's address, where his
-- mother takes the family's mail.
UPDATE LEERLING SET LL_MOEDERADRES_FK = 2 WHERE LL_ID = 2 AND LL_MOEDERADRES_FK IS NULL;
UPDATE LEERLINGADRES SET LA_NAAM = 'An Janssens' WHERE LA_ID = 2 AND LA_NAAM IS NULL;
UPDATE COMMDOC SET CD_DELIVERYADDRESS_FK = 2 WHERE CD_ID = 302 AND CD_DETAILBOOK_FK = 7;
UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '+' WHERE DB_ID = 7;
