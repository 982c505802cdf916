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

-- Two companies of the centre, the bakery active with its supervisors and
-- mentor, the printing works no longer; Sofie Aydin works at the bakery
-- under a contract.
INSERT INTO BEDRIJF (BD_ID, BD_NAAM, BD_INSTELLING_FK, BD_FLAGS, BD_BEGELEIDER1, BD_BEGELEIDERTEL1, BD_BEGELEIDERMAIL1,
                     BD_BEGELEIDER2, BD_BEGELEIDERTEL2, BD_BEGELEIDERMAIL2, BD_MENTOR, BD_MENTORTEL, BD_MENTOREMAIL,
                     BD_PARITAIRNUMMER, BD_NACE_FKP, BD_RSZKENGETAL_FKP) VALUES
    (99601, 'Bakkerij Zonnedal', 7701, 1, 'Els Maes', '09 330 11 22', 'els@bakkerijzonnedal.be',
     'Tim Maes', '0477 11 22 33', 'tim@bakkerijzonnedal.be', 'Rita Maes', '0477 44 55 66', 'rita@bakkerijzonnedal.be',
     NULL, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'NACE' AND P_CODE = '47110'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'RSZK' AND P_CODE = '000')),
    (99602, 'Drukkerij Oud', 7701, 0, 'Jos Oud', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     '112', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'NACE' AND P_CODE = '00000'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'RSZK' AND P_CODE = '000'));
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(BD_ID) FROM BEDRIJF)
 WHERE GEN_NAAM = 'GEN_BEDRIJF' AND GEN_WAARDE < (SELECT MAX(BD_ID) FROM BEDRIJF);
INSERT INTO LEERLINGCONTRACT (LC_ID, LC_INUIT_FK, LC_BEDRIJF_FK, LC_VAN, LC_TOT, LC_SOORTCONTRACT_FKP, LC_NACE_FKP,
                              LC_RSZKENGETAL_FKP, LC_GEZONDHEIDSTOEZICHT_FKP, LC_SOORTSTAGE_FKP,
                              LC_PERMANENTEAANWEZIGHEID_FKP, LC_VLAGGEN, LC_BEGELEIDER1, LC_BEGELEIDERTEL1,
                              LC_MENTOR, LC_ROOSTERMAVAN1, LC_ROOSTERMATOT1, LC_ROOSTERMAVAN2, LC_ROOSTERMATOT2) VALUES
    (99601, 97401, 99601, '2026-10-01', '2027-03-31',
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'STCT' AND P_CODE = 'STAGE'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'NACE' AND P_CODE = '47110'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'RSZK' AND P_CODE = '000'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'GZHT'), (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'STST'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'STPA'), 1, 'Els Maes', '09 330 11 22', 'Rita Maes',
     '08:00', '12:00', NULL, NULL);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LC_ID) FROM LEERLINGCONTRACT)
 WHERE GEN_NAAM = 'GEN_LEERLINGCONTRACT' AND GEN_WAARDE < (SELECT MAX(LC_ID) FROM LEERLINGCONTRACT);
