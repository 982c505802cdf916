-- The older module's contracts on the centre (CVO Zonnedal): besides her
-- autumn contract, Sofie Aydin does an internship in the bookkeeping of the
-- bakery in the spring (her bookkeeping curriculum), with three
-- supervisors in the company, its mentor and Sofie Martens of the centre
-- as coordinator (bit 27) and supervisor (bit 28).
UPDATE DIENSTVERBAND SET DV_FLAGS = DV_FLAGS | 134217728 | 268435456 WHERE DV_ID = 98101;

INSERT INTO LEERLINGCONTRACT (LC_ID, LC_INUIT_FK, LC_BEDRIJF_FK, LC_VAN, LC_TOT, LC_SOORTCONTRACT_FKP, LC_ADMGROEP_FK,
                              LC_NACE_FKP, LC_RSZKENGETAL_FKP, LC_GEZONDHEIDSTOEZICHT_FKP, LC_SOORTSTAGE_FKP,
                              LC_PERMANENTEAANWEZIGHEID_FKP, LC_VLAGGEN, LC_AANTALHALVEDAGEN, LC_BEOORDELING,
                              LC_BEGELEIDER1, LC_BEGELEIDERTEL1, LC_BEGELEIDERMAIL1,
                              LC_BEGELEIDER2, LC_BEGELEIDERTEL2, LC_BEGELEIDERMAIL2,
                              LC_BEGELEIDER3, LC_BEGELEIDERTEL3, LC_BEGELEIDERMAIL3,
                              LC_MENTOR, LC_MENTORTEL, LC_MENTORMAIL, LC_COORDINATORSCHOOL_FK, LC_BEGELEIDERSCHOOL_FK,
                              LC_AANMELDENPLAATS, LC_AANMELDENBIJ, LC_AANMELDENTIJD,
                              LC_ROOSTERMAVAN1, LC_ROOSTERMATOT1, LC_ROOSTERMAVAN2, LC_ROOSTERMATOT2,
                              LC_ROOSTERDIVAN1, LC_ROOSTERDITOT1, LC_VRIJVELD1) VALUES
    (96900, 97401, 99601, '2027-02-15', '2027-05-28',
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'STCT' AND P_CODE = 'STAGE'), 95702,
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'NACE' AND P_CODE = '47110'),
     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'RSZK' AND P_CODE = '000'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'GZHT'), (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'STST'),
     (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'STPA'), 6, 4, 'Werkt nauwkeurig, boekt zelfstandig',
     'Els Maes', '09 330 11 22', 'els@bakkerijzonnedal.be',
     'Tim Maes', '0477 11 22 33', 'tim@bakkerijzonnedal.be',
     'Lotte Verhaege', '09 330 11 25', 'lotte@bakkerijzonnedal.be',
     'Rita Maes', '0477 44 55 66', 'rita@bakkerijzonnedal.be', 3, 3,
     'Kantoor Kerkstraat 12', 'Els Maes', '07:45',
     '08:00', '12:00', '13:00', '16:30', '08:00', '12:00', 'Eigen laptop');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LC_ID) FROM LEERLINGCONTRACT)
 WHERE GEN_NAAM = 'GEN_LEERLINGCONTRACT' AND GEN_WAARDE < (SELECT MAX(LC_ID) FROM LEERLINGCONTRACT);
