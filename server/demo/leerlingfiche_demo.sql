-- The languages of the pupil's card (mother tongue and home language).
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (101, 'MOET', 'NL', 'Nederlands'),
    (102, 'MOET', 'FR', 'Frans'),
    (103, 'MOET', 'EN', 'Engels'),
    (104, 'MOET', 'AR', 'Arabisch'),
    (105, 'MOET', 'TR', 'Turks');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
