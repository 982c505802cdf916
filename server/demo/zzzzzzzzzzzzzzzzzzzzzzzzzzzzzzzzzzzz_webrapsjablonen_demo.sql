-- The web report form of the demo entity describes its three data columns
-- (a score, a remark and a score), and the entity's standard print template
-- prints them: the scores on 20 and 100, the second multiplied by the
-- subject's weight.
UPDATE RAPPORTFORMULIER SET RF_KOLOMBESCHRIJVING = X'0100000003000000000100' WHERE RF_ID = 1480;

INSERT INTO RAPPORTKOLOMSJABLOON (RKS_ID, RKS_RAPPORTAFDRUKSJABLOON_FK, RKS_VOLGORDE, RKS_TYPE, RKS_NOEMER,
                                  RKS_DEFAULTCODE, RKS_DEFAULTOMSCHRIJVING, RKS_PUNTTYPE, RKS_FLAGS,
                                  RKS_VERANDERDDOOR) VALUES
    (1820, 1480, 1, 0, 20, 'P1', 'Eerste periode', 0, 0, 'demo'),
    (1821, 1480, 2, 1, NULL, 'OPM', 'Opmerking', NULL, 0, 'demo'),
    (1822, 1480, 3, 0, 100, 'TOT', 'Totaal', 1, 1, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 1822 WHERE GEN_NAAM = 'GEN_RAPPORTKOLOMSJABLOON' AND GEN_WAARDE < 1822;
