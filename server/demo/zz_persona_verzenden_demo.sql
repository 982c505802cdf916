-- Staff-platform notifications of De Zonnebloem that wait to be sent, of
-- several kinds: a new residence, study leave (plage), a multimedia benefit
-- asked for, a company car taken back and changed personal data; a change
-- of the M-card failed earlier and waits for nobody. De Zonnebloem (also in
-- the institution group, the school group and the governing body) prints
-- the sent residence, plage and personal-data fiches in two copies, mails
-- them and offers the residence fiche for signing.

INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS,
                            PEM_FLAGS, PEM_OMGEVING, PEM_BEGINDATUM, PEM_HANDTEKENINGVAN_FK, PEM_AANGEMAAKTOP,
                            PEM_AANGEMAAKTDOOR_FK, PEM_REQUESTDATA) VALUES
    (121, 2, 1, 3, 1, 0, 0, 3, '2025-10-01', 1, '2025-09-30T09:12:00.000', 1,
     '{"begindatum":"2025-10-01"}'),
    (122, 6, 1, 10, 0, 0, 0, 3, NULL, 1, '2025-09-30T09:20:00.000', 1, '{}'),
    (123, 3, 1, 11, 2, 0, 0, 3, NULL, NULL, '2025-09-30T10:02:00.000', 1, '{}'),
    (124, 4, 1, 12, 3, 0, 0, 3, NULL, NULL, '2025-09-30T10:40:00.000', 1, '{}'),
    (125, 5, 1, 2, 1, 0, 0, 3, NULL, NULL, '2025-10-01T08:05:00.000', 1, '{}'),
    (126, 3, 1, 7, 1, 3, 0, 3, NULL, NULL, '2025-09-12T11:30:00.000', 1, '{}');

UPDATE INSTELLING SET IS_PERSONASENDMELDINGPRINT = 4 + 2 + 512 + 128, IS_PERSONASENDMELDINGMAIL = 4 + 2 + 256,
                      IS_PERSONASENDMELDINGDOCSIGN = 4, IS_FLAGS2 = IS_FLAGS2 | 64
 WHERE IS_ID = 1;
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(PEM_ID) FROM PERSONAMELDING) WHERE GEN_NAAM = 'GEN_PERSONAMELDING';
