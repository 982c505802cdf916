-- The repairs of the arts school's violin and cello: the inventory shows
-- them on its "Herstellingen" tab and in its repairs print.
INSERT INTO DKOINSTRUMENTHERSTELLING (DKH_ID, DKH_DKOINSTRUMENT_FK, DKH_DATUM, DKH_AARD, DKH_BEDRAG, DKH_HERSTELLER)
VALUES
    (21201, 14001, '2025-06-12', 'Nieuwe snaren en kam', 450000, 'Atelier Vioolbouw Gent'),
    (21202, 14001, '2026-07-03', 'Stemsleutels vervangen', 250000, 'Atelier Vioolbouw Gent'),
    (21203, 14002, '2026-08-20', 'Barst in klankkast gelijmd', 1200000, 'Muziekhuis Peeters');
UPDATE GENERATORS SET GEN_WAARDE = 21203 WHERE GEN_NAAM = 'GEN_DKOINSTRUMENTHERSTELLING';
