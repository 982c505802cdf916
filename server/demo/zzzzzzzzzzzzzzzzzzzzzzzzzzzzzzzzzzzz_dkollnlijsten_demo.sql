-- The pupil lists of the demo's arts school (institution 7702): Warre's
-- dance teacher works under a contract at the arts school, so the list per
-- teacher shows him (Ella's piano class and the subjects of both already
-- fill the lists per class and per subject); and Warre's enrolment of this
-- school year records that he paid the official fee in the Academie
-- Noorderkempen, where he also follows lessons.
INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) VALUES
    (30901, 4, 7702, 7702, '2021-09-01', NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(DV_ID) FROM DIENSTVERBAND)
 WHERE GEN_NAAM = 'GEN_DIENSTVERBAND' AND GEN_WAARDE < (SELECT MAX(DV_ID) FROM DIENSTVERBAND);

UPDATE DKOINUIT SET DIU_ANDEREACADEMIE_FK = 17490, DIU_INFO = 'Inschrijvingsgeld betaald in Noorderkempen'
 WHERE DIU_ID = 14002;
