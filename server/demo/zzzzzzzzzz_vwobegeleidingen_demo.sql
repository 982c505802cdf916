-- The guidance records of participants of CVO Zonnedal: Sofie Aydin's
-- intake made by the system with two interventions (one of the system, one
-- of Sofie Martens, login 901) and her language support made and changed by
-- Sofie Martens with one intervention; Ines Ceulemans' absence follow-up
-- made by Sofie Martens and changed by the second secretariat (login 902).
-- With the code tables of the guidance and intervention screens.

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (99601, 'VWSBG', 'OPEN', 'Begeleiding loopt'),
    (99602, 'VWSBG', 'AFGESLOTEN', 'Begeleiding afgesloten'),
    (99603, 'VWTIN', 'GESPREK', 'Gesprek met de cursist'),
    (99604, 'VWTIN', 'TELEFOON', 'Telefonisch contact'),
    (99605, 'VWSIN', 'GEPLAND', 'Gepland'),
    (99606, 'VWSIN', 'GEDAAN', 'Uitgevoerd'),
    (99607, 'VBVVC', 'VRIJVELD1', 'Doorverwezen door'),
    (99608, 'VBVVC', 'VRIJPARM1', 'Bron'),
    (99609, 'VBFVC', 'VLAG1', 'Dossier volledig'),
    (99610, 'VBVP1', 'VDAB', 'VDAB'),
    (99611, 'VBVP1', 'OCMW', 'OCMW'),
    (99612, 'VIVVC', 'VRIJVELD1', 'Aanwezigen'),
    (99613, 'VIFVC', 'VLAG2', 'Verslag gemaakt');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- VBG_FLAGS 32: confidential; 16 + 2: invisible with free flag 1.
INSERT INTO VWOCURSISTBEGELEIDING (VBG_ID, VBG_LEERLING_FK, VBG_INSTELLING_FK, VBG_DATUM, VBG_VWOLVSTYPES_FK,
                                   VBG_OPLEIDINGSGEBIED_FK, VBG_STATUS_FKP, VBG_OMSCHRIJVING, VBG_OPMERKING, VBG_FLAGS,
                                   VBG_VRIJVELD1, VBG_VRIJPARAM1_FKP, VBG_AANGEMAAKTDOOR, VBG_VERANDERDDOOR,
                                   VBG_VERANDERDOP) VALUES
    (99601, 97401, 7701, '2026-09-14', 98101, 97501, 99601, 'Intake trajectbegeleiding',
     'Aangemaakt bij de inschrijving.', 32, 'VDAB-consulent', 99610, 0, NULL, '2026-09-14 08:00:00'),
    (99602, 97401, 7701, '2026-10-05', 98103, 97501, 99601, 'Taalondersteuning lezen', NULL, 18,
     NULL, NULL, 901, 'smartens', '2026-10-06 10:15:00'),
    (99603, 97403, 7701, '2026-11-02', 98102, 97501, 99602, 'Opvolging afwezigheden november', NULL, 0,
     NULL, NULL, 901, 'secretariaat2', '2026-11-20 14:30:00');
UPDATE GENERATORS SET GEN_WAARDE = 99603 WHERE GEN_NAAM = 'GEN_VWOCURSISTBEGELEIDING';

INSERT INTO VWOCURSISTINTERVENTIE (VLI_ID, VLI_VWOCURSISTBEGELEIDING_FK, VLI_DATUM, VLI_TYPE_FKP, VLI_STATUS_FKP,
                                   VLI_OMSCHRIJVING, VLI_FLAGS, VLI_AANGEMAAKTDOOR, VLI_VERANDERDDOOR,
                                   VLI_VERANDERDOP) VALUES
    (99601, 99601, '2026-09-14', 99603, 99606, 'Intakegesprek', 0, 0, NULL, '2026-09-14 08:00:00'),
    (99602, 99601, '2026-10-19', 99604, 99605, 'Opvolging na zes weken', 4, 901, 'smartens', '2026-10-19 09:00:00'),
    (99603, 99602, '2026-10-12', 99603, 99606, 'Leesoefeningen afgesproken', 0, 901, 'smartens',
     '2026-10-12 11:00:00');
UPDATE GENERATORS SET GEN_WAARDE = 99603 WHERE GEN_NAAM = 'GEN_VWOCURSISTINTERVENTIE';

-- Enrolments waiting for approval (bit 16 of the career line): Hanne Elst,
-- Lien Geerts and Sara Indekeu enrolled on the website (bit 131072 of the
-- enrolment), Dries Jonckheere and Jonas Lenaerts at the desk.
UPDATE VWOINSCHRIJVING SET VWI_FLAGS = VWI_FLAGS + 131072
 WHERE VWI_ID IN (97405, 97407, 97409) AND (VWI_FLAGS & 131072) = 0;
UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS + 16
 WHERE VL_ID IN (97405, 97407, 97409, 97410, 97412) AND (VL_FLAGS & 16) = 0;
