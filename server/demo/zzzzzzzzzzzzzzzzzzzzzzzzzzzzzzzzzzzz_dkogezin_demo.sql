-- The family of Warre Van den Broeck, pupil of the demo's arts school:
-- besides the official address his father has an address of his own
-- (without box), which the father's address list on the family screen
-- offers beside the official one. The reasons of change of the
-- verification of the options.
INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS,
                           LA_POSTNUMMER, LA_GEMEENTE)
SELECT MAX(LA_ID) + 1, 14, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'AP'), 'Veldstraat', '21',
       NULL, '9000', 'Gent'
  FROM LEERLINGADRES;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LA_ID) FROM LEERLINGADRES) WHERE GEN_NAAM = 'GEN_LEERLINGADRES';
UPDATE LEERLING
   SET LL_VADERADRES_FK = (SELECT MAX(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = 14 AND LA_STRAAT = 'Veldstraat'),
       LL_AANTALKINDEREN = 2, LL_AANTALOUDERE = 1
 WHERE LL_ID = 14;

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT MAX(P_ID) + 1, 'DKVRW', '1', 'Fout bij de inschrijving' FROM PARMTAB;
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT MAX(P_ID) + 1, 'DKVRW', '2', 'Nieuw attest' FROM PARMTAB;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);
